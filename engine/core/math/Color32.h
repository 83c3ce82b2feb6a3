#pragma once

#include <cstdint>

#include "engine/core/math/Color.h"
#include "engine/core/math/MathUtils.h"

namespace engine {

/// A colour as four bytes, the layout of vertex colours and pixels; no conversion of encoding happens here.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    /// Each channel clamped to [0, 1], scaled to 255 and rounded (halves to even).
    explicit Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr bool operator==(const Color32&) const = default;

    /// Each byte over 255.
    constexpr Color ToColor() const {
        constexpr float ByteMax = 255.0f;
        return {r / ByteMax, g / ByteMax, b / ByteMax, a / ByteMax};
    }

    /// Per channel, `t` clamped to [0, 1], rounded halves to even.
    static Color32 Lerp(const Color32& from, const Color32& to, float t) {
        t = Clamp01(t);
        auto channel = [t](std::uint8_t x, std::uint8_t y) {
            return static_cast<std::uint8_t>(RoundToInt(LerpUnclamped(x, y, t)));
        };
        return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
    }

private:
    static std::uint8_t ToByte(float channel) {
        constexpr float ByteMax = 255.0f;
        return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * ByteMax));
    }
};

} // namespace engine
