/*
 * Binds a haptic clip's three authored numbers to the names they are stored under.
 */
#include "game/feedbacks/HapticClip.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void HapticClip::Describe(engine::TypeBuilder<HapticClip>& type) {
    type.Field("_amplitude", &HapticClip::_amplitude);
    type.Field("_frequency", &HapticClip::_frequency);
    type.Field("_duration", &HapticClip::_duration);
}

} // namespace stowly
