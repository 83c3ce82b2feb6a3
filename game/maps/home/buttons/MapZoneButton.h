#pragma once

#include "game/maps/home/buttons/MapButtonBase.h"

namespace engine {
class Text;
}

namespace stowly::home {

/// A closed room's pin: the room's number.
class MapZoneButton final : public MapButtonBase {
public:
    /// The base's fields, "_levelNum".
    static void Describe(engine::TypeBuilder<MapZoneButton>& type);

    void SetLevel(int level);

private:
    engine::Ref<engine::Text> _levelNum;
};

} // namespace stowly::home
