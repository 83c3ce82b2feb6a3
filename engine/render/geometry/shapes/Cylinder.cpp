/*
 * Traces half of the cross-section as (radius, height) points and hands it to a `Lathe`, which
 * revolves it into the mesh. The points must run from the axis out along the floor, up the side
 * and back to the axis, because the lathe takes the right of travel as outside. A cup goes on over
 * the lip, down the inner wall and in along its floor.
 */
#include "engine/render/geometry/shapes/Cylinder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/geometry/shapes/Lathe.h"

namespace engine {

namespace {

constexpr float QuarterTurn = 90.0f;
constexpr float HalfTurn = 180.0f;

// Adds the points of a circular arc to `profile`, from `fromDegrees` to `toDegrees` (both included).
void AddArc(std::vector<Vector2>& profile, Vector2 centre, float radius, float fromDegrees, float toDegrees,
            int steps) {
    for (int k = 0; k <= steps; ++k) {
        const float angle =
            glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(k) / static_cast<float>(steps));
        profile.emplace_back(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
}

void AddRoundedCorner(std::vector<Vector2>& profile, Vector2 corner, float bevel, float fromDegrees, float toDegrees,
                      Vector2 inward, int steps) {
    // A zero radius would make the arc repeat one point `steps + 1` times, so the plain corner
    // goes in once.
    if (bevel <= 0.0f) {
        profile.push_back(corner);
        return;
    }
    AddArc(profile, corner + inward * bevel, bevel, fromDegrees, toDegrees, steps);
}

} // namespace

Mesh Cylinder::Build() const {
    const float bottomRadius = std::max(0.0f, radius);
    // Zero is a real value here and gives a cone; a negative one copies the bottom radius.
    const float top = topRadius < 0.0f ? bottomRadius : topRadius;
    const float h = std::max(0.0f, height);
    const int steps = std::max(1, bevelSegments);
    // Both rims share the height, so each gets at most half: radius 0.5, height 0.1 and bevel 0.2
    // give 0.05.
    const float b = std::clamp(bevel, 0.0f, std::min({bottomRadius, top, h * 0.5f}));

    std::vector<Vector2> profile{{0.0f, 0.0f}};
    // Bottom rim: the arc's centre sits `b` in from both the floor and the side.
    if (b > 0.0f) {
        AddArc(profile, {bottomRadius - b, b}, b, -QuarterTurn, 0.0f, steps);
    } else {
        profile.emplace_back(bottomRadius, 0.0f);
    }
    if (!hollow) {
        if (b > 0.0f) {
            AddArc(profile, {top - b, h - b}, b, 0.0f, QuarterTurn, steps);
        } else {
            profile.emplace_back(top, h);
        }
        profile.emplace_back(0.0f, h);
    } else {
        const float w = std::clamp(wall, 0.0f, std::min(bottomRadius, top));
        const float floorThickness = std::clamp(bottom < 0.0f ? w : bottom, 0.0f, h);
        const float lip = w * 0.5f;
        // A half circle as wide as the wall, from its outer to its inner side. One step would
        // leave a flat chord, hence at least two.
        AddArc(profile, {top - lip, h - lip}, lip, 0.0f, HalfTurn, std::max(2, steps));
        const float innerBottom = bottomRadius - w;
        // The inner rounding has to fit the cup's inner radius and half its inner depth; it drops
        // to zero when the floor fills the height.
        const float innerBevel = std::min({b, innerBottom, (h - floorThickness) * 0.5f});
        AddRoundedCorner(profile, {innerBottom, floorThickness}, innerBevel, 0.0f, -QuarterTurn, {-1.0f, 1.0f}, steps);
        profile.emplace_back(0.0f, floorThickness);
    }
    Lathe lathe;
    lathe.profile = std::move(profile);
    lathe.segments = segments;
    lathe.creaseDegrees = creaseDegrees;
    Mesh mesh = lathe.Build();
    mesh.SetName("cylinder");
    return mesh;
}

} // namespace engine
