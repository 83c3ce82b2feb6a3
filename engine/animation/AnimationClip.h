#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/math/AnimationCurve.h"
#include "engine/scene/Object.h"

namespace engine {

/// What a clip does once its time runs past its length.
enum class AnimationWrapMode {
    Once,         ///< holds the last frame; the state's normalised time keeps counting past 1
    Loop,         ///< starts again from the beginning
    PingPong,     ///< runs back to the beginning, then forward again
    ClampForever, ///< holds the last frame, like Once
};

/// The animatable values of an object that a clip names.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerAnglesX,
    LocalEulerAnglesY,
    LocalEulerAnglesZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,          ///< the object is active while the value is above one half
    ComponentFloat,  ///< a described float field of a component
    ComponentColorR, ///< a channel of a described colour field of a component
    ComponentColorG,
    ComponentColorB,
    ComponentColorA,
};

/// One animated value: a curve on a property of the object at `path` below the animated object ("" is that object),
/// or on the field `field` of its component of the registered type `component`.
struct AnimationCurveBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    std::string component;
    std::string field;
    AnimationCurve curve;
};

/// Keyframes on paths with events at times: an asset read from commented JSON, shared by every animator that plays
/// it. Immutable once loaded, so several animators may sample it at once.
///
///     {
///         "length": 0.5,               // seconds; default: the last key or event
///         "wrapMode": "once",          // once, loop, pingPong or clampForever
///         "curves": [{"path": "Lid/Flap1", "property": "localEulerAngles.x",
///                     "keys": [[0, 0], [0.5, -120, 0, 0]]},    // [time, value] joins keys by straight lines;
///                                                             // [time, value, inTangent, outTangent] sets slopes
///                    {"path": "Glow", "component": "Lamp", "property": "_intensity", "keys": [[0, 1]]},
///                    {"path": "Glow", "component": "Lamp", "property": "_tint.a", "keys": [[0, 1]]}],
///         "events": [{"time": 0.3, "function": "DoOpenVfx", "string": "", "float": 0, "int": 0}]
///     }
class AnimationClip final : public Object {
public:
    /// Reads a clip; `name` is its name (the asset path without ".json"), `file` names it in errors. An unknown
    /// field or property, a key that isn't two or four numbers, a negative length or time throws `Error` naming the
    /// file and the place.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string name,
                                                   const std::string& file);

    AnimationClip(std::string name, float length, AnimationWrapMode wrapMode);

    const std::string& Name() const { return _name; }
    /// Seconds; 0 for a clip of one instant.
    float Length() const { return _length; }
    AnimationWrapMode WrapMode() const { return _wrapMode; }
    bool IsLooping() const { return _wrapMode == AnimationWrapMode::Loop || _wrapMode == AnimationWrapMode::PingPong; }

    std::span<const AnimationCurveBinding> Curves() const { return _curves; }
    /// Sorted by time.
    std::span<const AnimationEvent> Events() const { return _events; }

    /// For clips built in code: appends a curve, or an event (kept sorted by time).
    void AddCurve(AnimationCurveBinding binding);
    void AddEvent(AnimationEvent animationEvent);

    /// The time inside the clip, in [0, length], at `time` seconds since the clip started (any non-negative value).
    float LocalTime(float time) const;

    /// Calls `visit(event)` for every event that the clip's play from `from` to `to` seconds since its start passes
    /// (to >= from), in the order they are passed: once per pass of a looping clip, never after the end of one
    /// that doesn't loop. An event exactly at `from` counts only when `includeFrom` (the first step of a play).
    template <class Visit>
    void VisitEvents(float from, float to, bool includeFrom, Visit&& visit) const;

    /// Parses a property name such as "localPosition.x"; false when there is no such property.
    static bool ParseProperty(std::string_view text, AnimatedProperty& property);
    /// Parses a component field's name: "_intensity" is a float field, "_tint.r" (also g, b, a) a colour channel.
    static void ParseComponentProperty(std::string_view text, AnimatedProperty& property, std::string& field);

private:
    /// Passes over the whole clip that one step may report events for; a longer step skips the rest.
    static constexpr int MaxEventPassesPerStep = 64;

    std::string _name;
    float _length;
    AnimationWrapMode _wrapMode;
    std::vector<AnimationCurveBinding> _curves;
    std::vector<AnimationEvent> _events;
};

template <class Visit>
void AnimationClip::VisitEvents(float from, float to, bool includeFrom, Visit&& visit) const {
    if (_events.empty() || to < from) {
        return;
    }
    if (!IsLooping() || _length <= 0.0f) {
        const float end = _length <= 0.0f ? 0.0f : _length;
        for (const AnimationEvent& event : _events) {
            const bool after = includeFrom ? event.time >= from : event.time > from;
            if (after && event.time <= to && event.time <= end) {
                visit(event);
            }
        }
        return;
    }
    const int firstPass = static_cast<int>(from / _length);
    const int lastPass = std::min(static_cast<int>(to / _length), firstPass + MaxEventPassesPerStep);
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        const float passStart = static_cast<float>(pass) * _length;
        const float low = std::max(from, passStart) - passStart;
        const float high = std::min(to, passStart + _length) - passStart;
        const bool lowIncluded = includeFrom || pass > firstPass;
        const bool backwards = _wrapMode == AnimationWrapMode::PingPong && pass % 2 == 1;
        const auto passes = [&](const AnimationEvent& event) {
            const float at = backwards ? _length - event.time : event.time;
            return (lowIncluded ? at >= low : at > low) && at <= high;
        };
        if (backwards) {
            for (auto it = _events.rbegin(); it != _events.rend(); ++it) {
                if (passes(*it)) {
                    visit(*it);
                }
            }
        } else {
            for (const AnimationEvent& event : _events) {
                if (passes(event)) {
                    visit(event);
                }
            }
        }
    }
}

} // namespace engine
