/*
 * Looks up named colours as sRGB and linear values and checks them against known numbers, the sRGB
 * curve and each other. The step test walks the palette's own list of base names, so a newly
 * listed colour is tested without an edit here. Bad names must be refused alike by the query and
 * by the throwing lookup.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/render/geometry/Palette.h"

namespace engine {
namespace {

// HSL saturation. Equal channels return early because black and white would otherwise give 0 / 0.
// For oak, hi is 217/255 and lo 102/255, so l is about 0.625 and the result about 0.60.
float Saturation(const Color& c) {
    const float hi = std::max({c.r, c.g, c.b});
    const float lo = std::min({c.r, c.g, c.b});
    const float l = (hi + lo) * 0.5f;
    return hi == lo ? 0.0f : (hi - lo) / (1.0f - std::fabs(2.0f * l - 1.0f));
}

TEST(Palette, BaseColoursAreTheDesignsValues) {
    const Color oak = Palette::Srgb("oak");
    EXPECT_NEAR(oak.r * 255.0f, 0xD9, 1e-3f);
    EXPECT_NEAR(oak.g * 255.0f, 0xA0, 1e-3f);
    EXPECT_NEAR(oak.b * 255.0f, 0x66, 1e-3f);
    EXPECT_EQ(Palette::Srgb("ink"), Color(0x34 / 255.0f, 0x3A / 255.0f, 0x4A / 255.0f));
    EXPECT_EQ(Palette::BaseNames().front(), "cream");
    EXPECT_GE(Palette::BaseNames().size(), 14u);
}

TEST(Palette, LinearColoursUndoTheSrgbCurve) {
    const Color linear = Palette::Linear("sky");
    const Color encoded = Palette::Srgb("sky");
    EXPECT_LT(linear.g, encoded.g); // mid tones are darker in linear light
    EXPECT_NEAR(Palette::LinearToSrgb(linear.g), encoded.g, 1e-5f);
    EXPECT_NEAR(Palette::SrgbToLinear(0.5f), 0.2140f, 1e-4f);
    EXPECT_EQ(Palette::SrgbToLinear(0.0f), 0.0f);
    EXPECT_NEAR(Palette::SrgbToLinear(1.0f), 1.0f, 1e-6f);
}

TEST(Palette, StepsAreOrderedByLuminanceAndDarkStepsKeepTheirColour) {
    for (std::string_view base : Palette::BaseNames()) {
        const std::string name(base);
        // Below any real luminance, so the first step passes even at zero.
        float previous = -1.0f;
        for (const char* step : {"-2", "-1", "", "+1", "+2"}) {
            const float luminance = Palette::Luminance(Palette::Linear(name + step));
            EXPECT_GT(luminance, previous) << name << step;
            previous = luminance;
        }
        EXPECT_GE(Saturation(Palette::Srgb(name + "-2")), Saturation(Palette::Srgb(name)) - 1e-5f) << name;
    }
}

TEST(Palette, UnknownNamesFailNamingTheName) {
    // One malformation each: unknown base, step past 2, zero step, sign without digit, trailing
    // letter, wrong case, empty, step without base.
    for (const char* name : {"mauve", "oak+3", "oak-0", "oak+", "oak+1x", "Oak", "", "+1"}) {
        EXPECT_FALSE(Palette::Contains(name)) << name;
        try {
            Palette::Srgb(name);
            ADD_FAILURE() << name << " was accepted";
        } catch (const UnknownColorError& error) {
            EXPECT_EQ(error.Name(), name);
            EXPECT_NE(std::string(error.what()).find(std::string("'") + name + "'"), std::string::npos);
        }
    }
}

} // namespace
} // namespace engine
