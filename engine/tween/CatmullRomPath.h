#pragma once

#include <span>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

/// A Catmull-Rom curve through a list of points, walked at constant speed. Open paths run from the first point to the
/// last; closed ones come back to the first. Keeps its buffers when rebuilt, so that pooled tweens reuse them.
class CatmullRomPath {
public:
    /// Samples per segment of the length table that evens out the speed.
    static constexpr int Resolution = 10;

    /// Rebuilds the curve through `start` and then `waypoints`.
    void Build(const Vector3& start, std::span<const Vector3> waypoints, bool closed);
    void Clear();

    /// The point at `fraction` of the path's length (clamped to [0, 1]). An empty path gives zero; one point gives it.
    Vector3 Evaluate(float fraction) const;
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
    /// The waypoints given to the last `Build` (without the start).
    std::span<const Vector3> Waypoints() const { return std::span(_points).subspan(_points.empty() ? 0 : 1); }
    bool IsClosed() const { return _closed; }

private:
    Vector3 SegmentPoint(std::size_t segment, float t) const;
    std::size_t SegmentCount() const;
    const Vector3& ControlPoint(std::ptrdiff_t index) const;

    std::vector<Vector3> _points;
    std::vector<float> _lengths; // cumulative, one entry per sample, first 0
    bool _closed = false;
};

} // namespace engine
