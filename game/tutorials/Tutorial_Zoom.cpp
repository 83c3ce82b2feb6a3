/*
 * Describes the tutorial's type: its base class and no fields.
 */
#include "game/tutorials/Tutorial_Zoom.h"

namespace stowly {

void Tutorial_Zoom::Describe(engine::TypeBuilder<Tutorial_Zoom>& type) {
    type.Base<AbstractTutorial>();
}

} // namespace stowly
