/*
 * Checks colour parsing, the sRGB and HSV conversions, blending, and the step from float channels
 * to bytes. Expected values are either compared exactly, where bytes or simple fractions are
 * involved, or within a small tolerance after a power or division. Hex results are compared as
 * Color32, which also exercises the float-to-byte rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Color32.h"

namespace engine {
namespace {

TEST(Color, HexCodesParseWithOrWithoutAlpha) {
    // The constexpr makes the compiler run the parser, so FromHex has to stay usable in constant
    // expressions.
    constexpr Color cream = Color::FromHex("#FFF4E0");
    EXPECT_EQ(Color32(cream), Color32(0xFF, 0xF4, 0xE0, 0xFF));
    EXPECT_EQ(Color32(Color::FromHex("8a5a4480")), Color32(0x8A, 0x5A, 0x44, 0x80));
    EXPECT_EQ(Color::FromHex("#000000"), Color::Black());
    // After one optional hash there must be exactly six or eight hex digits, so the three-digit
    // short form, odd lengths and a second hash are refused.
    const char* bad[] = {"", "#", "#FFF", "#FFF4E", "#FFF4E0A", "#GGGGGG", "#FFF4E0FF0", "##FFF4E0"};
    for (const char* text : bad) {
        EXPECT_FALSE(Color::TryParseHex(text).has_value()) << text;
    }
    EXPECT_THROW(Color::FromHex("#12"), ArgumentOutOfRangeError);
}

TEST(Color, SrgbAndLinearRoundTrip) {
    EXPECT_EQ(Color::SrgbToLinear(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Color::SrgbToLinear(1.0f), 1.0f);
    EXPECT_NEAR(Color::SrgbToLinear(0.5f), 0.214041f, 1e-5f);
    // Dark values use the straight part of the sRGB curve, a plain division by 12.92, rather than
    // the power.
    EXPECT_NEAR(Color::SrgbToLinear(0.02f), 0.02f / 12.92f, 1e-7f);
    constexpr int Steps = 20;
    for (int step = 0; step <= Steps; ++step) {
        const float v = static_cast<float>(step) / Steps;
        EXPECT_NEAR(Color::LinearToSrgb(Color::SrgbToLinear(v)), v, 1e-5f) << v;
    }
    const Color linear = Color(0.5f, 0.5f, 0.5f, 0.5f).ToLinear();
    EXPECT_EQ(linear.a, 0.5f); // alpha is never converted
    EXPECT_NEAR(linear.ToSrgb().r, 0.5f, 1e-5f);
}

TEST(Color, HsvRoundTripsAndKnownHues) {
    // Hue is a fraction of a turn, so green is 1/3. For (0.5, 0.5, 0.8) the lowest channel is 0.8
    // * (1 - 0.5) = 0.4. Grey has no hue and reads back as 0.
    const struct {
        float h, s, v;
        Color rgb;
    } cases[] = {
        {0.0f, 1.0f, 1.0f, Color::Red()},           {1.0f / 3.0f, 1.0f, 1.0f, Color::Green()},
        {2.0f / 3.0f, 1.0f, 1.0f, Color::Blue()},   {0.5f, 0.5f, 0.8f, {0.4f, 0.8f, 0.8f}},
        {0.0f, 0.0f, 0.25f, {0.25f, 0.25f, 0.25f}},
    };
    for (const auto& c : cases) {
        const Color rgb = Color::HsvToRgb(c.h, c.s, c.v);
        EXPECT_NEAR(rgb.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(rgb.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(rgb.b, c.rgb.b, 1e-5f);
        float h = -1, s = -1, v = -1;
        Color::RgbToHsv(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
    EXPECT_EQ(Color::HsvToRgb(1.0f, 1.0f, 1.0f), Color::Red()); // the hue wraps
}

TEST(Color, BlendsGreyAndBytes) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
    EXPECT_EQ(Color::Lerp(Color::Clear(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(Color::White().Grayscale(), 1.0f, 1e-6f);
    EXPECT_NEAR(Color::Red().Grayscale(), 0.299f, 1e-6f);
    // Channels are clamped before scaling, and 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(Color32(Color(2.0f, -1.0f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
    EXPECT_EQ(Color32(10, 20, 30, 40).ToColor(), Color(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 40 / 255.0f));
    // Halves go to the even byte: 127.5 to 128, 0.5 to 0 and 1.5 to 2.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 1, 3}, 0.5f), Color32(128, 50, 0, 2));
}

} // namespace
} // namespace engine
