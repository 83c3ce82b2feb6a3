#pragma once

#include <vector>

#include "engine/canvas/RaycastResult.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class Lifetime;

/// Finds world objects under a screen point for the event system, so that pointer events reach colliders as
/// well as interface graphics. The physics module's raycaster implements it and registers with the event system.
class IWorldRaycaster {
public:
    virtual ~IWorldRaycaster() = default;
    /// The life of the object behind the raycaster; the event system drops it once that ends.
    virtual const Lifetime& RaycasterLifetime() const = 0;
    /// Appends hits at `screenPoint` (pixels from the bottom left) with layer `World` and their distance.
    virtual void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) = 0;
};

} // namespace engine
