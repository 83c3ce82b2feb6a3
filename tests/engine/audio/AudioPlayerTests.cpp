/*
 * Checks playback timing and levels of a single player against game time, with no sound device
 * open. The tests advance the shared engine in frames of 1/60 s, either through the frame loop or
 * through the helpers, and then compare the reported position with the level in the captured
 * output. Clips hold one constant value, so overlapping sounds add up to simple sums.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/FrameLoop.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using namespace testing_audio;

TEST(AudioPlayer, ClipEndsAfterItsLengthOfGameTimeWithoutADevice) {
    ASSERT_FALSE(AudioEngine::Instance().HasDevice());
    AudioPlayer player;
    player.SetClip(ConstantClip(0.1f, 0.5));
    player.Play();
    // The clip lasts 0.5 s, which is 30 frames. After 29 it must still play, and the one frame
    // that follows ends it.
    for (int frame = 0; frame < 29; ++frame) {
        FrameLoop::RunFrame(FrameSeconds, false);
    }
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 29.0 / 60.0, 1e-4);
    FrameLoop::RunFrame(FrameSeconds, false);
    EXPECT_FALSE(player.IsPlaying());
}

TEST(AudioPlayer, OneShotsOverlapAndLeaveTheClipAlone) {
    AudioPlayer player;
    const auto clip = ConstantClip(0.2f, 0.3);
    player.PlayOneShot(clip);
    // The first shot starts 0.1 s before the capture and ends 0.2 s into it; the second ends at
    // 0.3 s. So the capture holds 0.2 + 0.2, then 0.2, then silence.
    RunFor(0.1);
    player.PlayOneShot(clip);
    const auto out = Record(0.4);
    EXPECT_NEAR(LevelAt(out, 0.1), 0.4f, 1e-3f); // both sound
    EXPECT_NEAR(LevelAt(out, 0.3), 0.2f, 1e-3f); // the first has ended
    EXPECT_EQ(LevelAt(out, 0.4), 0.0f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Clip(), nullptr);
}

TEST(AudioPlayer, DelayedPlayCountsAsPlayingAndStartsOnTime) {
    AudioPlayer player;
    player.SetClip(ConstantClip(0.3f, 1.0));
    player.PlayDelayed(0.25f);
    EXPECT_TRUE(player.IsPlaying());
    const auto out = Record(0.5);
    EXPECT_EQ(LevelAt(out, 0.24), 0.0f);
    EXPECT_NEAR(LevelAt(out, 0.5), 0.3f, 1e-4f);
    // Time leaves the delay out: 0.5 s of running minus 0.25 s of waiting gives 0.25.
    EXPECT_NEAR(player.Time(), 0.25, 1e-3);
}

TEST(AudioPlayer, PauseHoldsThePlaceAndStopFadesWithoutAClick) {
    AudioPlayer player;
    player.SetClip(ConstantClip(0.5f, 2.0));
    player.SetVolume(0.5f);
    player.SetPitch(2.0f);
    player.Play();
    RunFor(0.25);
    EXPECT_NEAR(player.Time(), 0.5, 1e-3); // twice as fast
    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
    RunFor(0.25);
    EXPECT_NEAR(player.Time(), 0.5, 1e-3);
    player.UnPause();
    const auto playing = Record(0.1);
    // The clip's 0.5 times the volume of 0.5 gives 0.25; pitch changes the speed but not the level
    // of a constant clip.
    EXPECT_NEAR(LevelAt(playing, 0.1), 0.25f, 1e-4f);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    const auto stopped = Record(0.1);
    EXPECT_LT(std::fabs(stopped[0] - 0.25f), 0.01f); // it falls over a few milliseconds...
    EXPECT_EQ(LevelAt(stopped, 0.1), 0.0f);          // ...to silence
}

TEST(AudioPlayer, LoopingClipKeepsPlayingAndDestroyingThePlayerSilencesIt) {
    auto player = std::make_unique<AudioPlayer>();
    player->SetClip(ConstantClip(0.2f, 0.1));
    player->SetLoop(true);
    player->Play();
    RunFor(0.5);
    EXPECT_TRUE(player->IsPlaying());
    // Five lengths of the 0.1 s clip have passed, so a position below 0.1 shows that it wraps at
    // each loop.
    EXPECT_LT(player->Time(), 0.1f);
    player.reset();
    // Gives the fade after the player's destruction time to finish before the capture starts.
    RunFor(0.05);
    const auto out = Record(0.1);
    EXPECT_EQ(LevelAt(out, 0.1), 0.0f);
}

// The other mixer is not installed in the engine, so its group can't be mixed. The sound goes to
// the installed master at full level instead of being lost.
TEST(AudioPlayer, GroupOfAnotherMixerPlaysIntoTheMaster) {
    const auto other = AudioMixer::CreateDefault();
    AudioMixerGroup& elsewhere = other->AddGroup("Master/Elsewhere");
    AudioPlayer player;
    player.SetClip(ConstantClip(0.3f, 1.0));
    player.SetOutputGroup(elsewhere);
    player.Play();
    const auto out = Record(0.1);
    EXPECT_NEAR(LevelAt(out, 0.1), 0.3f, 1e-4f);
}

} // namespace
} // namespace engine
