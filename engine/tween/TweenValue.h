/*
 * Flattens a value into one to four floats and builds it back, so that the rest of the tween code
 * can work on float arrays without knowing the type. Some types have their own specialisation;
 * other structs are picked by their field names through the concepts. Tweens::To stores the end
 * value and the getter's results with Write and feeds the setter through Read, so both must use
 * the same float order.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

/// How a tweened type is read into and out of up to four floats. Floats, `Vector3`, `Quaternion`, and any plain
/// struct with fields x, y (two components), x, y, z, w or r, g, b, a (four) are supported.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static constexpr int Components = 1;
    static void Write(float value, float* out) { out[0] = value; }
    static float Read(const float* in) { return in[0]; }
};

template <>
struct TweenValue<Vector3> {
    static constexpr int Components = 3;
    static void Write(const Vector3& value, float* out) {
        out[0] = value.x;
        out[1] = value.y;
        out[2] = value.z;
    }
    static Vector3 Read(const float* in) { return {in[0], in[1], in[2]}; }
};

template <>
struct TweenValue<Quaternion> {
    static constexpr int Components = 4;
    static void Write(const Quaternion& value, float* out) {
        out[0] = value.x;
        out[1] = value.y;
        out[2] = value.z;
        out[3] = value.w;
    }
    static Quaternion Read(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

// Refusing a z field keeps four-component structs out, which would otherwise match TweenXYZW as
// well and make the choice ambiguous. A struct with x, y and z but no w matches neither, so it
// needs its own specialisation, as Vector3 has.
template <class T>
concept TweenXY = requires(T value) {
    { value.x } -> std::convertible_to<float>;
    { value.y } -> std::convertible_to<float>;
} && !requires(T value) { value.z; };

template <class T>
concept TweenXYZW = requires(T value) {
    { value.x } -> std::convertible_to<float>;
    { value.w } -> std::convertible_to<float>;
    value.z;
} && !std::is_same_v<T, Quaternion>;

template <class T>
concept TweenRGBA = requires(T value) {
    { value.r } -> std::convertible_to<float>;
    { value.a } -> std::convertible_to<float>;
    value.g;
    value.b;
};

template <TweenXY T>
struct TweenValue<T> {
    static constexpr int Components = 2;
    static void Write(const T& value, float* out) {
        out[0] = value.x;
        out[1] = value.y;
    }
    static T Read(const float* in) {
        // T must be default-constructible, and fields other than x and y keep their default. An
        // integer field passes the concept too, but truncates here: 2.9 becomes 2.
        T value{};
        value.x = in[0];
        value.y = in[1];
        return value;
    }
};

template <TweenXYZW T>
struct TweenValue<T> {
    static constexpr int Components = 4;
    static void Write(const T& value, float* out) {
        out[0] = value.x;
        out[1] = value.y;
        out[2] = value.z;
        out[3] = value.w;
    }
    static T Read(const float* in) {
        T value{};
        value.x = in[0];
        value.y = in[1];
        value.z = in[2];
        value.w = in[3];
        return value;
    }
};

template <TweenRGBA T>
struct TweenValue<T> {
    static constexpr int Components = 4;
    static void Write(const T& value, float* out) {
        out[0] = value.r;
        out[1] = value.g;
        out[2] = value.b;
        out[3] = value.a;
    }
    static T Read(const float* in) {
        T value{};
        value.r = in[0];
        value.g = in[1];
        value.b = in[2];
        value.a = in[3];
        return value;
    }
};

/// Types that a tween can animate.
template <class T>
concept Tweenable = requires(const T& value, float* out, const float* in) {
    { TweenValue<T>::Components } -> std::convertible_to<int>;
    // A type without a specialisation leaves TweenValue<T> incomplete, so the concept is simply
    // false and Tweens::To rejects the call at its signature.
    TweenValue<T>::Write(value, out);
    { TweenValue<T>::Read(in) } -> std::same_as<T>;
};

} // namespace engine
