#pragma once

#include "game/maps/common/PinButtonBase.h"

namespace stowly::city {

/// A pin that floats over a point of the city: a map pin (see the base) that always pulses while idle.
class MapButtonBase : public maps::PinButtonBase {
public:
    /// The pin's fields: "_button", "_rectTransform", "_animationRoot".
    static void Describe(engine::TypeBuilder<MapButtonBase>& type);
};

} // namespace stowly::city
