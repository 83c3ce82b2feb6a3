// The game's sounds as a player hears them: every recipe and tune renders without clipping, the tunes are long
// enough and loop without a click, and no two unlike events share a sound.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synthesiser.h"
#include "tests/game/EffectsFixture.h"
#include "toolkit/audio/AudioLibrary.h"

namespace stowly {
namespace {

// The unit is seconds, compared with the clip's Length(). A tune of exactly this length passes.
constexpr double ShortestTuneSeconds = 60.0;
// Counts the level tunes in MusicList() alone. The home tune is added to the list after this count
// is checked.
constexpr int LevelTunes = 2;
// The seam may step no further than the largest step found inside the tune: a click is a jump beyond that.
constexpr float SeamAllowance = 1.0f;

// NOOKWISE_SOURCE_DIR has to be set to the root of the source tree before the tests run, since the
// whole path is built from it.
std::string SoundsFolder() {
    return std::string(std::getenv("NOOKWISE_SOURCE_DIR")) + "/assets/sounds";
}

/// Every sound file's name as the library loads it ("feedbacks/snap_1"), the mixer's settings left out.
std::vector<std::string> EverySoundName() {
    const std::filesystem::path root = SoundsFolder();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The mixer's settings are a .json file too, so the extension alone would let them in and
        // the render test would try to load them as a sound.
        if (entry.path().extension() == ".json" && entry.path().filename() != "AudioMixer.json") {
            // The path under the root loses its extension and gets forward slashes on each
            // platform: <root>/feedbacks/snap_1.json becomes "feedbacks/snap_1", the form that
            // Load() takes.
            names.push_back(std::filesystem::relative(entry.path(), root).replace_extension().generic_string());
        }
    }
    // The directory iterator gives no fixed order, so sorting keeps the order of loads and failure
    // messages the same between runs.
    std::ranges::sort(names);
    return names;
}

// Finds the largest jump between neighbouring frames of one channel, whatever its direction.
// Samples 0.0, 0.2, -0.1 give 0.3. A clip with fewer than two frames gives 0, because the loop
// starts at frame 1 to have a frame before it.
float LargestStep(const engine::AudioClip& clip, int channel) {
    float largest = 0.0f;
    for (std::int64_t frame = 1; frame < clip.Frames(); ++frame) {
        largest = std::max(largest, std::abs(clip.Sample(frame, channel) - clip.Sample(frame - 1, channel)));
    }
    return largest;
}

TEST(SoundContent, EverySoundRendersAudiblyAndUnderFullScale) {
    engine::SoundLibrary library(SoundsFolder());
    const std::vector<std::string> names = EverySoundName();
    // Without this guard a wrong or empty folder would leave the loop with nothing to check, and
    // the test would pass.
    ASSERT_GT(names.size(), 20u);
    for (const std::string& name : names) {
        const auto clip = library.Load(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Peak(), 0.05f) << name << " is too quiet to hear";
        EXPECT_LE(clip->Peak(), engine::Synthesiser::HeadroomPeak) << name << " leaves no headroom";
    }
}

class TuneTest : public testing::EffectsTest {};

TEST_F(TuneTest, TheRoomsAndTheMapsHaveTheirOwnMinuteLongTunesThatLoopWithoutAClick) {
    const auto feedbacks = FeedbacksLibrary::Instance();
    ASSERT_NE(feedbacks, nullptr);
    std::vector<std::string> tunes = feedbacks->MusicList();
    EXPECT_EQ(tunes.size(), static_cast<std::size_t>(LevelTunes));
    tunes.push_back(feedbacks->HomeMusicPath());
    // The set drops repeated names, so the sizes differ as soon as one tune serves twice: two
    // level tunes and a home tune equal to one of them give 2 against 3.
    EXPECT_EQ(std::set<std::string>(tunes.begin(), tunes.end()).size(), tunes.size()) << "a tune is used twice";

    engine::SoundLibrary library(SoundsFolder());
    for (const std::string& name : tunes) {
        const auto clip = library.Load(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->Channels(), 2) << name;
        EXPECT_GE(clip->Length(), ShortestTuneSeconds) << name;
        for (int channel = 0; channel < clip->Channels(); ++channel) {
            // When the clip loops, its last frame is followed by its first, so this is the step
            // heard at the seam. With a largest inner step of 0.04, a last sample of 0.01 and a
            // first of 0.03 pass with 0.02.
            const float seam = std::abs(clip->Sample(0, channel) - clip->Sample(clip->Frames() - 1, channel));
            EXPECT_LE(seam, SeamAllowance * LargestStep(*clip, channel)) << name << " clicks at its loop";
        }
    }
}

TEST_F(TuneTest, NoTwoUnlikeEventsShareASound) {
    const auto feedbacks = FeedbacksLibrary::Instance();
    ASSERT_NE(feedbacks, nullptr);
    const FeedbacksLibrary& l = *feedbacks;
    const std::map<std::string, const Feedback*> events = {
        {"coin", &l.FlyingCurrency()},
        {"gift", &l.GiftProgressComplete()},
        {"hint", &l.UseHint()},
        {"box click", &l.BoxClick()},
        {"box open", &l.BoxOpen()},
        {"box close", &l.BoxClose()},
        {"box hide", &l.BoxHide()},
        {"box knife", &l.BoxKnife()},
        {"box tape", &l.BoxSkotch()},
        {"box pack", &l.BoxPackStuff()},
        {"furniture box", &l.ShowFurnitureBox()},
        {"furniture out", &l.RemoveFurniture()},
        {"plank", &l.RemoveBoxPlank()},
        {"reel", &l.ReelClick()},
        {"purchase", &l.SuccessPurchase()},
    };
    std::map<std::string, std::string> usedBy;
    // Records which event owns a sound. emplace keeps the first owner when the sound is already
    // there, so place->second names the other event in the message. ASSERT_FALSE returns from this
    // lambda only, so the test goes on with the next event after a silent one.
    const auto claim = [&](const std::string& sound, const std::string& event) {
        ASSERT_FALSE(sound.empty()) << event << " is silent";
        const auto [place, fresh] = usedBy.emplace(sound, event);
        EXPECT_TRUE(fresh) << event << " and " << place->second << " both play " << sound;
    };
    for (const auto& [event, feedback] : events) {
        claim(feedback->Sfx(), event);
    }
    std::set<std::string> snaps;
    // Sfx() may give another variant at each draw. If three variants were equally likely, 64 draws
    // would miss one of them about twice in 100 billion runs, so the check below does not fail by
    // chance.
    for (int draw = 0; draw < 64; ++draw) {
        snaps.insert(l.StuffSnaps()->Sfx());
    }
    EXPECT_GE(snaps.size(), 3u) << "a snap has several variants, all drawn";
    // The set holds each drawn variant once. Claiming inside the draw loop would make a repeated
    // variant clash with itself.
    for (const std::string& snap : snaps) {
        claim(snap, "snap");
    }
    const quillora::AudioLibrary& interface = quillora::AudioLibrary::Instance();
    const std::map<std::string, std::shared_ptr<engine::AudioClip>> controls = {
        {"button", interface.DefaultButtonClick()},
        {"toggle", interface.DefaultToggleClick()},
        {"screen", interface.DefaultScreenOpening()},
    };
    for (const auto& [control, clip] : controls) {
        ASSERT_NE(clip, nullptr) << control << " is silent";
        // The controls hold loaded clips where the events hold names, so the clip's own name is
        // what gets compared with the names already claimed.
        claim(clip->Name(), control);
    }
    EXPECT_TRUE(logged.empty()) << logged.front();
}

} // namespace
} // namespace stowly
