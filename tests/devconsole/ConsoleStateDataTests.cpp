/*
 * Checks how console settings are laid out in the key-value store, by writing through one side and
 * reading through the other. Each test gets its own database file, so no key survives from one
 * test to the next.
 */
#include <gtest/gtest.h>

#include "devconsole/ConsoleStateData.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"

namespace vantor::devconsole {
namespace {

class ConsoleStateDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::KeyValueStore::Install(engine::KeyValueStore::Open(_temp / "prefs.db")); }

    engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }

    engine::testing::TemporaryFolder _temp;
};

TEST_F(ConsoleStateDataTest, BoolsAreIntegersUnderThePrefixAndMissingOnesReadTheDefault) {
    EXPECT_TRUE(ConsoleStateData::GetBool("FpsMeter.OverlayVisible", true));
    // The defaults passed from here on are the opposite of the expected result, so a lost key
    // can't pass for a stored value; likewise -1 tells a missing integer from a stored 0.
    ConsoleStateData::SetBool("FpsMeter.OverlayVisible", false);
    EXPECT_EQ(Store().GetInt("Vantor.DevConsole.FpsMeter.OverlayVisible", -1), 0);
    EXPECT_FALSE(ConsoleStateData::GetBool("FpsMeter.OverlayVisible", true));
    // A stored 7 reads as true, so the reader must not compare with 1.
    Store().SetInt("Vantor.DevConsole.FpsMeter.OverlayVisible", 7);
    EXPECT_TRUE(ConsoleStateData::GetBool("FpsMeter.OverlayVisible", false));
}

TEST_F(ConsoleStateDataTest, AVectorNeedsBothComponentsAndNoValueDeletesThem) {
    ConsoleStateData::SetVector2("OverlayButtonTrigger.Position", engine::Vector2{-100.5f, 80.0f});
    EXPECT_EQ(Store().GetFloat("Vantor.DevConsole.OverlayButtonTrigger.Position.x"), -100.5f);
    ASSERT_TRUE(ConsoleStateData::GetVector2("OverlayButtonTrigger.Position"));
    EXPECT_EQ(ConsoleStateData::GetVector2("OverlayButtonTrigger.Position")->y, 80.0f);

    // With x still stored as -100.5, losing y voids the pair: the read with a default gives 3, not
    // a mix of both.
    Store().Delete("Vantor.DevConsole.OverlayButtonTrigger.Position.y");
    EXPECT_FALSE(ConsoleStateData::GetVector2("OverlayButtonTrigger.Position"));
    EXPECT_EQ(ConsoleStateData::GetVector2("OverlayButtonTrigger.Position", {3, 4}).x, 3.0f);

    ConsoleStateData::SetVector2("OverlayButtonTrigger.Position", std::nullopt);
    EXPECT_FALSE(Store().Has("Vantor.DevConsole.OverlayButtonTrigger.Position.x"));
    EXPECT_FALSE(ConsoleStateData::GetVector2("OverlayButtonTrigger.Position"));
}

} // namespace
} // namespace vantor::devconsole
