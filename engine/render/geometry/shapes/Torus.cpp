/*
 * Sets rings of vertices around a circular centre line in the XZ plane and joins neighbours with
 * quads. A full turn repeats its first ring at the end for the uv seam, while a partial one closes
 * each end with a fan of triangles.
 */
#include "engine/render/geometry/shapes/Torus.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/geometry/GlmBridge.h"
#include "engine/render/geometry/MeshBuilder.h"

namespace engine {

using geometry::FromGlm;

namespace {

constexpr float FullTurn = 360.0f;
constexpr float NoCrease = 89.0f; // smooth along the tube, hard where a cap meets it

} // namespace

Mesh Torus::Build() const {
    const float sweep = std::clamp(arc, 0.0f, FullTurn);
    const bool full = sweep >= FullTurn;
    // A partial arc gets its share of the segments, rounded up: 24 segments over 100 degrees make
    // 7. The minimum of one also keeps the divisions by `along` valid.
    const int along =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(std::max(3, segments)) * sweep / FullTurn)));
    const int around = std::max(3, sides);
    const auto ringSize = static_cast<std::uint32_t>(around + 1);

    MeshBuilder builder;
    // A unit direction from the axis, which callers scale by `majorRadius`. An arc of 180 degrees
    // runs from -90 to 90, with +X in the middle.
    const auto centreAt = [&](int i) {
        const float start = full ? 0.0f : -sweep * 0.5f;
        const float angle = glm::radians(start + sweep * static_cast<float>(i) / static_cast<float>(along));
        return glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
    };
    for (int i = 0; i <= along; ++i) {
        // The last ring of a full turn reuses index 0, so that both ends match exactly.
        const glm::vec3 radial = centreAt(full ? i % along : i);
        for (int j = 0; j <= around; ++j) {
            const float angle = glm::two_pi<float>() * static_cast<float>(j % around) / static_cast<float>(around);
            const glm::vec3 p =
                radial * majorRadius + (radial * std::cos(angle) + glm::vec3(0, 1, 0) * std::sin(angle)) * minorRadius;
            builder.AddVertex(FromGlm(p), {static_cast<float>(i) / static_cast<float>(along),
                                           static_cast<float>(j) / static_cast<float>(around)});
        }
    }
    const auto at = [&](int i, int j) {
        return static_cast<std::uint32_t>(i) * ringSize + static_cast<std::uint32_t>(j);
    };
    for (int i = 0; i < along; ++i) {
        for (int j = 0; j < around; ++j) {
            // Midway along this piece of the centre line; from there to the quad's corner points
            // out of the tube.
            const glm::vec3 centre = (centreAt(i) + centreAt(i + 1)) * 0.5f * majorRadius;
            const Vector3 p = builder.Position(at(i, j));
            builder.AddQuadFacing(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1),
                                  FromGlm(glm::vec3(p.x, p.y, p.z) - centre));
        }
    }
    if (!full) {
        // Visits the first and the last ring; `along` is at least 1, so the loop ends.
        for (int end = 0; end <= along; end += along) {
            const glm::vec3 radial = centreAt(end);
            // The direction of growing angle, which points out of the last ring and into the
            // first, hence the sign change for the start cap.
            const glm::vec3 tangent(-radial.z, 0.0f, radial.x);
            const std::uint32_t centre = builder.AddVertex(FromGlm(radial * majorRadius), {0.5f, 0.5f});
            for (int j = 0; j < around; ++j) {
                builder.AddTriangleFacing(centre, at(end, j), at(end, j + 1), FromGlm(end == 0 ? -tangent : tangent));
            }
        }
    }
    return builder.Build("torus", NoCrease);
}

} // namespace engine
