/*
 * Reads animation clips from JSON and maps playing time to a time within the clip. FromJson first
 * parses and checks all curves and events into local lists, because a clip without a stated length
 * takes it from the latest key or event. Only then does it create the clip and hand the entries
 * over through AddCurve and AddEvent. Bad input ends the read with an error that carries the file
 * and the place of the faulty entry.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/AssetJson.h"
#include "engine/core/math/MathUtils.h"

namespace engine {

namespace {

struct PropertyName {
    std::string_view text;
    AnimatedProperty property;
};

// These spellings are part of the file format and are matched exactly, case included. A new
// transform property can be read from a file only once it has a row here.
constexpr std::array PropertyNames{
    PropertyName{"localPosition.x", AnimatedProperty::LocalPositionX},
    PropertyName{"localPosition.y", AnimatedProperty::LocalPositionY},
    PropertyName{"localPosition.z", AnimatedProperty::LocalPositionZ},
    PropertyName{"localEulerAngles.x", AnimatedProperty::LocalEulerAnglesX},
    PropertyName{"localEulerAngles.y", AnimatedProperty::LocalEulerAnglesY},
    PropertyName{"localEulerAngles.z", AnimatedProperty::LocalEulerAnglesZ},
    PropertyName{"localScale.x", AnimatedProperty::LocalScaleX},
    PropertyName{"localScale.y", AnimatedProperty::LocalScaleY},
    PropertyName{"localScale.z", AnimatedProperty::LocalScaleZ},
    PropertyName{"active", AnimatedProperty::Active},
};

struct WrapName {
    std::string_view text;
    AnimationWrapMode mode;
};

constexpr std::array WrapNames{
    WrapName{"once", AnimationWrapMode::Once},
    WrapName{"loop", AnimationWrapMode::Loop},
    WrapName{"pingPong", AnimationWrapMode::PingPong},
    WrapName{"clampForever", AnimationWrapMode::ClampForever},
};

constexpr std::size_t PlainKeySize = 2;
constexpr std::size_t TangentKeySize = 4;

float KeyNumber(const nlohmann::json& value, const std::string& file, const std::string& place) {
    // Integers pass and become floats; strings, booleans and null are refused rather than
    // converted.
    if (!value.is_number()) {
        AssetJson::Throw(file, place, "expected a number.");
    }
    return value.get<float>();
}

/// Keys given as [time, value] get the slopes of the straight lines to their neighbours, so that the curve joins
/// them linearly.
void SetLinearTangents(std::vector<Keyframe>& keys, const std::vector<bool>& explicitTangents) {
    // For keys [0, 0], [1, 2], [3, 2] the middle key gets an in slope of 2 / 1 = 2 and an out
    // slope of 0 / 2 = 0. The first key's in slope and the last key's out slope have no neighbour
    // and keep the Keyframe default.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A key with its own slopes keeps both, yet its time and value still shape the slopes of
        // plain neighbours.
        if (explicitTangents[i]) {
            continue;
        }
        if (i > 0) {
            const float span = keys[i].time - keys[i - 1].time;
            keys[i].inTangent = span > 0.0f ? (keys[i].value - keys[i - 1].value) / span : 0.0f;
        }
        if (i + 1 < keys.size()) {
            const float span = keys[i + 1].time - keys[i].time;
            keys[i].outTangent = span > 0.0f ? (keys[i + 1].value - keys[i].value) / span : 0.0f;
        }
    }
}

AnimationCurve ReadKeys(const nlohmann::json& list, const std::string& file, const std::string& place) {
    std::vector<Keyframe> keys;
    std::vector<bool> explicitTangents;
    float lastTime = 0.0f;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& key = list[i];
        const std::string keyPlace = fmt::format("{}/{}", place, i);
        if (!key.is_array() || (key.size() != PlainKeySize && key.size() != TangentKeySize)) {
            AssetJson::Throw(file, keyPlace, "a key is [time, value] or [time, value, inTangent, outTangent].");
        }
        Keyframe frame;
        frame.time = KeyNumber(key[0], file, keyPlace + "/0");
        frame.value = KeyNumber(key[1], file, keyPlace + "/1");
        // The test on i lets the first key sit at 0, which would otherwise fail against the
        // initial lastTime. Equal times are refused too, so 0, 1, 1 fails at the third key.
        if (frame.time < 0.0f || (i > 0 && frame.time <= lastTime)) {
            AssetJson::Throw(file, keyPlace, "key times must be non-negative and increasing.");
        }
        lastTime = frame.time;
        if (key.size() == TangentKeySize) {
            frame.inTangent = KeyNumber(key[2], file, keyPlace + "/2");
            frame.outTangent = KeyNumber(key[3], file, keyPlace + "/3");
        }
        keys.push_back(frame);
        explicitTangents.push_back(key.size() == TangentKeySize);
    }
    // Must wait until all keys are read, since an out slope needs the key that follows.
    SetLinearTangents(keys, explicitTangents);
    return AnimationCurve(std::span<const Keyframe>(keys));
}

AnimationCurveBinding ReadCurve(const nlohmann::json& node, const std::string& file, const std::string& place) {
    AssetJson fields(node, file, place);
    AnimationCurveBinding binding;
    binding.path = fields.String("path", "");
    binding.component = fields.String("component", "");
    const std::string property = fields.RequiredString("property");
    // A named component allows any field name, since its fields are not known here; without one,
    // the property must be in the fixed table.
    if (!binding.component.empty()) {
        AnimationClip::ParseComponentProperty(property, binding.property, binding.field);
        // Parsing a component property cannot fail by itself, but ".r" leaves an empty field once
        // the channel is cut off.
        if (binding.field.empty()) {
            fields.Fail("property", "names no field.");
        }
    } else if (!AnimationClip::ParseProperty(property, binding.property)) {
        fields.Fail("property", fmt::format("unknown property \"{}\".", property));
    }
    const nlohmann::json* keys = fields.Array("keys");
    // FromJson relies on this when it takes the last key of each curve without checking for an
    // empty list.
    if (keys == nullptr || keys->empty()) {
        fields.Fail("keys", "a curve needs at least one key.");
    }
    binding.curve = ReadKeys(*keys, file, fields.Place("keys"));
    // Comes after the last field is read, as in ReadEvent and FromJson; read any new field above
    // it.
    fields.RejectUnknown();
    return binding;
}

AnimationEvent ReadEvent(const nlohmann::json& node, const std::string& file, const std::string& place) {
    AssetJson fields(node, file, place);
    AnimationEvent event;
    event.time = fields.Number("time", 0.0f);
    if (event.time < 0.0f) {
        fields.Fail("time", "must not be negative.");
    }
    event.functionName = fields.RequiredString("function");
    event.stringParameter = fields.String("string", "");
    event.floatParameter = fields.Number("float", 0.0f);
    event.intParameter = fields.Integer("int", 0);
    fields.RejectUnknown();
    return event;
}

AnimationWrapMode ReadWrapMode(AssetJson& fields) {
    const std::string text = fields.String("wrapMode", "once");
    for (const WrapName& name : WrapNames) {
        if (name.text == text) {
            return name.mode;
        }
    }
    // Nothing is returned after this call, so the function depends on Fail throwing.
    fields.Fail("wrapMode", fmt::format("unknown wrap mode \"{}\".", text));
}

} // namespace

bool AnimationClip::ParseProperty(std::string_view text, AnimatedProperty& property) {
    for (const PropertyName& name : PropertyNames) {
        if (name.text == text) {
            property = name.property;
            return true;
        }
    }
    // The output is left untouched when no name matches.
    return false;
}

void AnimationClip::ParseComponentProperty(std::string_view text, AnimatedProperty& property, std::string& field) {
    constexpr std::string_view channels = "rgba";
    const std::size_t dot = text.rfind('.');
    // Only a single letter of r, g, b or a after the last dot counts as a colour channel. "tint.g"
    // gives field "tint" and the second channel, while "offset.x" and "tint.rgb" stay whole as
    // float fields.
    if (dot != std::string_view::npos && dot + 2 == text.size() &&
        channels.find(text.back()) != std::string_view::npos) {
        // Adds the letter's index to the red member, so the four colour members of
        // AnimatedProperty must stay consecutive in r, g, b, a order.
        property = static_cast<AnimatedProperty>(static_cast<int>(AnimatedProperty::ComponentColorR) +
                                                 static_cast<int>(channels.find(text.back())));
        field = std::string(text.substr(0, dot));
        return;
    }
    property = AnimatedProperty::ComponentFloat;
    field = std::string(text);
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string name,
                                                       const std::string& file) {
    AssetJson fields(json, file, "");
    const std::optional<float> length = fields.OptionalNumber("length");
    if (length && *length < 0.0f) {
        fields.Fail("length", "must not be negative.");
    }
    const AnimationWrapMode wrapMode = ReadWrapMode(fields);
    std::vector<AnimationCurveBinding> curves;
    if (const nlohmann::json* list = fields.Array("curves")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            curves.push_back(ReadCurve((*list)[i], file, fmt::format("{}/{}", fields.Place("curves"), i)));
        }
    }
    std::vector<AnimationEvent> events;
    if (const nlohmann::json* list = fields.Array("events")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            events.push_back(ReadEvent((*list)[i], file, fmt::format("{}/{}", fields.Place("events"), i)));
        }
    }
    fields.RejectUnknown();

    float lastMoment = 0.0f;
    for (const AnimationCurveBinding& curve : curves) {
        // The last key is the latest one because ReadKeys insists on increasing times.
        lastMoment = std::max(lastMoment, curve.curve.Keys().back().time);
    }
    for (const AnimationEvent& event : events) {
        lastMoment = std::max(lastMoment, event.time);
    }
    // With keys up to 1.5 and an event at 2, an omitted length becomes 2. A stated length wins
    // even when keys or events lie beyond it.
    auto clip = std::make_shared<AnimationClip>(std::move(name), length.value_or(lastMoment), wrapMode);
    for (AnimationCurveBinding& curve : curves) {
        clip->AddCurve(std::move(curve));
    }
    for (AnimationEvent& event : events) {
        clip->AddEvent(std::move(event));
    }
    return clip;
}

// Raises a negative length to 0, so code that builds clips directly needs no check of its own.
AnimationClip::AnimationClip(std::string name, float length, AnimationWrapMode wrapMode)
    : _name(std::move(name)), _length(std::max(length, 0.0f)), _wrapMode(wrapMode) {}

void AnimationClip::AddCurve(AnimationCurveBinding binding) {
    _curves.push_back(std::move(binding));
}

void AnimationClip::AddEvent(AnimationEvent animationEvent) {
    // Keeps the events sorted by time, which the binary search itself relies on. An event goes
    // after those with an equal time, so simultaneous events stay in the order they were added.
    const auto at = std::upper_bound(_events.begin(), _events.end(), animationEvent.time,
                                     [](float time, const AnimationEvent& event) { return time < event.time; });
    _events.insert(at, std::move(animationEvent));
}

float AnimationClip::LocalTime(float time) const {
    // A clip without duration has only the moment 0, and wrapping by a length of 0 would have no
    // meaning.
    if (_length <= 0.0f) {
        return 0.0f;
    }
    // For a length of 2 and a time of 2.5, Loop gives 0.5, PingPong gives 1.5 on its way back, and
    // the other two modes hold at 2.
    switch (_wrapMode) {
    case AnimationWrapMode::Loop:
        return Repeat(time, _length);
    case AnimationWrapMode::PingPong:
        return PingPong(time, _length);
    // Both modes yield the same time here, so a caller cannot tell them apart from this result.
    case AnimationWrapMode::Once:
    case AnimationWrapMode::ClampForever:
        break;
    }
    return Clamp(time, 0.0f, _length);
}

} // namespace engine
