// What the mixer's output shows of the sound manager's work: crossfades, ducking and the two mutes, measured on
// recordings of tones that each stand for one source.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "tests/toolkit/audio/SoundManagerFixture.h"

namespace quillora {
namespace {

using namespace testing_audio;

class SoundManagerMixTest : public ::testing::Test {
protected:
    // Game assets are set up before the manager is built. A missing mixer is a fatal failure here,
    // so the test body, which reads the mixer's groups, is not run. The two music tones share one
    // amplitude, so a single measured level can serve as the reference for both.
    void SetUp() override {
        UseGameAssets();
        manager = &BuildSoundManager();
        ASSERT_NE(manager->Mixer(), nullptr);
        music = Tone("music", MusicHz, 0.2f, 8.0);
        otherMusic = Tone("other", OtherMusicHz, 0.2f, 8.0);
    }

    /// The music tone's level heard with nothing else changing.
    float SteadyMusicLevel() {
        // The first 0.1 s is recorded but left out of the measurement.
        const auto out = Record(0.2);
        return ToneLevel(out, 0.1, 0.2, MusicHz);
    }

    SoundManager* manager = nullptr;
    std::shared_ptr<engine::AudioClip> music;
    std::shared_ptr<engine::AudioClip> otherMusic;
};

TEST_F(SoundManagerMixTest, NewMusicCrossfadesFromTheFirstSourceToTheSecondOverTheTransitionTime) {
    manager->PlayMusic(music);
    RunFrames(0.5);
    const float full = SteadyMusicLevel();
    ASSERT_GT(full, 0.1f);

    manager->PlayMusic(otherMusic);
    const auto out = Record(2.0);
    const double transition = manager->TransitionTime();
    // These starting values lie outside any level a tone can have, so the first pass of the loop
    // meets both strict comparisons.
    float lastFirst = full + 1.0f;
    float lastSecond = -1.0f;
    // Short windows of 0.05 s, taken every 0.25 s, keep each reading close to one point of the
    // fade.
    for (double at = 0.0; at < transition; at += 0.25) {
        const float first = ToneLevel(out, at, at + 0.05, MusicHz);
        const float second = ToneLevel(out, at, at + 0.05, OtherMusicHz);
        EXPECT_LT(first, lastFirst) << "the first fades out, at " << at;
        EXPECT_GT(second, lastSecond) << "the second fades in, at " << at;
        lastFirst = first;
        lastSecond = second;
    }
    // Halfway through a linear crossfade both tones stand at half their full level. The 0.04 s
    // window is centred on that point, so the ramp's rise and fall around it average out.
    const double half = transition / 2.0;
    EXPECT_NEAR(ToneLevel(out, half - 0.02, half + 0.02, MusicHz), full / 2, full * 0.1f);
    EXPECT_NEAR(ToneLevel(out, half - 0.02, half + 0.02, OtherMusicHz), full / 2, full * 0.1f);
    EXPECT_LT(ToneLevel(out, transition + 0.1, 2.0, MusicHz), full * 0.01f);
    EXPECT_NEAR(ToneLevel(out, transition + 0.1, 2.0, OtherMusicHz), full, full * 0.05f);
    EXPECT_TRUE(SourceOf(*manager, "Music1").IsPlaying()) << "the source that faded out is not stopped";
}

TEST_F(SoundManagerMixTest, EffectThatDucksMusicLowersItWhileItPlaysAndOthersDoNot) {
    manager->PlayMusic(music);
    RunFrames(0.5);
    const float full = SteadyMusicLevel();

    manager->PlaySfx(Tone("plain", EffectHz, 0.2f, 0.5), DuckType::None);
    // Recording stops at 0.4 s, inside the 0.5 s effect. The frames run afterwards let it finish,
    // so the next effect is measured alone.
    auto out = Record(0.4);
    EXPECT_NEAR(ToneLevel(out, 0.2, 0.4, MusicHz), full, full * 0.02f) << "an effect without ducking";
    EXPECT_GT(ToneLevel(out, 0.2, 0.4, EffectHz), 0.1f);
    RunFrames(0.5);

    manager->PlaySfx(Tone("ducking", EffectHz, 0.2f, 0.5), DuckType::MusicOnly);
    out = Record(1.5);
    // The window opens 0.2 s in, leaving time for the music to drop, and closes before the effect
    // ends at 0.5 s. A drop of 12 dB is a factor of 10^(-12/20), about 0.25.
    const float ducked = ToneLevel(out, 0.2, 0.45, MusicHz);
    EXPECT_NEAR(ducked, full * 0.25f, full * 0.05f) << "about 12 dB lower while the effect plays";
    EXPECT_GT(ToneLevel(out, 0.2, 0.45, EffectHz), 0.1f) << "the effect itself is heard";
    EXPECT_NEAR(ToneLevel(out, 1.3, 1.5, MusicHz), full, full * 0.05f) << "back once the effect ended";
}

TEST_F(SoundManagerMixTest, EffectThatDucksEverythingLowersMusicAndOtherEffects) {
    manager->PlayMusic(music);
    // This effect borrows the other music's frequency so that it can be told apart from the alert.
    // At 3 s it outlasts the 1.15 s that the test runs.
    manager->PlaySfx(Tone("long", OtherMusicHz, 0.2f, 3.0), DuckType::None);
    RunFrames(0.5);
    auto out = Record(0.2);
    const float fullMusic = ToneLevel(out, 0.0, 0.2, MusicHz);
    const float fullEffect = ToneLevel(out, 0.0, 0.2, OtherMusicHz);

    manager->PlaySfx(Tone("alert", EffectHz, 0.2f, 0.5), DuckType::AllSources);
    out = Record(0.45);
    // The factors follow from the decibels: 10^(-15/20) is about 0.178 and 10^(-10/20) about
    // 0.316.
    EXPECT_NEAR(ToneLevel(out, 0.2, 0.45, MusicHz), fullMusic * 0.178f, fullMusic * 0.05f) << "15 dB down";
    EXPECT_NEAR(ToneLevel(out, 0.2, 0.45, OtherMusicHz), fullEffect * 0.316f, fullEffect * 0.05f) << "10 dB down";
}

TEST_F(SoundManagerMixTest, MutingMusicSilencesTheMusicGroupAndMutingEffectsSilencesTheEffects) {
    manager->PlayMusic(music);
    manager->PlaySfx(Tone("long", EffectHz, 0.2f, 4.0), DuckType::None);
    RunFrames(0.5);

    manager->SetMuteMusic(true);
    // Running 0.1 s first keeps the change of level out of the recording.
    RunFrames(0.1);
    auto out = Record(0.5);
    EXPECT_LT(ToneLevel(out, 0.0, 0.5, MusicHz), 1e-6f) << "no music at all";
    EXPECT_GT(ToneLevel(out, 0.0, 0.5, EffectHz), 0.1f) << "effects play on";
    EXPECT_EQ(manager->MusicGroup()->Parent()->OutputLevel(), -80.0f) << "the whole music channel is silent";

    manager->SetMuteSfx(true);
    manager->SetMuteMusic(false);
    RunFrames(0.1);
    out = Record(0.5);
    // About 1.2 s of the 4 s effect has passed when this recording starts, so the silence comes
    // from the mute and not from the clip's end.
    EXPECT_LT(ToneLevel(out, 0.0, 0.5, EffectHz), 1e-6f) << "no effect at all";
    EXPECT_GT(ToneLevel(out, 0.0, 0.5, MusicHz), 0.1f) << "unmuted music is heard again";
    EXPECT_EQ(manager->SfxGroup()->Parent()->OutputLevel(), -80.0f);
}

TEST_F(SoundManagerMixTest, RepeatLimitRefusesAFourthPlayWithinTheWindowButNotAListedClip) {
    // Equal tones started in the same frame add up, so the level counts the plays: three at 0.05
    // give 0.15. The tolerance of 0.01 is well below one play's share.
    const auto blip = Tone("blip", EffectHz, 0.05f, 0.25);
    for (int i = 0; i < 4; ++i) {
        manager->PlaySfx(blip);
    }
    auto out = Record(0.1);
    EXPECT_NEAR(ToneLevel(out, 0.0, 0.1, EffectHz), 0.15f, 0.01f) << "three plays heard, the fourth refused";

    // With the 0.1 s already recorded this makes 0.4 s, so the 0.25 s blips have ended and add
    // nothing to the next reading.
    RunFrames(0.3);
    manager->PlaySfx(blip);
    out = Record(0.1);
    EXPECT_NEAR(ToneLevel(out, 0.0, 0.1, EffectHz), 0.05f, 0.01f) << "allowed again once the window passed";

    RunFrames(0.3);
    const auto free = Tone("free", EffectHz, 0.05f, 0.25);
    // Five plays at 0.05 give 0.25, where a limit of three would leave 0.15.
    for (int i = 0; i < 5; ++i) {
        manager->PlaySfx(free);
    }
    out = Record(0.1);
    EXPECT_NEAR(ToneLevel(out, 0.0, 0.1, EffectHz), 0.25f, 0.01f) << "a listed clip is never refused";
}

} // namespace
} // namespace quillora
