/*
 * Samples a half circle from the bottom pole to the top one, scales its height by `squash` and has
 * a `Lathe` revolve it.
 */
#include "engine/render/geometry/shapes/Sphere.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/geometry/shapes/Lathe.h"

namespace engine {

namespace {

constexpr float QuarterTurn = 90.0f;
constexpr float NoCrease = 180.0f;

} // namespace

Mesh Sphere::Build() const {
    // One step would join the poles along the axis and enclose nothing.
    const int steps = std::max(2, rings);
    Lathe lathe;
    for (int k = 0; k <= steps; ++k) {
        const float angle =
            glm::radians(-QuarterTurn + 2.0f * QuarterTurn * static_cast<float>(k) / static_cast<float>(steps));
        // The poles sit exactly on the axis, so that the surface closes there.
        const float x = k == 0 || k == steps ? 0.0f : radius * std::cos(angle);
        lathe.profile.emplace_back(x, radius * squash * std::sin(angle));
    }
    lathe.segments = segments;
    // Two faces cannot meet at more than 180 degrees, so no edge counts as hard.
    lathe.creaseDegrees = NoCrease;
    Mesh mesh = lathe.Build();
    mesh.SetName("sphere");
    return mesh;
}

} // namespace engine
