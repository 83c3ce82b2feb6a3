/*
 * Cleans the outline, turns it counter-clockwise and stacks offset copies of it, the rings, from
 * the back face to the front. Quads join neighbouring rings into the side, and ear clipping of the
 * outline gives the triangles for both caps. All rings keep the outline's corner order, so the
 * corner indices from `Triangulate` fit the first and the last ring alike. The clean-up has to
 * come first: edge normals need distinct neighbours, and the outward and ear tests need the
 * counter-clockwise order.
 */
#include "engine/render/geometry/shapes/Extrusion.h"

#include <algorithm>
#include <cmath>
#include <list>

#include <glm/glm.hpp>

#include "engine/render/geometry/MeshBuilder.h"

namespace engine {

namespace {

constexpr float QuarterTurn = 90.0f;
constexpr float MinMiterDot = -0.8f; // sharper corners than this get a capped miter instead of a spike

// Shoelace sum: positive for a counter-clockwise polygon, negative for a clockwise one. The square
// (0,0), (1,0), (1,1), (0,1) gives +1.
float SignedArea(const std::vector<glm::vec2>& polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Positive when `b` points to the left of `a`, zero when the two are parallel.
float Cross(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// The two points must differ, since a zero-length edge has no direction to normalize.
glm::vec2 EdgeOutward(const glm::vec2& from, const glm::vec2& to) {
    const glm::vec2 d = glm::normalize(to - from);
    return {d.y, -d.x}; // right of travel: outside of a counter-clockwise polygon
}

// Per vertex, the direction in which moving by one unit moves both adjacent edges out by one unit.
std::vector<glm::vec2> Miters(const std::vector<glm::vec2>& polygon) {
    std::vector<glm::vec2> miters;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 before = EdgeOutward(polygon[(i + n - 1) % n], polygon[i]);
        const glm::vec2 after = EdgeOutward(polygon[i], polygon[(i + 1) % n]);
        // At a right angle the normals (0,-1) and (1,0) have dot 0 and give the miter (1,-1),
        // which moves both edges by one. The cap keeps the divisor at 0.2 or more, so a miter is
        // never longer than about 3.2 units.
        const float dot = std::max(glm::dot(before, after), MinMiterDot);
        miters.push_back((before + after) / (1.0f + dot));
    }
    return miters;
}

// Expects a counter-clockwise triangle. Points on its border count as inside, so a corner that
// merely touches a candidate ear still blocks it.
bool InsideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon; returns triangles as corner indices.
std::vector<std::size_t> Triangulate(const std::vector<glm::vec2>& polygon) {
    // A list, because erasing a clipped corner leaves the iterators to the others valid.
    std::list<std::size_t> remaining;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        remaining.push_back(i);
    }
    std::vector<std::size_t> triangles;
    auto next = [&](std::list<std::size_t>::iterator it) { return ++it == remaining.end() ? remaining.begin() : it; };
    auto previous = [&](std::list<std::size_t>::iterator it) {
        return it == remaining.begin() ? std::prev(remaining.end()) : std::prev(it);
    };
    // Bounds the walk, so that it ends even when no remaining corner qualifies as an ear; four
    // corners allow 24 tries.
    std::size_t guard = polygon.size() * polygon.size() + 8;
    for (auto it = remaining.begin(); remaining.size() > 3 && guard-- > 0;) {
        const auto before = previous(it);
        const auto after = next(it);
        const glm::vec2 &a = polygon[*before], &b = polygon[*it], &c = polygon[*after];
        // An ear must turn strictly left, which rules out reflex and straight corners, and no
        // other remaining corner may lie in its triangle.
        bool ear = Cross(b - a, c - b) > 0.0f;
        for (auto other = remaining.begin(); ear && other != remaining.end(); ++other) {
            if (other != before && other != it && other != after && InsideTriangle(polygon[*other], a, b, c)) {
                ear = false;
            }
        }
        if (ear) {
            triangles.insert(triangles.end(), {*before, *it, *after});
            it = remaining.erase(it);
            if (it == remaining.end()) {
                it = remaining.begin();
            }
        } else {
            it = after;
        }
    }
    // The last three corners are the final triangle. Five corners thus give two clipped ears plus
    // this one, and a triangle skips the loop altogether.
    if (remaining.size() == 3) {
        triangles.insert(triangles.end(), remaining.begin(), remaining.end());
    }
    return triangles;
}

struct Ring {
    float offset; // outwards from the outline
    float z;
};

std::vector<Ring> Rings(float depth, float bevel, int steps) {
    const float half = depth * 0.5f;
    if (bevel <= 0.0f) {
        return {{0.0f, -half}, {0.0f, half}};
    }
    std::vector<Ring> rings;
    for (int k = steps; k >= 0; --k) {
        const float angle = glm::radians(QuarterTurn * static_cast<float>(k) / static_cast<float>(steps));
        rings.push_back({-bevel * (1.0f - std::cos(angle)), -(half - bevel) - bevel * std::sin(angle)});
    }
    for (int k = 0; k <= steps; ++k) {
        const float angle = glm::radians(QuarterTurn * static_cast<float>(k) / static_cast<float>(steps));
        rings.push_back({-bevel * (1.0f - std::cos(angle)), (half - bevel) + bevel * std::sin(angle)});
    }
    return rings;
}

} // namespace

Mesh Extrusion::Build() const {
    std::vector<glm::vec2> polygon;
    for (const Vector2& p : outline) {
        // A repeated point would make an edge without length, whose normal is undefined.
        if (polygon.empty() || glm::length(glm::vec2(p.x, p.y) - polygon.back()) > 0.0f) {
            polygon.emplace_back(p.x, p.y);
        }
    }
    // An outline may close itself by repeating its first point; the wrap-around indexing already
    // supplies that edge.
    while (polygon.size() > 1 && polygon.front() == polygon.back()) {
        polygon.pop_back();
    }
    MeshBuilder builder;
    if (polygon.size() < 3) {
        return builder.Build("extrusion");
    }
    if (SignedArea(polygon) < 0.0f) {
        std::reverse(polygon.begin(), polygon.end());
    }
    const float d = std::max(0.0f, depth);
    // The two bevels share the depth, so a depth of 0.1 allows 0.05 at most.
    const float b = std::clamp(bevel, 0.0f, d * 0.5f);
    const std::vector<Ring> rings = Rings(d, b, std::max(1, bevelSegments));
    const std::vector<glm::vec2> miters = Miters(polygon);
    const std::size_t n = polygon.size();

    // Each ring repeats its first corner at the end, so the side's uv can wrap.
    std::vector<float> perimeter{0.0f};
    // One entry more than there are corners: a unit square gives 0, 1, 2, 3, 4, and the seam's
    // second vertex gets 4 instead of 0.
    for (std::size_t i = 1; i <= n; ++i) {
        perimeter.push_back(perimeter.back() + glm::length(polygon[i % n] - polygon[i - 1]));
    }
    const auto ringStride = static_cast<std::uint32_t>(n + 1);
    for (const Ring& ring : rings) {
        for (std::size_t i = 0; i <= n; ++i) {
            const glm::vec2 p = polygon[i % n] + miters[i % n] * ring.offset;
            builder.AddVertex({p.x, p.y, ring.z}, {perimeter[i], ring.z});
        }
    }
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
        for (std::uint32_t i = 0; i < n; ++i) {
            const glm::vec2 outward = EdgeOutward(polygon[i], polygon[(i + 1) % n]);
            const float midZ = (rings[r].z + rings[r + 1].z) * 0.5f;
            // Leans the facing direction towards the nearer face on the bevel bands. The straight
            // band is centred on z = 0 and gets no tilt.
            const float tilt = b > 0.0f ? std::clamp(midZ / (d * 0.5f), -1.0f, 1.0f) : 0.0f;
            builder.AddQuadFacing(r * ringStride + i, r * ringStride + i + 1, (r + 1) * ringStride + i + 1,
                                  (r + 1) * ringStride + i, {outward.x, outward.y, tilt * 0.5f});
        }
    }
    const std::vector<std::size_t> capTriangles = Triangulate(polygon);
    // Index of the last ring's first vertex. The first ring starts at vertex 0, so the back cap
    // uses the corner indices as they are.
    const auto last = static_cast<std::uint32_t>(rings.size() - 1) * ringStride;
    for (std::size_t t = 0; t + 2 < capTriangles.size(); t += 3) {
        const auto a = static_cast<std::uint32_t>(capTriangles[t]);
        const auto bb = static_cast<std::uint32_t>(capTriangles[t + 1]);
        const auto c = static_cast<std::uint32_t>(capTriangles[t + 2]);
        // Both caps list their corners in the same order; the direction passed along is what tells
        // them apart.
        builder.AddTriangleFacing(a, bb, c, {0.0f, 0.0f, -1.0f});
        builder.AddTriangleFacing(last + a, last + bb, last + c, {0.0f, 0.0f, 1.0f});
    }
    return builder.Build("extrusion", creaseDegrees);
}

} // namespace engine
