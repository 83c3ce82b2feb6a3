/*
 * Places a ring of vertices around the Y axis for each profile point and joins neighbouring rings
 * with quads. The profile may first pass through `SampleCatmullRom` for a smooth curve. A ring
 * ends with a second vertex at its starting position, so that u can run from 0 to 1 without
 * jumping back; v is the share of the profile's length covered so far.
 */
#include "engine/render/geometry/shapes/Lathe.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/geometry/MeshBuilder.h"
#include "engine/render/geometry/shapes/Spline.h"

namespace engine {

namespace {

// Lifts the points to z = 0 to use the 3D spline, as an open curve.
std::vector<Vector2> SmoothProfile(const std::vector<Vector2>& profile, int steps) {
    std::vector<Vector3> points;
    for (const Vector2& p : profile) {
        points.emplace_back(p.x, p.y, 0.0f);
    }
    std::vector<Vector2> result;
    for (const Vector3& p : SampleCatmullRom(points, steps, false)) {
        result.emplace_back(std::max(0.0f, p.x), p.y); // a curve may not swing through the axis
    }
    return result;
}

} // namespace

Mesh Lathe::Build() const {
    const std::vector<Vector2> points = smoothSteps > 1 ? SmoothProfile(profile, smoothSteps) : profile;
    const int around = std::max(3, segments);
    std::vector<float> along{0.0f};
    for (std::size_t i = 1; i < points.size(); ++i) {
        along.push_back(along.back() +
                        glm::length(glm::vec2(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y)));
    }
    // A profile without length would otherwise divide zero by zero in v.
    const float total = along.back() > 0.0f ? along.back() : 1.0f;

    MeshBuilder builder;
    const auto ringSize = static_cast<std::uint32_t>(around + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (int j = 0; j <= around; ++j) {
            // The modulo gives the seam vertex exactly the first one's position; the sine of a
            // full turn in floats is not quite zero.
            const float angle = glm::two_pi<float>() * static_cast<float>(j % around) / static_cast<float>(around);
            builder.AddVertex({points[i].x * std::cos(angle), points[i].y, points[i].x * std::sin(angle)},
                              {static_cast<float>(j) / static_cast<float>(around), along[i] / total});
        }
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Walking along the profile, the outside is to the right.
        const glm::vec2 step(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y);
        // A step up (0,1) gives (1,0), away from the axis; a step outwards (1,0) gives (0,-1), the
        // underside.
        const glm::vec2 outside(step.y, -step.x);
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(around); ++j) {
            // Half a segment further on, so the direction belongs to the quad's middle: 7.5
            // degrees for the first of 24.
            const float angle = glm::two_pi<float>() * (static_cast<float>(j) + 0.5f) / static_cast<float>(around);
            const Vector3 outward{outside.x * std::cos(angle), outside.y, outside.x * std::sin(angle)};
            const auto at = [&](std::size_t p, std::uint32_t a) {
                return static_cast<std::uint32_t>(p) * ringSize + a;
            };
            builder.AddQuadFacing(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), outward);
        }
    }
    return builder.Build("lathe", creaseDegrees);
}

} // namespace engine
