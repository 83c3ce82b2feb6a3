/*
 * Tests the audio component as a scene uses it: built from JSON fields, resolved against the sound
 * library and the installed mixer, and heard through the engine. The fixture prepares the
 * environment, the component type, an active scene and a mixer, in that order, before a test
 * builds its source. The tests then change the source and check its state, the warnings in the log
 * or the captured level.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/JsonFields.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/types/Types.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using namespace testing_audio;

// The Effects group halves its input, since -6.0206 dB is a factor of 0.5. Levels in the tests
// below show by this whether a sound really went through the group.
constexpr const char* TwoGroupMixer = R"({
    "groups": [{ "path": "Master" }, { "path": "Master/SFX" }, { "path": "Master/SFX/Effects", "volume": -6.0206 }]
})";

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        // A fatal failure in SetUp skips the test body, and it also keeps the null pointer out of
        // the std::string built from it next.
        ASSERT_NE(source, nullptr);
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
        Log::SetMainThread();
        Log::SetEchoToStandardError(false);
        // The builder finds components by the type name in the JSON text, so the name must be
        // registered before Build is called.
        Types::Register<AudioSource>("AudioSource");
        Scenes::SetActive(Scenes::Create("Main"));
        mixer = AudioMixer::FromJson(JsonFields::Parse(TwoGroupMixer, "mixer.json"), "mixer.json");
        AudioEngine::Instance().SetMixer(mixer);
    }

    // The fields are pasted in after a comma, so at least one is needed for the text to be valid
    // JSON. The returned reference belongs to the scene object's component and is not owned by the
    // caller.
    static AudioSource& Build(const std::string& fields) {
        const std::string text = R"({"name": "Speaker", "components": [{"type": "AudioSource", )" + fields + "}]}";
        SceneObject& object = SceneBuilder::BuildTemplate(ContentFile::Parse("templates/Speaker.json", text), nullptr);
        return *object.GetComponent<AudioSource>();
    }

    std::shared_ptr<AudioMixer> mixer;
};

TEST_F(AudioSourceTest, SceneFieldsNameTheClipAndGroupAndPlayOnAwake) {
    AudioSource& source =
        Build(R"("clip": "tap", "outputGroup": "SFX/Effects", "volume": 0.5, "pitch": 1.5, "loop": true)");
    ASSERT_NE(source.Clip(), nullptr);
    // Comparing pointers and not samples shows that the source shares the library's cached clip.
    EXPECT_EQ(source.Clip(), SoundLibrary::Shared().Load("tap")) << "clips come from the one library";
    EXPECT_EQ(source.OutputGroup()->Path(), "Master/SFX/Effects");
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.5f);
    EXPECT_TRUE(source.Loop());
    EXPECT_TRUE(source.IsPlaying()) << "it plays when it becomes active";

    source.GetSceneObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "deactivating stops it";
}

TEST_F(AudioSourceTest, UnknownClipLeavesNoClipWithWarning) {
    std::vector<std::string> warnings;
    // Declared after the vector and therefore destroyed before it, so the handler can't outlive
    // what it writes to.
    Lifetime listener;
    // The listener must be in place before Build, because the warning is raised while the fields
    // are read.
    Log::MessageLogged().SubscribeFor(listener, [&warnings](const LogEntry& entry) {
        if (entry.level == LogLevel::Warning) {
            warnings.push_back(entry.message);
        }
    });
    AudioSource& source = Build(R"("clip": "no_such_sound")");
    EXPECT_EQ(source.Clip(), nullptr);
    // The name is kept although no clip was found, so it can still be read back.
    EXPECT_EQ(source.ClipPath(), "no_such_sound");
    EXPECT_EQ(warnings, std::vector<std::string>{"The sound \"no_such_sound\" doesn't exist; the source has no clip."});
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlaysIntoItsGroupAndMuteSilencesWithoutStopping) {
    AudioSource& source = Build(R"("outputGroup": "Effects", "playOnAwake": false)");
    source.SetClip(ConstantClip(0.4f, 2.0, "hum"));
    EXPECT_EQ(source.ClipPath(), "hum");
    source.Play();
    auto out = Record(0.1);
    EXPECT_NEAR(LevelAt(out, 0.1), 0.2f, 1e-3f) << "the group's -6 dB halves it";

    source.SetMute(true);
    // The gain glides to its new value, so a short run lets it settle; the exact zero below would
    // otherwise catch the end of the glide.
    RunFor(0.05);
    out = Record(0.1);
    EXPECT_EQ(LevelAt(out, 0.1), 0.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.SetMute(false);
    RunFor(0.05);
    out = Record(0.1);
    EXPECT_NEAR(LevelAt(out, 0.1), 0.2f, 1e-3f);
}

// The source was built against the fixture's mixer, yet plays into the group with the same path in
// the one installed later. Holding on to the first group would leave it tied to a mixer no longer
// in use.
TEST_F(AudioSourceTest, GroupIsFoundAgainInAMixerInstalledLater) {
    AudioSource& source = Build(R"("outputGroup": "SFX/Effects", "playOnAwake": false)");
    auto other = AudioMixer::FromJson(JsonFields::Parse(TwoGroupMixer, "other.json"), "other.json");
    AudioEngine::Instance().SetMixer(other);
    source.SetClip(ConstantClip(0.4f, 1.0));
    source.Play();
    EXPECT_EQ(&source.OutputGroup()->Mixer(), other.get());
    const auto out = Record(0.1);
    EXPECT_NEAR(LevelAt(out, 0.1), 0.2f, 1e-3f);
}

TEST_F(AudioSourceTest, DelayPauseOneShotsAndTime) {
    AudioSource& source = Build(R"("playOnAwake": false)");
    source.SetClip(ConstantClip(0.2f, 2.0));
    source.PlayDelayed(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1);
    // Only 0.1 s of the 0.2 s delay has passed, so the position is still exactly zero while the
    // source already counts as playing. After 0.4 s in all it stands at 0.2.
    EXPECT_EQ(source.Time(), 0.0f);
    RunFor(0.3);
    EXPECT_NEAR(source.Time(), 0.2f, 0.02f);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    const float paused = source.Time();
    RunFor(0.2);
    EXPECT_EQ(source.Time(), paused);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());

    source.Stop();
    // A null clip is accepted and starts nothing.
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(ConstantClip(0.1f, 0.5), 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    const auto out = Record(0.1);
    // The clip's 0.1 times the shot's own scale of 0.5 gives 0.05; the stopped clip's fade is over
    // by the time of this window.
    EXPECT_NEAR(LevelAt(out, 0.1), 0.05f, 1e-3f);
}

} // namespace
} // namespace engine
