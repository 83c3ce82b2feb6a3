/*
 * Opens the settings screen in its two modes and checks which buttons appear, how it holds game
 * time, and that its switches reach the save record. Pause mode stops time and brings it back once
 * the screen has closed; Settings mode leaves time running. No output callback is passed, so the
 * tests read the global time scale and the save instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/screens/ScreensFixture.h"
#include "ui/controls/QuillToggle.h"
#include "ui/screens/UIScreenLayout.h"

namespace stowly {
namespace {

using Mode = SettingsScreen::Mode;

class SettingsScreenTest : public testing::ScreensTest {
protected:
    SettingsScreen& Open(Mode mode) {
        auto input = std::make_shared<SettingsScreen::Input>();
        input->Mode = mode;
        SettingsScreen::Show(input);
        SettingsScreen* screen = OpenScreen<SettingsScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Reads the object's own active flag, whatever the state of its parents.
    static bool Shown(SettingsScreen& screen, const char* path) {
        return screen.GetSceneObject().Find(path)->ActiveSelf();
    }
};

TEST_F(SettingsScreenTest, PauseHoldsTimeUntilTheClosingAnimationEndsAndRestoresThePreviousScale) {
    // A scale other than 1 shows that closing restores the earlier value and not a fixed default.
    engine::Time::SetTimeScale(0.5f);
    SettingsScreen& screen = Open(Mode::Pause);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Shown(screen, "Panel/Face/RestartButton"));
    EXPECT_FALSE(Shown(screen, "Panel/Face/PolicyButton"));
    Seconds(0.5);
    screen.OnCloseButtonClicked();
    Frame();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "still closing";
    // The scale is 0 all this while, so the closing animation cannot depend on scaled time.
    Seconds(0.5);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_EQ(quillora::ui::UIScreenLayout::FindScreen<SettingsScreen>(), nullptr);
}

TEST_F(SettingsScreenTest, OnTheMapsThereIsNoRestartNorHomeAndTheSwitchesWriteTheSave) {
    SettingsScreen& screen = Open(Mode::Settings);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Shown(screen, "Panel/Face/RestartButton"));
    EXPECT_FALSE(Shown(screen, "Panel/Face/HomeButton"));
    EXPECT_TRUE(Shown(screen, "Panel/Face/PolicyButton"));
    // Setting up the toggles must not be mistaken for the player switching them.
    EXPECT_FALSE(GameSaveData::Instance()->MuteMusic()) << "opening changes nothing";
    auto* music = screen.GetSceneObject().Find("Panel/Face/Music/Toggle")->GetComponent<quillora::ui::QuillToggle>();
    music->SetIsOn(false);
    // The switch and the saved flag are opposites: off means muted.
    EXPECT_TRUE(GameSaveData::Instance()->MuteMusic());
    screen.OnHapticToggleChanged(false);
    EXPECT_FALSE(GameSaveData::Instance()->IsHapticEnabled());
}

TEST_F(SettingsScreenTest, DrawsInTheGamesLook) {
    OpenWindow();
    Open(Mode::Pause);
    // The screen has a second to finish opening even though pause holds the time scale at 0.
    Seconds(1.0);
    EXPECT_TRUE(std::filesystem::exists(Shot("settings-screen")));
}

} // namespace
} // namespace stowly
