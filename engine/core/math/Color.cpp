/*
 * Converts colours between sRGB encoding and linear light, and between RGB and HSV. The transfer
 * functions work on single channels, and `ToLinear` and `ToSrgb` apply them to red, green and blue
 * while passing alpha through.
 */
#include "engine/core/math/Color.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"

namespace engine {

namespace {

// The piecewise sRGB transfer curve.
constexpr float SrgbLinearLimit = 0.04045f;
constexpr float LinearLimit = 0.0031308f;
constexpr float SrgbSlope = 12.92f;
constexpr float SrgbOffset = 0.055f;
constexpr float SrgbGamma = 2.4f;
constexpr float HueSectors = 6.0f;

} // namespace

float Color::SrgbToLinear(float value) {
    // Near black the curve is a straight line, which also keeps negative values away from `pow`,
    // where a fractional exponent would give NaN. An input of 0.5 takes the power branch and gives
    // about 0.214.
    if (value <= SrgbLinearLimit) {
        return value / SrgbSlope;
    }
    return std::pow((value + SrgbOffset) / (1.0f + SrgbOffset), SrgbGamma);
}

float Color::LinearToSrgb(float value) {
    if (value <= LinearLimit) {
        return value * SrgbSlope;
    }
    return (1.0f + SrgbOffset) * std::pow(value, 1.0f / SrgbGamma) - SrgbOffset;
}

Color Color::ToLinear() const {
    return {SrgbToLinear(r), SrgbToLinear(g), SrgbToLinear(b), a};
}

Color Color::ToSrgb() const {
    return {LinearToSrgb(r), LinearToSrgb(g), LinearToSrgb(b), a};
}

Color Color::HsvToRgb(float hue, float saturation, float value) {
    const float h = Repeat(hue, 1.0f) * HueSectors;
    // The remainder folds a sector of 6 back to 0, should the wrapped hue round up to 1.
    const int sector = static_cast<int>(std::floor(h)) % static_cast<int>(HueSectors);
    const float f = h - std::floor(h);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    // In each sector one channel holds `value`, one holds `p`, and the third ramps by `f`. Hue 0.5
    // at full saturation and value is sector 3 with `f` 0, giving (0, 1, 1).
    switch (sector) {
    case 0:
        return {value, t, p};
    case 1:
        return {q, value, p};
    case 2:
        return {p, value, t};
    case 3:
        return {p, q, value};
    case 4:
        return {t, p, value};
    default:
        return {value, p, q};
    }
}

void Color::RgbToHsv(const Color& color, float& hue, float& saturation, float& value) {
    const float max = color.MaxColorComponent();
    const float min = std::fmin(color.r, std::fmin(color.g, color.b));
    const float range = max - min;
    value = max;
    saturation = max > 0.0f ? range / max : 0.0f;
    if (range <= 0.0f) {
        hue = 0.0f;
        return;
    }
    float sectors = 0.0f;
    if (max == color.r) {
        sectors = (color.g - color.b) / range;
    } else if (max == color.g) {
        sectors = 2.0f + (color.b - color.r) / range;
    } else {
        sectors = 4.0f + (color.r - color.g) / range;
    }
    // Red with more blue than green gives a negative sector: (1, 0, 0.5) yields -0.5, which wraps
    // to about 0.917.
    hue = Repeat(sectors / HueSectors, 1.0f);
    if (hue >= 1.0f) {
        hue = 0.0f;
    }
}

void Color::ThrowBadHex(std::string_view text) {
    throw ArgumentOutOfRangeError("Not a colour code: \"" + std::string(text) + "\"");
}

} // namespace engine
