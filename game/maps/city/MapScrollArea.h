#pragma once

#include "game/maps/common/ScriptedScrollArea.h"

namespace engine {
class Transform;
}

namespace stowly::city {

/// The city camera's scroll area: the maps' scripted snap, zoom and follow (see the base), snapping straight to
/// points of its plane and following a target itself.
class MapScrollArea final : public maps::ScriptedScrollArea {
public:
    static void Describe(engine::TypeBuilder<MapScrollArea>& type);

    /// Follows `target` (ignored when null): closing in exponentially over `duration` seconds, then sitting on it
    /// for as long as the follow lasts.
    void Follow(engine::Transform* target, float duration);
};

} // namespace stowly::city
