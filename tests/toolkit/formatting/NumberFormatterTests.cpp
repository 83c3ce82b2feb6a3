/*
 * Checks the text that number formatters produce, from letter units and SI prefixes down to the
 * plain conversion of a double. Two tests run a table of value, digit count and expected text
 * through a shared Default() instance, while others build a formatter of their own to change its
 * casing or unit table. The Format test enters one level higher, where a format string decides
 * whether the number is shortened or the argument writes itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "toolkit/formatting/AANotationNumberFormatter.h"
#include "toolkit/formatting/NumberText.h"
#include "toolkit/formatting/SINumberFormatter.h"

namespace quillora {
namespace {

struct Case {
    double value;
    int digits;
    const char* expected;
};

// Shortened values round towards minus infinity, so 1550 with one digit gives 1.5K but -1550 gives
// -1.6K; a magnitude below one is written as 0. 1130 must stay 1.13K although 1.13 has no exact
// binary form. Letter pairs begin with AA at 1e15 and advance with each factor of 1000, so 1e93 is
// 26 steps further and reads BA.
TEST(AANotationNumberFormatterTest, ShortensByThousandsRoundingDown) {
    const Case cases[] = {
        {999, -1, "999"},  {1000, -1, "1K"},      {1550, 1, "1.5K"},    {-1550, 1, "-1.6K"},  {0.5, -1, "0"},
        {-0.99, 2, "0"},   {2.5e15, -1, "2.5AA"}, {1e6, 0, "1M"},       {1e9, -1, "1B"},      {7.25e12, 2, "7.25T"},
        {3e18, -1, "3AB"}, {1e93, -1, "1BA"},     {1130, 2, "1.13K"},   {-1130, 2, "-1.13K"}, {1139, 2, "1.13K"},
        {1999, 0, "1K"},   {12345, 1, "12.3K"},   {999.99, 1, "999.9"},
    };
    const AANotationNumberFormatter& formatter = AANotationNumberFormatter::Default();
    for (const Case& c : cases) {
        EXPECT_EQ(formatter.FormatNumber(c.value, c.digits), c.expected) << c.value << " with " << c.digits;
    }
}

TEST(AANotationNumberFormatterTest, LowerCaseUsesSmallLetters) {
    AANotationNumberFormatter formatter;
    formatter.UpperCase = false;
    EXPECT_EQ(formatter.FormatNumber(2.5e15, -1), "2.5aa");
    EXPECT_EQ(formatter.FormatNumber(1500, -1), "1.5k");
    EXPECT_EQ(formatter.FormatNumber(std::int64_t{4000000}, 0), "4m");
}

TEST(SINumberFormatterTest, PicksTheBestFittingPrefix) {
    const Case cases[] = {
        {999, -1, "999"},  {0, -1, "0"},      {1234, -1, "1.234k"}, {1234567, 1, "1.2M"}, {0.0025, -1, "2.5m"},
        {1e-30, -1, "0y"}, {-2500, 0, "-2k"}, {5e-7, -1, "500n"},   {3.5e24, -1, "3.5Y"}, {1, -1, "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SINumberFormatter::Default().FormatNumber(c.value, c.digits), c.expected) << c.value;
    }
}

TEST(SINumberFormatterTest, TableWithoutFractionUnitsWritesSmallValuesWhole) {
    UnitsTableNumberFormatter formatter({{1e6, "M"}, {1e3, "k"}});
    // No unit in this table is as small as 0.25, so the value is written without one.
    EXPECT_EQ(formatter.FormatNumber(0.25, -1), "0.25");
    EXPECT_EQ(formatter.FormatNumber(2500000.0, 1), "2.5M");
}

TEST(BaseNumberFormatterTest, FormatStringsPickDigitsOrLetTheArgumentFormatItself) {
    const AANotationNumberFormatter& formatter = AANotationNumberFormatter::Default();
    EXPECT_EQ(formatter.Format("N", 1550), "1.5K");
    EXPECT_EQ(formatter.Format("N2", 1234.0), "1.23K");
    // Nx names no digit count and falls back to one digit, as the bare N does.
    EXPECT_EQ(formatter.Format("Nx", 1234.0f), "1.2K");
    EXPECT_EQ(formatter.Format("F2", 1234.5), "1234.50");
    EXPECT_EQ(formatter.Format("D5", -42), "-00042");
    EXPECT_EQ(formatter.Format("", 1234.5), "1234.5");
    EXPECT_EQ(formatter.Format("F2", std::string("text")), "text");
    EXPECT_EQ(formatter.Format("F2", std::monostate{}), "");
    try {
        formatter.Format("N1", std::string("12"));
        // Without this line a call that returns normally would let the test pass.
        FAIL() << "a text was formatted as a number";
    } catch (const engine::NotSupportedError& error) {
        EXPECT_STREQ(error.what(), "The type 'string' is not supported.");
    }
    EXPECT_THROW(formatter.Format("N1", std::monostate{}), engine::ArgumentNullError);
}

TEST(NumberTextTest, DefaultFormIsShortestWithScientificFarOut) {
    EXPECT_EQ(NumberText::General(0.1 + 0.2), "0.30000000000000004");
    // Plain notation holds down to 0.0001 and below 1e15; beyond either end the exponent form
    // takes over.
    EXPECT_EQ(NumberText::General(0.0001), "0.0001");
    EXPECT_EQ(NumberText::General(0.00001), "1E-05");
    EXPECT_EQ(NumberText::General(123456789012345.0), "123456789012345");
    EXPECT_EQ(NumberText::General(1e15), "1E+15");
    EXPECT_EQ(NumberText::General(-2.5e20), "-2.5E+20");
    EXPECT_EQ(NumberText::RoundToEven(2.5, 0), 2.0);
    EXPECT_EQ(NumberText::RoundToEven(3.5, 0), 4.0);
}

} // namespace
} // namespace quillora
