#pragma once

#include <span>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// An authored outline of a walkable area, kept with the scene for whoever edits it; nothing reads it while the
/// game runs.
class NavMeshArea final : public engine::Component {
public:
    /// Height above the points at which an outline view would draw.
    static constexpr float MeshViewYOffset = 0.0f;

    /// "_points".
    static void Describe(engine::TypeBuilder<NavMeshArea>& type);

    /// World positions, in outline order.
    std::span<const engine::Vector3> Points() const { return _points; }

private:
    std::vector<engine::Vector3> _points;
};

} // namespace stowly
