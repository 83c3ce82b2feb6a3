/*
 * Turns a colour name such as "oak" or "oak-2" into a colour with channels from 0 to 1. A lookup
 * splits off the optional step, finds the base in a fixed table, and shifts its lightness in HSL
 * while the channels are still sRGB-encoded. Conversion to linear comes last, on the stepped
 * result. Unknown names and malformed steps fail alike: the membership test returns false, and the
 * colour getters throw. The tables are constant, so calls share no mutable state.
 */
#include "engine/render/geometry/Palette.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    // Packed as 0xRRGGBB; `Lookup` unpacks it and sets alpha to 1.
    std::uint32_t rgb;
};

// A name containing "+" or "-" could never be found, because `Lookup` cuts the name at the first
// such sign.
constexpr std::array<NamedColor, 16> BaseColors{{
    {"cream", 0xFFF4E0},
    {"sand", 0xF2D6A2},
    {"oak", 0xD9A066},
    {"walnut", 0x8A5A44},
    {"coral", 0xF2836B},
    {"rose", 0xF5B5C0},
    {"butter", 0xFFD56B},
    {"mint", 0x9ED9B5},
    {"leaf", 0x5FA877},
    {"sky", 0x8EC9F0},
    {"denim", 0x4F7CAC},
    {"lilac", 0xB9A3E3},
    {"slate", 0x5B6475},
    {"ink", 0x343A4A},
    {"white", 0xFFFDF8},
    {"glass", 0xD4ECF5},
}};

constexpr std::array<std::string_view, BaseColors.size()> BaseNameList = [] {
    std::array<std::string_view, BaseColors.size()> names{};
    for (std::size_t i = 0; i < BaseColors.size(); ++i) {
        names[i] = BaseColors[i].name;
    }
    return names;
}();

constexpr float LighterShare = 0.32f;    // of the way to white per step
constexpr float DarkerFactor = 0.8f;     // lightness kept per darker step
constexpr float DarkerSaturation = 0.1f; // saturation gained per darker step
constexpr float ChannelMax = 255.0f;

struct Hsl {
    float h, s, l;
};

// Hue is a fraction of a turn, from 0 to 1. Greys, black and white return early with zero
// saturation, which also keeps the divisions by `d` and by the lightness term away from zero.
Hsl ToHsl(const Color& c) {
    const float hi = std::max({c.r, c.g, c.b});
    const float lo = std::min({c.r, c.g, c.b});
    const float l = (hi + lo) * 0.5f;
    const float d = hi - lo;
    if (d <= 0.0f) {
        return {0.0f, 0.0f, l};
    }
    const float s = d / (1.0f - std::fabs(2.0f * l - 1.0f));
    float h = 0.0f;
    if (hi == c.r) {
        // Adding 6 before the wrap keeps the hue positive when blue exceeds green: "rose" gives
        // about -0.17, which becomes 5.83.
        h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
    } else if (hi == c.g) {
        h = (c.b - c.r) / d + 2.0f;
    } else {
        h = (c.r - c.g) / d + 4.0f;
    }
    return {h / 6.0f, std::min(s, 1.0f), l};
}

Color FromHsl(const Hsl& hsl) {
    const float c = (1.0f - std::fabs(2.0f * hsl.l - 1.0f)) * hsl.s;
    const float h6 = hsl.h * 6.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(h6, 2.0f) - 1.0f));
    const float m = hsl.l - c * 0.5f;
    const int sector = static_cast<int>(h6) % 6;
    const std::array<std::array<float, 3>, 6> rgb{{{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}}};
    const auto& [r, g, b] = rgb[static_cast<std::size_t>(sector)];
    return {r + m, g + m, b + m, 1.0f};
}

Color StepColor(const Color& base, int step) {
    if (step == 0) {
        return base;
    }
    Hsl hsl = ToHsl(base);
    if (step > 0) {
        // Each step closes 32% of the remaining gap to white, so lightness 0.5 becomes 0.66, then
        // about 0.77, and never passes 1.
        hsl.l += (1.0f - hsl.l) * (1.0f - std::pow(1.0f - LighterShare, static_cast<float>(step)));
    } else if (step < 0) {
        hsl.l *= std::pow(DarkerFactor, static_cast<float>(-step));
        // Lightness compounds but saturation grows linearly: two steps give 0.64 of the lightness
        // and 1.2 times the saturation, capped at 1.
        hsl.s = std::min(1.0f, hsl.s * (1.0f + DarkerSaturation * static_cast<float>(-step)));
    }
    return FromHsl(hsl);
}

std::optional<Color> Lookup(std::string_view name) {
    int step = 0;
    const std::size_t sign = name.find_first_of("+-");
    if (sign != std::string_view::npos) {
        const std::string_view digits = name.substr(sign + 1);
        int magnitude = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
        // Exactly one digit may follow the sign, so "oak+", "oak+0" and "oak+02" are all rejected.
        if (digits.size() != 1 || error != std::errc() || end != digits.data() + digits.size() || magnitude < 1 ||
            magnitude > Palette::MaxStep) {
            return std::nullopt;
        }
        // The sign has to be read before `name` is shortened, since the cut removes it.
        step = name[sign] == '+' ? magnitude : -magnitude;
        name = name.substr(0, sign);
    }
    for (const NamedColor& entry : BaseColors) {
        if (entry.name == name) {
            const Color base{static_cast<float>((entry.rgb >> 16) & 0xFF) / ChannelMax,
                             static_cast<float>((entry.rgb >> 8) & 0xFF) / ChannelMax,
                             static_cast<float>(entry.rgb & 0xFF) / ChannelMax, 1.0f};
            return StepColor(base, step);
        }
    }
    return std::nullopt;
}

} // namespace

// The base class is initialised first, so the message is formatted before `name` is moved from.
UnknownColorError::UnknownColorError(std::string name)
    : ArgumentOutOfRangeError(fmt::format("unknown colour '{}'", name)), _name(std::move(name)) {}

Color Palette::Srgb(std::string_view name) {
    if (std::optional<Color> color = Lookup(name)) {
        return *color;
    }
    throw UnknownColorError(std::string(name));
}

Color Palette::Linear(std::string_view name) {
    const Color c = Srgb(name);
    return {SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b), c.a};
}

bool Palette::Contains(std::string_view name) {
    return Lookup(name).has_value();
}

std::span<const std::string_view> Palette::BaseNames() {
    return BaseNameList;
}

float Palette::SrgbToLinear(float encoded) {
    return encoded <= 0.04045f ? encoded / 12.92f : std::pow((encoded + 0.055f) / 1.055f, 2.4f);
}

// Inverse of `SrgbToLinear`. The straight segment near zero also takes negative input, keeping it
// out of `pow`.
float Palette::LinearToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

// The weights sum to 1, so linear white gives 1. Pass values from `Linear`, not `Srgb`.
float Palette::Luminance(const Color& linear) {
    return 0.2126f * linear.r + 0.7152f * linear.g + 0.0722f * linear.b;
}

} // namespace engine
