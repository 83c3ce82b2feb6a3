/*
 * Stores keys sorted by time and evaluates the curve between them. `Evaluate` first maps the time
 * into the span of the keys by wrap mode, then finds the segment by binary search and blends its
 * two ends. That search relies on the order of the keys, so whatever adds or replaces keys must
 * either sort them or insert at the right place.
 */
#include "engine/core/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/math/MathUtils.h"

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float SlopeBetween(const Keyframe& a, const Keyframe& b) {
    return (b.value - a.value) / (b.time - a.time);
}

// Cubic Hermite between two keys; `s` is the position within the segment, 0 to 1.
float Hermite(const Keyframe& a, const Keyframe& b, float s) {
    // An infinite tangent must be caught here: at `s` = 0 its weight is 0, and infinity times 0 is
    // NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) {
        return a.value; // a stepped segment
    }
    const float span = b.time - a.time;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The weights of the two values and two tangents. Tangents are slopes per second, so `span`
    // scales them to the segment. With flat tangents, values 0 and 10 and `s` = 0.25, h01 is
    // 0.15625 and the result 1.5625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) {
    SortKeys();
}

AnimationCurve::AnimationCurve(std::span<const Keyframe> keys) : _keys(keys.begin(), keys.end()) {
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}};
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) {
        return AnimationCurve{{timeStart, value, 0.0f, 0.0f}};
    }
    return AnimationCurve{{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}};
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // NaN has no place in the order of the keys, so it takes the first key's value.
    if (_keys.size() == 1 || std::isnan(time)) {
        return _keys.front().value;
    }
    return EvaluateInside(WrapTime(time));
}

float AnimationCurve::WrapTime(float time) const {
    const float start = _keys.front().time;
    const float end = _keys.back().time;
    const float span = end - start;
    const bool before = time < start;
    // A time exactly on the last key isn't wrapped, so a looping curve still reaches its end
    // value. A zero span, where all keys share one time, leaves nothing to repeat.
    if ((!before && time <= end) || span <= 0.0f) {
        return Clamp(time, start, end);
    }
    // With keys from 1 to 3, time 4.5 becomes 2.5 under Loop and 1.5 under PingPong.
    switch (before ? _preWrapMode : _postWrapMode) {
    case CurveWrapMode::Loop:
        return start + Repeat(time - start, span);
    case CurveWrapMode::PingPong:
        return start + PingPong(time - start, span);
    case CurveWrapMode::Clamp:
        break;
    }
    return before ? start : end;
}

float AnimationCurve::EvaluateInside(float time) const {
    // The first key after `time`; its predecessor starts the segment.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time}, EarlierKey);
    if (next == _keys.begin()) {
        return _keys.front().value;
    }
    if (next == _keys.end()) {
        return _keys.back().value;
    }
    // Here `a.time <= time < b.time`, so the division below never meets a zero length, even when
    // keys share a time. At a shared time the last of those keys starts the segment, which makes
    // the curve jump there.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    return Hermite(a, b, (time - a.time) / (b.time - a.time));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    if (at != _keys.end() && at->time == key.time) {
        return -1;
    }
    return static_cast<int>(_keys.insert(at, key) - _keys.begin());
}

// The slope comes from the neighbours alone when there are two: adding (1, 3) between (0, 0) and
// (2, 4) gives tangents of 2. The neighbours keep their own tangents. For a time already taken the
// slope is discarded, as the other overload refuses the key.
int AnimationCurve::AddKey(float time, float value) {
    Keyframe key{time, value};
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    const bool hasNext = at != _keys.end();
    const bool hasPrevious = at != _keys.begin();
    float slope = 0.0f;
    if (hasPrevious && hasNext) {
        slope = SlopeBetween(*(at - 1), *at);
    } else if (hasPrevious) {
        slope = SlopeBetween(*(at - 1), key);
    } else if (hasNext) {
        slope = SlopeBetween(key, *at);
    }
    key.inTangent = slope;
    key.outTangent = slope;
    return AddKey(key);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    _keys.erase(_keys.begin() + index);
    // Searched after the erase, so the returned index counts without the old key: with times 0, 1,
    // 2, moving index 0 to 1.5 returns 1. A time already taken is accepted, and the moved key goes
    // after it.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    return static_cast<int>(_keys.insert(at, key) - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    _keys.erase(_keys.begin() + index);
}

void AnimationCurve::SetKeys(std::span<const Keyframe> keys) {
    _keys.assign(keys.begin(), keys.end());
    SortKeys();
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return _keys[static_cast<std::size_t>(index)];
}

void AnimationCurve::SortKeys() {
    // Insertion sort: stable, allocation-free, and curves have few keys that mostly come in order already.
    for (auto it = _keys.begin(); it != _keys.end(); ++it) {
        // Keys before `it` are already sorted; the rotation slides this one in behind those of
        // equal time.
        std::rotate(std::upper_bound(_keys.begin(), it, *it, EarlierKey), it, it + 1);
    }
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length()) {
        throw ArgumentOutOfRangeError("Key index out of range.");
    }
}

} // namespace engine
