#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math/MathUtils.h"
#include "engine/core/math/Vector4.h"

namespace engine {

/// A colour as four floats, usually in [0, 1] (brighter values are allowed for lights). A colour holds whatever
/// encoding it was given: hex codes and picked colours are sRGB-encoded as authored; `ToLinear` gives the values that
/// lighting and blending work with, `ToSrgb` the way back. Alpha is never converted.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    /// Component-wise product (tinting).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

    /// Rec. 601 luma of the colour as it stands.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
    /// From sRGB encoding to linear light, per channel.
    Color ToLinear() const;
    /// From linear light to sRGB encoding, per channel.
    Color ToSrgb() const;
    /// One channel from sRGB encoding to linear light (the piecewise sRGB curve).
    static float SrgbToLinear(float value);
    static float LinearToSrgb(float value);

    /// `t` clamped to [0, 1]; all four channels.
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, Clamp01(t));
    }
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) { return from + (to - from) * t; }

    /// Reads "#RRGGBB" or "#RRGGBBAA" (the '#' optional, hex digits of either case); none for anything else.
    static constexpr std::optional<Color> TryParseHex(std::string_view text);
    /// As `TryParseHex`, for texts known to be valid: a bad text raises `ArgumentOutOfRangeError` (and fails
    /// compilation in a constant expression).
    static constexpr Color FromHex(std::string_view text);

    /// Hue, saturation and value, each in [0, 1], to an opaque colour; the hue wraps.
    static Color HsvToRgb(float hue, float saturation, float value);
    /// Hue in [0, 1), saturation and value of the colour; grey has hue and saturation 0. Alpha is ignored.
    static void RgbToHsv(const Color& color, float& hue, float& saturation, float& value);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    /// Fully transparent black.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

private:
    static constexpr int HexDigit(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    }
    [[noreturn]] static void ThrowBadHex(std::string_view text);
};

constexpr Color operator*(float s, const Color& c) {
    return c * s;
}

constexpr std::optional<Color> Color::TryParseHex(std::string_view text) {
    constexpr float ByteMax = 255.0f;
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[i / 2] = static_cast<float>(high * 16 + low) / ByteMax;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

constexpr Color Color::FromHex(std::string_view text) {
    const std::optional<Color> color = TryParseHex(text);
    if (!color) {
        ThrowBadHex(text);
    }
    return *color;
}

} // namespace engine
