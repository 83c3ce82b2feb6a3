#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

/// One key of an `AnimationCurve`: a value at a time, with the slopes (value per second) by which the curve
/// arrives and leaves. An infinite slope on either side of a segment holds the earlier key's value across it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr bool operator==(const Keyframe&) const = default;
};

/// How a curve continues outside the span of its keys.
enum class CurveWrapMode {
    Clamp,    ///< holds the first or last key's value
    Loop,     ///< repeats the span
    PingPong, ///< repeats the span, every other time backwards
};

/// A value over time through keys joined by cubic Hermite segments; used for tuned easing and for animation
/// channels. Keys stay sorted by time; the curve allocates only when keys are added.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time (equal times keep their given order).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::span<const Keyframe> keys);

    /// A straight line from (`timeStart`, `valueStart`) to (`timeEnd`, `valueEnd`); equal times give one key.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// `value` from `timeStart` to `timeEnd`.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The curve's value at `time`: 0 with no keys, the key's value with one, else per segment and wrap mode.
    /// Never allocates.
    float Evaluate(float time) const;

    /// Inserts a key and returns its index; a key at exactly the same time as an existing one is refused with -1.
    int AddKey(const Keyframe& key);
    /// Inserts a key whose tangents follow the slopes to its neighbours; -1 as above.
    int AddKey(float time, float value);
    /// Replaces the key at `index` and re-sorts; returns its new index. An index out of range raises
    /// `ArgumentOutOfRangeError`.
    int MoveKey(int index, const Keyframe& key);
    /// An index out of range raises `ArgumentOutOfRangeError`.
    void RemoveKey(int index);
    void ClearKeys() { _keys.clear(); }

    std::span<const Keyframe> Keys() const { return _keys; }
    /// Replaces every key; they are sorted by time.
    void SetKeys(std::span<const Keyframe> keys);
    int Length() const { return static_cast<int>(_keys.size()); }
    /// An index out of range raises `ArgumentOutOfRangeError`.
    const Keyframe& operator[](int index) const;

    CurveWrapMode PreWrapMode() const { return _preWrapMode; }
    void SetPreWrapMode(CurveWrapMode mode) { _preWrapMode = mode; }
    CurveWrapMode PostWrapMode() const { return _postWrapMode; }
    void SetPostWrapMode(CurveWrapMode mode) { _postWrapMode = mode; }

    bool operator==(const AnimationCurve&) const = default;

private:
    void SortKeys();
    void CheckIndex(int index) const;
    float WrapTime(float time) const;
    float EvaluateInside(float time) const;

    std::vector<Keyframe> _keys;
    CurveWrapMode _preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode _postWrapMode = CurveWrapMode::Clamp;
};

} // namespace engine
