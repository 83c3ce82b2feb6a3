/*
 * Samples a smooth curve through given points, with one cubic per pair of neighbours, shaped by
 * the points on either side.
 */
#include "engine/render/geometry/shapes/Spline.h"

namespace engine {

namespace {

// Gives `p1` at t = 0 and `p2` at t = 1; `p0` and `p3` only bend the way between.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

} // namespace

std::vector<Vector3> SampleCatmullRom(std::span<const Vector3> points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    if (count < 2 || steps < 2) {
        return {points.begin(), points.end()};
    }
    const auto at = [&](int i) {
        if (closed) {
            // In C++ -1 % 4 is -1, so the count is added before the second modulo, giving 3.
            return points[static_cast<std::size_t>((i % count + count) % count)];
        }
        if (i < 0) {
            return points[0] * 2.0f - points[1]; // mirrored, so the curve leaves the end point straight
        }
        if (i >= count) {
            return points[static_cast<std::size_t>(count - 1)] * 2.0f - points[static_cast<std::size_t>(count - 2)];
        }
        return points[static_cast<std::size_t>(i)];
    };
    std::vector<Vector3> result;
    const int spans = closed ? count : count - 1;
    for (int span = 0; span < spans; ++span) {
        // Stops short of t = 1, where the next span begins. Four open points with 8 steps give 3 *
        // 8 + 1 = 25 samples, closed ones 32.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            result.push_back(CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t));
        }
    }
    if (!closed) {
        result.push_back(points.back());
    }
    return result;
}

} // namespace engine
