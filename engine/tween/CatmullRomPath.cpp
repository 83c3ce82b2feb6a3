/*
 * Builds a Catmull-Rom curve and a table of cumulative distances along it, then uses the table to
 * turn a fraction of the length into a point. `Build` samples every segment through
 * `SegmentPoint`; `Evaluate` searches the table for the wanted distance, interpolates between two
 * samples and calls `SegmentPoint` again. The table is only valid for the points and closed flag
 * it was built from, so all three change together.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Distance(const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

} // namespace

void CatmullRomPath::Build(const Vector3& start, std::span<const Vector3> waypoints, bool closed) {
    _points.clear();
    _points.push_back(start);
    _points.insert(_points.end(), waypoints.begin(), waypoints.end());
    _closed = closed;
    _lengths.clear();
    // `SegmentCount` and `SegmentPoint` read `_points` and `_closed`, so both must be set by now.
    const std::size_t segments = SegmentCount();
    _lengths.push_back(0.0f);
    Vector3 previous = start;
    for (std::size_t segment = 0; segment < segments; ++segment) {
        // Sample 0 is skipped because it coincides with the previous segment's end; entry `segment
        // * Resolution + sample` thus belongs to that sample.
        for (int sample = 1; sample <= Resolution; ++sample) {
            const Vector3 point = SegmentPoint(segment, static_cast<float>(sample) / Resolution);
            _lengths.push_back(_lengths.back() + Distance(previous, point));
            previous = point;
        }
    }
}

void CatmullRomPath::Clear() {
    _points.clear();
    _lengths.clear();
    _closed = false;
}

std::size_t CatmullRomPath::SegmentCount() const {
    if (_points.size() < 2) {
        return 0;
    }
    // A closed path has one more segment, from the last point back to the first.
    return _closed ? _points.size() : _points.size() - 1;
}

const Vector3& CatmullRomPath::ControlPoint(std::ptrdiff_t index) const {
    const auto count = static_cast<std::ptrdiff_t>(_points.size());
    if (_closed) {
        // `%` keeps the sign in C++, so index -1 of 4 points gives -1, then 3 after the added
        // count.
        return _points[static_cast<std::size_t>(((index % count) + count) % count)];
    }
    // An open path repeats its end points, so that it starts and stops along its first and last segment.
    return _points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, count - 1))];
}

Vector3 CatmullRomPath::SegmentPoint(std::size_t segment, float t) const {
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const Vector3& p0 = ControlPoint(i - 1);
    const Vector3& p1 = ControlPoint(i);
    const Vector3& p2 = ControlPoint(i + 1);
    const Vector3& p3 = ControlPoint(i + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At `t` = 0 this yields `p1` and at 1 `p2`, so the curve passes through its points; `p0` and
    // `p3` only shape the tangents.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 CatmullRomPath::Evaluate(float fraction) const {
    if (_points.empty()) {
        return {};
    }
    const std::size_t segments = SegmentCount();
    if (segments == 0) {
        return _points.front();
    }
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const float total = Length();
    if (total <= 0.0f) {
        return SegmentPoint(0, fraction * static_cast<float>(segments));
    }
    const float distance = fraction * total;
    // Starting at entry 1 keeps `sample - 1` valid even for distance 0.
    const auto upper = std::lower_bound(_lengths.begin() + 1, _lengths.end(), distance);
    const auto sample = static_cast<std::size_t>(std::min(upper, _lengths.end() - 1) - _lengths.begin());
    const float before = _lengths[sample - 1];
    const float span = _lengths[sample] - before;
    // A step of zero length counts as fully walked, which avoids dividing by zero.
    const float within = span > 0.0f ? (distance - before) / span : 1.0f;
    // Sample 14 reached halfway gives (13 + 0.5) / 10 = 1.35: segment 1 at `t` = 0.35.
    const float position = (static_cast<float>(sample - 1) + within) / Resolution;
    // At fraction 1 the position equals `segments`; the cap selects the last segment with `t` = 1.
    const std::size_t segment = std::min(static_cast<std::size_t>(position), segments - 1);
    return SegmentPoint(segment, position - static_cast<float>(segment));
}

} // namespace engine
