/*
 * Checks mixer groups, exposed parameters, snapshots, ducking and filters by playing known signals
 * through the shared engine and measuring the captured output. The fixture parses a small mixer
 * and installs it in the engine before each test, so players and direct calls on the mixer act on
 * the same groups. Constant clips make a gain readable as a plain level. The tests after the
 * fixture's load mixer files alone and check error messages and the names the game relies on.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/JsonFields.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using namespace testing_audio;

// Master, Master/Music, Master/Sounds and Master/UI, with the sounds ducking the music.
constexpr const char* SmallMixer = R"({
    // comments are allowed
    "groups": [
        { "path": "Master" },
        { "path": "Master/Music" },
        { "path": "Master/Sounds" },
        { "path": "Master/UI", "lowpass": 22000 }
    ],
    "parameters": { "MusicVolume": "Master/Music", "SoundVolume": "Master/Sounds" },
    "snapshots": {
        "Calm": { "Master/Music": { "volume": 0, "lowpass": 22000 } },
        "Hushed": { "Master/Music": { "volume": -80, "lowpass": 500 } }
    },
    "ducking": [ { "from": "Master/Sounds", "to": "Master/Music", "threshold": -40, "depth": -12,
                   "attack": 0.05, "release": 0.3 } ]
})";

// The mixer member and the engine share one object, so a value set through the member is heard in
// the next capture.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer = AudioMixer::FromJson(JsonFields::Parse(SmallMixer, "small.json"), "small.json");
        AudioEngine::Instance().SetMixer(mixer);
    }

    // The clip lasts one second and loops, so captures longer than that still hold a steady level.
    // A group name without a match makes at(0) throw, which fails the test at once.
    void PlayLooping(AudioPlayer& player, float level, std::string_view group) {
        player.SetClip(ConstantClip(level, 1.0));
        player.SetLoop(true);
        player.SetOutputGroup(mixer->FindMatchingGroups(group).at(0));
        player.Play();
    }

    std::shared_ptr<AudioMixer> mixer;
};

TEST_F(MixerTest, SourceInGroupAtMinusSixDecibelsPlaysAtHalfAmplitude) {
    AudioPlayer player;
    PlayLooping(player, 0.6f, "Sounds");
    // -6.0206 dB is a factor of 10^(-6.0206/20) = 0.5, so the 0.6 clip comes out at 0.3.
    ASSERT_TRUE(mixer->SetFloat("SoundVolume", -6.0206f));
    const auto out = Record(0.2);
    EXPECT_NEAR(LevelAt(out, 0.2), 0.3f, 1e-3f);
    EXPECT_NEAR(*mixer->GetFloat("SoundVolume"), -6.0206f, 1e-4f);
}

TEST_F(MixerTest, MinusEightyDecibelsMutesExactlyAndOutOfRangeValuesClamp) {
    AudioPlayer player;
    PlayLooping(player, 0.5f, "Master/Music");
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
    RunFor(0.05); // the gain glides to silence over one block
    const auto out = Record(0.2);
    for (const float sample : out) {
        // The comparison is exact on purpose: -80 dB as a plain gain would be 0.0001 and leave a
        // faint signal, while the mixer treats it as silence.
        ASSERT_EQ(sample, 0.0f);
    }
    // Values outside -80 to 20 dB are pulled to the nearer end and can be read back that way. An
    // unknown name is reported through the return value, without an exception.
    mixer->SetFloat("MusicVolume", -200.0f);
    EXPECT_EQ(*mixer->GetFloat("MusicVolume"), -80.0f);
    mixer->SetFloat("MusicVolume", 50.0f);
    EXPECT_EQ(*mixer->GetFloat("MusicVolume"), 20.0f);
    EXPECT_FALSE(mixer->SetFloat("NoSuchVolume", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("NoSuchVolume").has_value());
}

TEST_F(MixerTest, SnapshotTransitionIsHalfwayAtHalfTimeAndArrivesAtItsEnd) {
    AudioPlayer player;
    PlayLooping(player, 0.4f, "Music");
    AudioMixerGroup& music = *mixer->FindGroup("Master/Music");
    // The fade runs over the gain factor and not over decibels. Halfway from 1 to silence the
    // factor is 0.5, so 0.4 becomes 0.2; halfway in decibels would be -40 dB and give 0.004.
    mixer->FindSnapshot("Hushed")->TransitionTo(1.0f);
    const auto out = Record(1.2);
    EXPECT_NEAR(LevelAt(out, 0.5), 0.2f, 0.02f); // halfway in amplitude
    EXPECT_LT(LevelAt(out, 0.5), LevelAt(out, 0.25));
    EXPECT_EQ(LevelAt(out, 1.2), 0.0f);
    EXPECT_EQ(music.Volume(), -80.0f);
    EXPECT_FLOAT_EQ(music.LowpassCutoff(), 500.0f);

    mixer->FindSnapshot("Calm")->TransitionTo(1.0f);
    RunFor(0.5);
    // The midpoint is the geometric mean of the two cutoffs, sqrt(500 * 22000), or about 3317 Hz,
    // where a linear midpoint would be 11250 Hz.
    EXPECT_NEAR(music.LowpassCutoff(), std::sqrt(500.0f * 22000.0f), 200.0f); // halfway in octaves
    EXPECT_NEAR(music.Volume(), -6.02f, 0.3f);
    RunFor(0.6);
    EXPECT_EQ(music.Volume(), 0.0f);
}

// The snapshot's value is still taken over underneath the override, which is why clearing the
// parameter shows -80 at once, without a second transition.
TEST_F(MixerTest, ExposedParameterOverridesSnapshotsUntilCleared) {
    mixer->SetFloat("MusicVolume", -10.0f);
    mixer->FindSnapshot("Hushed")->TransitionTo(0.0f);
    EXPECT_EQ(*mixer->GetFloat("MusicVolume"), -10.0f);
    mixer->ClearFloat("MusicVolume");
    EXPECT_EQ(*mixer->GetFloat("MusicVolume"), -80.0f);
}

TEST_F(MixerTest, DuckingLowersTheMusicWhileASoundPlaysAndThenRecovers) {
    AudioPlayer music;
    PlayLooping(music, 0.25f, "Music");
    AudioPlayer sound;
    sound.SetOutputGroup(mixer->FindMatchingGroups("Sounds").at(0));
    // The music plays alone for a while first, so its level is steady when the sound begins.
    RunFor(0.2);
    sound.PlayOneShot(ConstantClip(0.25f, 0.5));
    const auto out = Record(1.5);
    // The sound at 0.25 is about -12 dB, well above the -40 dB threshold, so the full -12 dB depth
    // applies. The music falls to 0.25 * 0.251 = 0.063, and together with the sound the output is
    // about 0.313.
    const float ducked = 0.25f * std::pow(10.0f, -12.0f / 20.0f);
    EXPECT_NEAR(LevelAt(out, 0.4), 0.25f + ducked, 0.01f);
    EXPECT_NEAR(LevelAt(out, 1.5), 0.25f, 0.005f);
    EXPECT_EQ(mixer->FindGroup("Master/Music")->Ducking(), 0.0f);
    // The sound ends at 0.5 s, so both points lie in the 0.3 s release and hold music alone.
    EXPECT_GT(LevelAt(out, 0.7), LevelAt(out, 0.55)); // it comes back over the release, not in a jump
}

TEST_F(MixerTest, GroupLowpassMuffelsHighTonesAndLeavesLowOnes) {
    const auto sine = [](float hz) {
        std::vector<float> samples(AudioSampleRate);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] =
                0.5f * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / AudioSampleRate);
        }
        return std::make_shared<AudioClip>("sine", 1, std::move(samples));
    };
    AudioMixerGroup& ui = *mixer->FindGroup("Master/UI");
    // The 400 Hz cutoff lies between the two test tones: 100 Hz should pass at nearly its full
    // 0.5, and 6000 Hz, 15 times the cutoff, should all but vanish.
    mixer->SetGroupValues(ui, std::nullopt, 400.0f);
    for (const auto& [hz, expected] : {std::pair{100.0f, 0.5f}, std::pair{6000.0f, 0.0f}}) {
        // The player lives for one round, so the first tone is stopped before the second one is
        // measured.
        AudioPlayer player;
        player.SetClip(sine(hz));
        player.SetOutputGroup(ui);
        player.Play();
        const auto out = Record(0.5);
        float peak = 0.0f;
        // Measuring from the middle of the capture skips the filter's settling and any rest of the
        // previous tone.
        for (std::size_t i = out.size() / 2; i < out.size(); ++i) {
            peak = std::max(peak, std::fabs(out[i]));
        }
        EXPECT_NEAR(peak, expected, 0.03f) << hz << " Hz";
    }
}

// A query matches when its parts appear as whole parts of a path, so "Sounds" also finds the child
// "Master/Sounds/Steps", but "Sound" finds nothing. The count of five is the four groups of the
// small mixer plus the added one.
TEST_F(MixerTest, FindMatchingGroupsTakesWholePartsOfPaths) {
    const auto names = [&](std::string_view query) {
        std::vector<std::string> found;
        for (const auto& group : mixer->FindMatchingGroups(query)) {
            found.push_back(group->Path());
        }
        return found;
    };
    EXPECT_EQ(names("Master/Sounds"), std::vector<std::string>{"Master/Sounds"});
    EXPECT_EQ(names("Sounds"), std::vector<std::string>{"Master/Sounds"});
    mixer->AddGroup("Master/Sounds/Steps");
    EXPECT_EQ(names("Sounds"), (std::vector<std::string>{"Master/Sounds", "Master/Sounds/Steps"}));
    EXPECT_TRUE(names("Sound").empty());
    EXPECT_EQ(names("").size(), 5u);
    EXPECT_EQ(names("Master").size(), 5u);
    EXPECT_FALSE(mixer->FindSnapshot("Nope"));
}

TEST(AudioMixerAsset, FaultsNameTheFileAndThePlace) {
    // Each message is matched as a fragment holding the file name, the place inside the file and
    // the start of the reason. The last text is cut off, so it fails in the parser and names a
    // byte instead of a place.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"groups": [{"path": "Master/A/B"}]})", "bad.json: /groups/0/path: the group's parent"},
        {R"({"groups": [{"path": "Master", "volum": 0}]})", "bad.json: /groups/0/volum: unknown field."},
        {R"({"parameters": {"V": "Master/None"}})", "bad.json: /parameters/V: no group"},
        {R"({"snapshots": {"S": {"Master/X": {"volume": 0}}}})", "bad.json: /snapshots/S/Master/X: no group"},
        {R"({"ducking": [{"from": "Master", "to": "Master"}]})", "bad.json: /ducking/0/to: a group can't duck"},
        {R"({"startSnapshot": "Missing"})", "bad.json: /startSnapshot: no snapshot"},
        {R"({"groups": [ )", "bad.json: byte"},
    };
    for (const auto& [text, message] : cases) {
        try {
            AudioMixer::FromJson(JsonFields::Parse(text, "bad.json"), "bad.json");
            // Reached when nothing was thrown. It records a failure without ending the test, so
            // the remaining cases still run.
            ADD_FAILURE() << "no error for " << text;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(AudioMixerAsset, TheGameMixerHasTheNamesTheSoundManagerUses) {
    const auto mixer = AudioMixer::Load(SoundsFolder() + "/AudioMixer.json");
    EXPECT_EQ(mixer->Name(), "AudioMixer");
    // The mixer's names are looked up as strings, so renaming one in the JSON file would show up
    // here and not in the compiler.
    for (const char* parameter : {"MasterVolume", "BgmVolume", "SfxVolume"}) {
        EXPECT_EQ(mixer->GetFloat(parameter), 0.0f) << parameter;
    }
    for (const char* snapshot : {"Music1", "Music1Lowpass", "Music2", "Music2Lowpass"}) {
        EXPECT_TRUE(mixer->FindSnapshot(snapshot)) << snapshot;
    }
    for (const char* group :
         {"Master/BGM/MusicAdd", "Master/SFX/Effects", "Master/SFX/FadeBgm", "Master/SFX/FadeAll"}) {
        EXPECT_EQ(mixer->FindMatchingGroups(group).at(0)->Path(), group); // the first match is the group itself
    }
    EXPECT_EQ(mixer->FindGroup("Master/BGM/MusicAdd/Music2")->Volume(), -80.0f); // the start snapshot
}

} // namespace
} // namespace engine
