/*
 * Shapes a pass's linear fraction into an eased one, and converts curves to and from their names
 * and numbers. Evaluate clamps the input, replaces Unset and hands over to one helper per curve
 * family, so the helpers may assume a fraction from 0 to 1. The name lookups and the enum
 * description share one table indexed by the curve's number. Nothing here keeps mutable state.
 */
#include "engine/tween/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float HalfPi = Pi / 2.0f;
// The classic overshoot of the back curves (10% past the end) and its in-out form.
constexpr float BackOvershoot = 1.70158f;
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;
// One elastic oscillation lasts 0.3 of the tween (0.45 for in-out, which spans two halves).
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticPeriodInOut = 0.45f;
constexpr float ExpoBase = 2.0f;
constexpr float ExpoScale = 10.0f;

// Entry i must name the curve numbered i. With the size written out, a missing string would still
// compile and leave an empty name at the end.
constexpr std::array<std::string_view, 32> Names = {
    "Unset",      "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",
    "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",
    "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",
    "OutElastic", "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
};

// Four parabolas of equal steepness, each moved to its own centre and lifted so that neighbours
// meet at 1: at t = 2 / 2.75 the second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float Strength = 7.5625f;
    constexpr float Width = 2.75f;
    if (t < 1.0f / Width) {
        return Strength * t * t;
    }
    if (t < 2.0f / Width) {
        t -= 1.5f / Width;
        return Strength * t * t + 0.75f;
    }
    if (t < 2.5f / Width) {
        t -= 2.25f / Width;
        return Strength * t * t + 0.9375f;
    }
    t -= 2.625f / Width;
    return Strength * t * t + 0.984375f;
}

float InPower(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) {
        result *= t;
    }
    return result;
}

float OutPower(float t, int power) {
    return 1.0f - InPower(1.0f - t, power);
}

float InOutPower(float t, int power) {
    return t < 0.5f ? InPower(2.0f * t, power) / 2.0f : 1.0f - InPower(2.0f - 2.0f * t, power) / 2.0f;
}

float Elastic(float t, bool in) {
    // The exponential factor is still 2^-10, about 0.001, at its far end, so the formula alone
    // would miss 0 or 1 slightly; the ends are returned exactly.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // A quarter period puts the sine at -1 where its factor is 1, so Out starts at 1 * -1 + 1 = 0
    // and In ends at 1.
    const float shift = ElasticPeriod / 4.0f;
    if (in) {
        const float u = t - 1.0f;
        return -std::pow(ExpoBase, ExpoScale * u) * std::sin((u - shift) * 2.0f * Pi / ElasticPeriod);
    }
    return std::pow(ExpoBase, -ExpoScale * t) * std::sin((t - shift) * 2.0f * Pi / ElasticPeriod) + 1.0f;
}

float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float shift = ElasticPeriodInOut / 4.0f;
    // u runs from -1 to 1. Both halves meet at u = 0, where the wave is -1: -0.5 * -1 = 0.5 and
    // 0.5 * -1 + 1 = 0.5.
    const float u = 2.0f * t - 1.0f;
    const float wave = std::sin((u - shift) * 2.0f * Pi / ElasticPeriodInOut);
    if (u < 0.0f) {
        return -0.5f * std::pow(ExpoBase, ExpoScale * u) * wave;
    }
    return 0.5f * std::pow(ExpoBase, -ExpoScale * u) * wave + 1.0f;
}

float Expo(float t, Ease ease) {
    // The ends are pinned here too: InExpo would otherwise start at 2^-10 instead of 0.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    switch (ease) {
    case Ease::InExpo:
        return std::pow(ExpoBase, ExpoScale * (t - 1.0f));
    case Ease::OutExpo:
        return 1.0f - std::pow(ExpoBase, -ExpoScale * t);
    default:
        return t < 0.5f ? std::pow(ExpoBase, ExpoScale * (2.0f * t - 1.0f)) / 2.0f
                        : (2.0f - std::pow(ExpoBase, -ExpoScale * (2.0f * t - 1.0f))) / 2.0f;
    }
}

// Needs the clamped t: outside 0 to 1 a square root here would get a negative number and yield
// NaN.
float Circ(float t, Ease ease) {
    switch (ease) {
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    default:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
    }
}

float Back(float t, Ease ease) {
    switch (ease) {
    case Ease::InBack:
        // Negative while t is below 1.70158 / 2.70158, about 0.63: t = 0.5 gives 0.25 * (1.35079 -
        // 1.70158), about -0.088.
        return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((BackOvershoot + 1.0f) * u + BackOvershoot) + 1.0f;
    }
    default: {
        const float s = BackOvershootInOut;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return u * u * ((s + 1.0f) * u - s) / 2.0f;
        }
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
    }
    }
}

float Bounce(float t, Ease ease) {
    switch (ease) {
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    default:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
}

float Sine(float t, Ease ease) {
    switch (ease) {
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    default:
        return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    }
}

// Quad to Quint share one form; their number tells the power and the variant.
float Polynomial(float t, Ease ease) {
    // Relies on the enum listing In, Out, InOut for each power in turn: InOutCubic is 10, so
    // offset 5 gives power 2 + 5 / 3 = 3 and remainder 2, the InOut form.
    const int offset = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const int power = 2 + offset / 3;
    switch (offset % 3) {
    case 0:
        return InPower(t, power);
    case 1:
        return OutPower(t, power);
    default:
        return InOutPower(t, power);
    }
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Must come before the tests below, or Unset would reach the final default and run linear.
    // Sequences swap Unset for Linear before they call.
    if (ease == Ease::Unset) {
        ease = Default;
    }
    if (ease >= Ease::InQuad && ease <= Ease::InOutQuint) {
        return Polynomial(t, ease);
    }
    switch (ease) {
    case Ease::InSine:
    case Ease::OutSine:
    case Ease::InOutSine:
        return Sine(t, ease);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
        return Expo(t, ease);
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc:
        return Circ(t, ease);
    case Ease::InElastic:
        return Elastic(t, true);
    case Ease::OutElastic:
        return Elastic(t, false);
    case Ease::InOutElastic:
        return InOutElastic(t);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
        return Back(t, ease);
    case Ease::InBounce:
    case Ease::OutBounce:
    case Ease::InOutBounce:
        return Bounce(t, ease);
    // Linear ends up here, and so does a number outside the list.
    default:
        return t;
    }
}

std::string_view Easing::Name(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return index < Names.size() ? Names[index] : std::string_view();
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

// The range is checked before the cast, since Ease has eight bits: 256 would wrap to 0 and pass
// for Unset.
std::optional<Ease> Easing::FromNumber(int number) {
    if (number < 0 || number >= static_cast<int>(Names.size())) {
        return std::nullopt;
    }
    return static_cast<Ease>(number);
}

void DescribeEnum(EnumBuilder<Ease>& type) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        type.Value(std::string(Names[i]), static_cast<Ease>(i));
    }
}

} // namespace engine
