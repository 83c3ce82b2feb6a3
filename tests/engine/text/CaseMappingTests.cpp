/*
 * Runs a table of strings through CaseMapping and checks each result against the spelling the
 * given language expects, with failures naming the input and language.
 */
#include <gtest/gtest.h>

#include "engine/text/CaseMapping.h"

namespace engine {
namespace {

TEST(CaseMapping, FollowsTheLanguagesRules) {
    struct Case {
        const char* text;
        const char* language;
        bool upper;
        const char* expected;
    };
    // The same word upper-cases differently under tr and en, a word-final Σ lower-cases to ς, and
    // an unusable language tag still maps the letter while the stray byte becomes U+FFFD.
    const Case cases[] = {
        {"istanbul", "tr", true, "İSTANBUL"},
        {"istanbul", "en", true, "ISTANBUL"},
        {"Straße", "de", true, "STRASSE"},
        {"ΟΔΟΣ", "el", false, "οδος"},
        {"ΟΔΟΣ ", "", false, "οδος "},
        {"ПЕРЕЕЗД", "ru", false, "переезд"},
        {"DİYARBAKIR", "tr", false, "diyarbakır"},
        {"", "fr", true, ""},
        {"a\xFF", "not a language!", true, "A\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        const std::string mapped =
            c.upper ? CaseMapping::ToUpper(c.text, c.language) : CaseMapping::ToLower(c.text, c.language);
        EXPECT_EQ(mapped, c.expected) << c.text << " in " << c.language;
    }
}

} // namespace
} // namespace engine
