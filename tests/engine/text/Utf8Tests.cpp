/*
 * Checks how Utf8 handles text it cannot represent: Sanitize on malformed bytes, and Append on
 * values that are not valid code points.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

TEST(Utf8, IllFormedSequencesBecomeOneReplacementEach) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        std::string input;
        std::string expected;
    };
    // One replacement stands for the longest run that could still have begun a valid sequence. E2
    // 82 is a good start cut short, so it gives one. C0 can never start a sequence, so in C0 AF
    // both bytes count alone and give two; the surrogate's three bytes give three in the same way.
    const Case cases[] = {
        {"plain", "plain"},
        {"\xD0\x96\xE2\x82\xAC\xF0\x9F\x93\xA6", "\xD0\x96\xE2\x82\xAC\xF0\x9F\x93\xA6"}, // Ж € 📦
        {"a\x80z", "a" + r + "z"},                                                        // stray continuation
        {"\xC3", r},                                                                      // truncated at the end
        {"\xE2\x82z", r + "z"},                                                           // truncated mid-text
        {"\xC0\xAF", r + r},                                                              // overlong "/"
        {"\xED\xA0\x80", r + r + r},                                                      // surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},                                              // above U+10FFFF
        {std::string("\0x", 2), std::string("\0x", 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Sanitize(c.input), c.expected);
    }
}

TEST(Utf8, AppendRefusesSurrogatesAndOutOfRangeValues) {
    std::string out;
    Utf8::Append(out, 0xD800);
    Utf8::Append(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

} // namespace
} // namespace engine
