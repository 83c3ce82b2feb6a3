/*
 * Plays Feedback objects against a built sound manager and a recording haptics device, and checks
 * which sound source and which haptic they end in. The sound starts at once, while the haptic is
 * either the clip or the fallback, depending on whether the device supports emphasis and a clip is
 * given. Delays run in game time, so the cases step frames and change the time scale. The last
 * case checks the shipped library asset.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "tests/game/EffectsFixture.h"

namespace stowly {
namespace {

using quillora::DuckType;
using quillora::HapticFeedbackType;

class FeedbackTest : public testing::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        manager = &BuildSoundManager();
        Frame();
    }
    // Nothing is checked on the way, so the name must be a child of the sound manager that has an
    // AudioSource.
    engine::AudioSource& Source(const char* child) const {
        return *manager->GetSceneObject().Find(child)->GetComponent<engine::AudioSource>();
    }
    quillora::SoundManager* manager = nullptr;
};

TEST_F(FeedbackTest, WithoutEmphasisTheFallbackFollowsAfterItsBaseDelayInGameTime) {
    // A clip is given, but the device has no emphasis, so the fallback is used after the
    // feedback's own delay of 0.2 s.
    const Feedback feedback("feedbacks/snap_1", DuckType::None, HapticClip(0.5f, 0.5f, 0.05f),
                            HapticFeedbackType::MediumImpact, 0.2f);
    feedback.Play();
    EXPECT_TRUE(Source("Sfx").IsPlaying()) << "the sound goes to the sound manager's effect source";
    EXPECT_TRUE(haptics->played.empty());
    engine::Time::SetTimeScale(0.0f);
    // Longer than the 0.2 s delay, so a delay counted in real time would already have fired.
    Seconds(0.5);
    EXPECT_TRUE(haptics->played.empty()) << "a paused game holds the haptic back";
    engine::Time::SetTimeScale(1.0f);
    // Time spent paused does not count, and 0.25 s at normal speed is enough for the whole 0.2 s.
    Seconds(0.25);
    EXPECT_EQ(haptics->played, std::vector<HapticFeedbackType>{HapticFeedbackType::MediumImpact});
    EXPECT_TRUE(haptics->clips.empty());
}

TEST_F(FeedbackTest, WithEmphasisTheClipPlaysAfterTheGlobalDelayInsteadOfTheFallback) {
    haptics->emphasis = true;
    const Feedback feedback("", DuckType::None, HapticClip(0.7f, 0.3f, 0.1f), HapticFeedbackType::Success, 0.0f);
    feedback.Play();
    // The feedback's own delay is 0 and still nothing has played after 0.1 s. The global delay for
    // clips therefore ends between 0.1 s and 0.2 s.
    Seconds(0.1);
    EXPECT_TRUE(haptics->clips.empty());
    Seconds(0.1);
    ASSERT_EQ(haptics->clips.size(), 1u);
    EXPECT_FLOAT_EQ(haptics->clips[0].Amplitude, 0.7f);
    EXPECT_FLOAT_EQ(haptics->clips[0].Duration, 0.1f);
    EXPECT_TRUE(haptics->played.empty());
}

TEST_F(FeedbackTest, AnEmphasisDeviceWithoutAClipStillGetsTheFallbackAtOnce) {
    haptics->emphasis = true;
    Feedback("", DuckType::None, HapticClip(), HapticFeedbackType::Selection, 0.0f).Play();
    // No frame is run before this check: without a clip the global delay does not apply, and with
    // a base delay of 0 the fallback is sent inside Play.
    EXPECT_EQ(haptics->played, std::vector<HapticFeedbackType>{HapticFeedbackType::Selection});
}

TEST_F(FeedbackTest, GivenSourceDuckTypeAndSwitchesDecideWhatPlays) {
    engine::AudioSource& own = Source("Music2");
    // The duck type would choose DuckAll, but a source passed to Play takes precedence over it.
    Feedback("feedbacks/coin", DuckType::AllSources, HapticClip(), HapticFeedbackType::LightImpact, 0.0f)
        .Play(&own, false);
    EXPECT_TRUE(own.IsPlaying());
    EXPECT_FALSE(Source("DuckAll").IsPlaying()) << "a given source replaces the sound manager";
    EXPECT_TRUE(haptics->played.empty()) << "haptics were switched off for this play";

    Feedback("feedbacks/hint", DuckType::AllSources, HapticClip(), HapticFeedbackType::None, 0.0f).Play();
    EXPECT_TRUE(Source("DuckAll").IsPlaying()) << "the duck type picks the source";

    Feedback().Play();
    // Waits past the clip delay, so a haptic that was merely late would show up as well.
    Seconds(0.3);
    EXPECT_TRUE(haptics->played.empty() && haptics->clips.empty()) << "an empty feedback does nothing";
}

TEST_F(FeedbackTest, TheLibraryAssetNamesASoundForEveryFeedbackAndSeveralSnaps) {
    const auto library = FeedbacksLibrary::Instance();
    ASSERT_NE(library, nullptr);
    const FeedbacksLibrary& l = *library;
    for (const Feedback* feedback :
         {&l.FlyingCurrency(), &l.GiftProgressComplete(), &l.UseHint(), &l.BoxClick(), &l.BoxOpen(), &l.BoxClose(),
          &l.BoxHide(), &l.BoxKnife(), &l.BoxSkotch(), &l.BoxPackStuff(), &l.ShowFurnitureBox(), &l.RemoveFurniture(),
          &l.RemoveBoxPlank(), &l.ReelClick(), &l.SuccessPurchase()}) {
        // The sound is looked up by name, so a misspelt or missing file appears as null here, with
        // the name in the message.
        EXPECT_NE(quillora::SoundManager::GetClip(feedback->Sfx()), nullptr) << feedback->Sfx();
        EXPECT_NE(feedback->HapticFallback(), HapticFeedbackType::None) << feedback->Sfx();
    }
    // The snap may differ from call to call, so several draws are checked instead of one.
    for (int draw = 0; draw < 8; ++draw) {
        const Feedback* snap = l.StuffSnaps();
        ASSERT_NE(snap, nullptr);
        EXPECT_NE(quillora::SoundManager::GetClip(snap->Sfx()), nullptr) << snap->Sfx();
    }
    EXPECT_NE(l.HomeMusic(), nullptr);
    EXPECT_FALSE(l.MusicList().empty());
    EXPECT_EQ(FeedbacksLibrary::GetRandom({}), nullptr) << "no snap variants: callers play nothing";
    EXPECT_TRUE(logged.empty()) << logged.front();
}

} // namespace
} // namespace stowly
