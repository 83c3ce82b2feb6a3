/*
 * Passes each pointer press on its element to Tap, without the pointer data.
 */
#include "game/input/ScreenTapDetector.h"

namespace stowly {

void ScreenTapDetector::Describe(engine::TypeBuilder<ScreenTapDetector>& /*type*/) {}

void ScreenTapDetector::HandlePointerDown(engine::PointerEventData& /*data*/) {
    Tap.Raise();
}

} // namespace stowly
