/*
 * Turns the path into a polyline, gives every point a tangent and a normal through `Frames`, and
 * sets a ring of vertices around each point in the plane across its tangent. Rings at bends are
 * stretched by `MiteredOffset`, and quads join neighbouring rings. A closed tube ends on a copy of
 * its first ring, an open one gets a flat cap at both ends. Repeated points are dropped first,
 * because directions come from the differences between points.
 */
#include "engine/render/geometry/shapes/Tube.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/geometry/GlmBridge.h"
#include "engine/render/geometry/MeshBuilder.h"
#include "engine/render/geometry/shapes/Spline.h"

namespace engine {

using geometry::FromGlm;
using geometry::SafeNormalize;
using geometry::ToGlm;

namespace {

constexpr float NoCrease = 80.0f; // smooth around and along the tube, hard where a cap meets it
// Reached when the tangent and the incoming piece are about 70 degrees apart; sharper bends get no
// further stretch.
constexpr float MaxMiterStretch = 3.0f;

// At a bend, the ring is stretched across the bend so that both straight pieces keep their full thickness.
glm::vec3 MiteredOffset(const glm::vec3& offset, const glm::vec3& tangent, const glm::vec3& incoming,
                        const glm::vec3& outgoing) {
    // Points to the inner side of the bend. It has no length when the pieces run straight on, and
    // the ring then stays a circle.
    const glm::vec3 bend = SafeNormalize(outgoing - incoming);
    const float halfCos = glm::dot(tangent, incoming);
    if (glm::length(bend) == 0.0f || halfCos <= 0.0f) {
        return offset;
    }
    const float stretch = std::min(1.0f / halfCos, MaxMiterStretch);
    // Only the part of the offset along the bend grows. Equal pieces meeting at a right angle have
    // a `halfCos` of 0.707, so an offset of 0.1 along the bend becomes 0.141, while one at right
    // angles to it is unchanged.
    const float across = glm::dot(offset, bend);
    return offset + bend * (across * (stretch - 1.0f));
}

// Expects a unit vector. A helper nearly parallel to it would make the cross product vanish, so
// steep vectors use X instead of Y.
glm::vec3 AnyPerpendicular(const glm::vec3& v) {
    const glm::vec3 helper = std::fabs(v.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(v, helper));
}

// Tangents by central differences and normals carried along with the least rotation, so the tube does not twist.
void Frames(const std::vector<glm::vec3>& points, bool closed, std::vector<glm::vec3>& tangents,
            std::vector<glm::vec3>& normals) {
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The ends of an open path have one neighbour and use the difference to that alone.
        const glm::vec3 before = closed || i > 0 ? points[(i + n - 1) % n] : points[i];
        const glm::vec3 after = closed || i + 1 < n ? points[(i + 1) % n] : points[i];
        glm::vec3 t = SafeNormalize(after - before);
        // Happens where the path doubles back onto the same point, so that both neighbours
        // coincide; the previous tangent then carries on.
        if (glm::length(t) == 0.0f) {
            t = tangents.empty() ? glm::vec3(0, 1, 0) : tangents.back();
        }
        tangents.push_back(t);
    }
    normals.push_back(AnyPerpendicular(tangents[0]));
    for (std::size_t i = 1; i < n; ++i) {
        // Removes the part of the last normal that lies along the new tangent and keeps the rest.
        // If nothing is left, the normal starts afresh from any perpendicular.
        const glm::vec3 projected = normals.back() - tangents[i] * glm::dot(normals.back(), tangents[i]);
        const glm::vec3 carried = SafeNormalize(projected);
        normals.push_back(glm::length(carried) > 0.0f ? carried : AnyPerpendicular(tangents[i]));
    }
}

} // namespace

Mesh Tube::Build() const {
    MeshBuilder builder;
    std::vector<glm::vec3> points;
    for (const Vector3& p : SampleCatmullRom(path, smoothSteps, closed)) {
        if (points.empty() || glm::length(ToGlm(p) - points.back()) > 0.0f) {
            points.push_back(ToGlm(p));
        }
    }
    // A single point has no direction, so the mesh stays empty. `Frames` reads the first tangent
    // and relies on this check.
    if (points.size() < 2) {
        return builder.Build("tube");
    }
    std::vector<glm::vec3> tangents;
    std::vector<glm::vec3> normals;
    Frames(points, closed, tangents, normals);

    const int around = std::max(3, sides);
    const auto ringSize = static_cast<std::uint32_t>(around + 1);
    // The extra ring of a closed tube sits at the first point again but carries the full length in
    // v.
    const std::size_t ringCount = closed ? points.size() + 1 : points.size();
    float length = 0.0f;
    for (std::size_t i = 0; i < ringCount; ++i) {
        const std::size_t k = i % points.size();
        if (i > 0) {
            // On the extra ring `k` is back at 0 while `i - 1` is still the last point, so the
            // closing piece is counted too.
            length += glm::length(points[k] - points[i - 1]);
        }
        const glm::vec3 binormal = glm::cross(tangents[k], normals[k]);
        // The ends of an open tube have no second piece. Using the tangent for both directions
        // leaves their rings unstretched.
        const bool joint = closed || (k > 0 && k + 1 < points.size());
        const std::size_t n = points.size();
        const glm::vec3 incoming = joint ? SafeNormalize(points[k] - points[(k + n - 1) % n]) : tangents[k];
        const glm::vec3 outgoing = joint ? SafeNormalize(points[(k + 1) % n] - points[k]) : tangents[k];
        for (int j = 0; j <= around; ++j) {
            const float angle = glm::two_pi<float>() * static_cast<float>(j % around) / static_cast<float>(around);
            const glm::vec3 offset = (normals[k] * std::cos(angle) + binormal * std::sin(angle)) * radius;
            const glm::vec3 p = points[k] + MiteredOffset(offset, tangents[k], incoming, outgoing);
            // v is the distance along the path in its own units, not a share of the whole as in
            // the lathe.
            builder.AddVertex(FromGlm(p), {static_cast<float>(j) / static_cast<float>(around), length});
        }
    }
    const auto at = [&](std::size_t i, int j) {
        return static_cast<std::uint32_t>(i) * ringSize + static_cast<std::uint32_t>(j);
    };
    for (std::size_t i = 0; i + 1 < ringCount; ++i) {
        for (int j = 0; j < around; ++j) {
            const Vector3 p = builder.Position(at(i, j));
            // The vector from the path point to the ring's vertex points out of the tube.
            builder.AddQuadFacing(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1),
                                  FromGlm(ToGlm(p) - points[i % points.size()]));
        }
    }
    if (!closed) {
        // An open tube has one ring per point, so the same index selects the path point and its
        // ring.
        for (std::size_t end : {std::size_t{0}, points.size() - 1}) {
            // Tangents run along the path, so the start cap faces against its own.
            const glm::vec3 outward = end == 0 ? -tangents[end] : tangents[end];
            const std::uint32_t centre = builder.AddVertex(FromGlm(points[end]), {0.5f, 0.5f});
            for (int j = 0; j < around; ++j) {
                builder.AddTriangleFacing(centre, at(end, j), at(end, j + 1), FromGlm(outward));
            }
        }
    }
    return builder.Build("tube", NoCrease);
}

} // namespace engine
