/*
 * Checks ParseDriveCommand, which turns one line of text into an error string and a variant of
 * command types. An empty error marks success, and std::get throws if the line produced a
 * different alternative, so each read also checks the command's kind.
 */
#include <gtest/gtest.h>

#include "tools/drive/DriveCommand.h"

namespace nookwise::drive {
namespace {

TEST(DriveCommand, ReadsTheProtocolsCommands) {
    const auto step = ParseDriveCommand("step 30 draw\n");
    ASSERT_EQ(step.error, "");
    EXPECT_EQ(std::get<StepCommand>(step.command).frames, 30);
    EXPECT_TRUE(std::get<StepCommand>(step.command).draw);

    const auto down = ParseDriveCommand("down 1 270.5 480");
    ASSERT_EQ(down.error, "");
    const auto& finger = std::get<FingerCommand>(down.command);
    EXPECT_EQ(finger.finger, 1);
    EXPECT_FLOAT_EQ(finger.x, 270.5f);
    EXPECT_FLOAT_EQ(finger.y, 480.0f);

    EXPECT_EQ(std::get<FingerCommand>(ParseDriveCommand("up 2").command).action, FingerAction::Up);
    EXPECT_FALSE(std::get<KeyCommand>(ParseDriveCommand("key escape up").command).down);
    // The two spaces must survive: the text is the rest of the line, not words split and joined
    // again.
    EXPECT_EQ(std::get<TextCommand>(ParseDriveCommand("text hello  world").command).text, "hello  world");
    EXPECT_EQ(std::get<FindCommand>(ParseDriveCommand("find Stuff").command).type, "Stuff");
    EXPECT_EQ(std::get<PlayCommand>(ParseDriveCommand("play level").command).goal, "level");
    EXPECT_EQ(std::get<SimpleCommand>(ParseDriveCommand("stats").command), SimpleCommand::Stats);
}

TEST(DriveCommand, RefusesMalformedLines) {
    // Each line breaks one rule: a missing, extra or unknown word, a frame count below 1, or a bad
    // number. "step 1e3" must not pass as 1 with leftovers, and finger 3 is refused although 2 is
    // accepted above.
    const char* lines[] = {
        "",           "step",         "step 0", "step -3", "step 10 paint", "step 1e3", "down 3 1 1",    "down 0 1",
        "move 0 x 1", "down 0 nan 1", "up",     "key d",   "key d left",    "find",     "play anywhere", "stats now",
        "jump",
    };
    for (const char* line : lines) {
        EXPECT_NE(ParseDriveCommand(line).error, "") << '"' << line << '"';
    }
}

} // namespace
} // namespace nookwise::drive
