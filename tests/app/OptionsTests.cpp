/*
 * Checks how ParseOptions turns an argument list into options or an error text, for the game and
 * for the driver. An empty error means the list was accepted, so the tests that read values assert
 * that first.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace nookwise {
namespace {

TEST(Options, ReadsEveryGameOption) {
    // Covers both ways to give a value: as the next argument, or after an equals sign in the same
    // one.
    const ParsedOptions parsed = ParseOptions(Program::Game, {"--data-dir", "/tmp/x", "--size=600x1000", "--dev"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.dataDir, "/tmp/x");
    EXPECT_EQ(parsed.options.width, 600);
    EXPECT_EQ(parsed.options.height, 1000);
    EXPECT_TRUE(parsed.options.development);
}

TEST(Options, ReadsTheDriversOwnOptions) {
    const ParsedOptions parsed =
        ParseOptions(Program::Driver, {"--data-dir", "d", "--seed", "42", "--level", "lvl2", "--size", "540x1260"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.seed, 42u);
    EXPECT_EQ(parsed.options.level, "lvl2");
    EXPECT_EQ(parsed.options.height, 1260);
}

TEST(Options, RefusesWhatItDoesNotUnderstand) {
    struct Case {
        Program program;
        std::vector<std::string> arguments;
    };
    // The four size rows lack a height, have a zero width, carry a third number and have a
    // negative width. The seed 99999999999 lies above 4294967295, the largest 32-bit unsigned
    // number.
    const Case cases[] = {
        {Program::Game, {"--bogus"}},
        {Program::Game, {"stray"}},
        {Program::Game, {"--size", "540"}},
        {Program::Game, {"--size", "0x960"}},
        {Program::Game, {"--size", "540x960x2"}},
        {Program::Game, {"--size", "-540x960"}},
        {Program::Game, {"--data-dir"}},
        {Program::Game, {"--seed", "1"}},   // the game has no seed option
        {Program::Driver, {"--seed", "1"}}, // the driver needs a data folder
        {Program::Driver, {"--data-dir", "d", "--seed", "99999999999"}},
        {Program::Driver, {"--data-dir", "d", "--seed", "1.5"}},
    };
    for (const Case& c : cases) {
        EXPECT_NE(ParseOptions(c.program, c.arguments).error, "") << c.arguments.front();
    }
}

TEST(Options, HelpAndVersionNeedNothingElse) {
    // The driver otherwise refuses to run without a data folder.
    EXPECT_TRUE(ParseOptions(Program::Driver, {"--help"}).options.showHelp);
    EXPECT_EQ(ParseOptions(Program::Driver, {"--version"}).error, "");
    EXPECT_NE(Usage(Program::Game).find("--data-dir"), std::string::npos);
}

} // namespace
} // namespace nookwise
