#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Graphic;
class ICanvasCamera;

/// Which kind of hit a raycast result is; earlier kinds lie on top of later ones.
enum class RaycastLayer {
    Overlay = 0, // an overlay canvas's graphic
    Screen = 1,  // a camera canvas's graphic
    World = 2,   // a world canvas's graphic or a world object: ordered by distance
};

/// One thing under a pointer. Pointers are valid within the frame that made the result; `object` is kept by `Ref`.
struct RaycastResult {
    Ref<SceneObject> object;
    Graphic* graphic = nullptr; // for canvas hits
    RaycastLayer layer = RaycastLayer::World;
    int sortingOrder = 0;  // of the hit's canvas
    int depth = 0;         // drawing position within its canvas; higher is on top
    float distance = 0.0f; // from the camera, world units (0 for overlays)
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool IsValid() const { return static_cast<bool>(object); }
    /// Whether this result lies on top of `other`.
    bool IsAbove(const RaycastResult& other) const;
};

inline bool RaycastResult::IsAbove(const RaycastResult& other) const {
    if (layer != other.layer) {
        return layer < other.layer;
    }
    if (layer == RaycastLayer::World) {
        return distance < other.distance;
    }
    if (sortingOrder != other.sortingOrder) {
        return sortingOrder > other.sortingOrder;
    }
    return depth > other.depth;
}

} // namespace engine
