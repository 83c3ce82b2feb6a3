#pragma once

#include "game/maps/common/ScriptedScrollArea.h"

namespace engine {
class Transform;
}

namespace stowly::home {

/// The house camera's scroll area: the maps' scripted snap, zoom and follow (see the base), snapping to world points
/// above the floor and following a target with an offset.
class MapScrollArea final : public maps::ScriptedScrollArea {
public:
    static void Describe(engine::TypeBuilder<MapScrollArea>& type);

    /// Follows `target` + `offset` (ignored when null): closing in exponentially over `duration` seconds, then
    /// sitting on it until a snap, another follow, `CancelFollowing` or a drag.
    void Follow(engine::Transform* target, const engine::Vector3& offset, float duration);
    /// Without an offset there is nothing to follow: does nothing.
    void Follow(engine::Transform* target, float duration);

protected:
    /// A point above the floor (a pin over a sofa) is centred where the view ray through it meets the scroll plane.
    engine::Vector3 SnapFocus(const engine::Vector3& value) const override { return WorldPointToScroll(value); }
};

} // namespace stowly::home
