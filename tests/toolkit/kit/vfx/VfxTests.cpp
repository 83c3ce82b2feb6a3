/*
 * Checks an effect component that plays, stops, recolours and moves a particle system together
 * with its child systems and sound. AddVfx builds the effect from JSON text and keeps pointers to
 * its parts, so each test can act on the Vfx and read the outcome from the system, the child or
 * the audio source. SetUp must run first, as the template needs the registered types, the assets
 * folder and an active scene.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/types/Json.h"
#include "engine/core/types/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "toolkit/kit/KitFixture.h"
#include "toolkit/vfx/Vfx.h"

namespace quillora {
namespace {

// A burst of particles with a child system and a sound beside it, built from a template on the game's own sounds.
class VfxTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
        // The template refers to its components by these names, so they must be registered before
        // AddVfx builds it.
        engine::Types::Register<engine::AudioSource>("AudioSource");
        engine::Types::Register<engine::ParticleSystem>("ParticleSystem");
        engine::Types::Register<Vfx>("Vfx");
        engine::Scenes::SetActive(scene);
    }

    // The fields are spliced in as raw JSON members after a comma, so the text must hold at least
    // one member and no trailing comma. The particles get a fixed lifetime of 0.5 s, which the
    // timings in the tests rely on.
    Vfx& AddVfx(const std::string& fields) {
        const std::string text = R"({"name": "Poof", "components": [
            {"type": "ParticleSystem", "looping": false, "duration": 0.2, "rateOverTime": 50, "playOnAwake": false,
             "startLifetime": {"min": 0.5, "max": 0.5}},
            {"type": "Vfx", )" + fields +
                                 R"(}],
            "children": [
                {"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false, "startLifetime": {"min": 0.5, "max": 0.5}}]},
                {"name": "Sound", "components": [{"type": "AudioSource", "clip": "pop", "playOnAwake": false}]}
            ]})";
        const auto file = engine::ContentFile::Parse("templates/Poof.json", text);
        engine::SceneObject& effect = engine::SceneBuilder::BuildTemplate(file, nullptr);
        system = effect.GetComponent<engine::ParticleSystem>();
        child = effect.Find("Sparks")->GetComponent<engine::ParticleSystem>();
        sound = effect.Find("Sound")->GetComponent<engine::AudioSource>();
        return *effect.GetComponent<Vfx>();
    }

    // Not owned: these point into the effect built by the last AddVfx call and are null before it.
    engine::ParticleSystem* system = nullptr;
    engine::ParticleSystem* child = nullptr;
    engine::AudioSource* sound = nullptr;
};

TEST_F(VfxTest, PlayingEmitsParticlesAndPlaysTheSourcesOwnClip) {
    Vfx& vfx = AddVfx(R"("_audioSource": "Sound:AudioSource")");
    EXPECT_EQ(vfx.MainSystem(), system);
    vfx.Play();
    // Six frames are 0.1 s, within the 0.2 s emission; at 50 a second that is about five
    // particles.
    Step(6);
    EXPECT_GT(system->ParticleCount(), 0);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(sound->ClipPath(), "pop");
}

TEST_F(VfxTest, CustomClipsAreDrawnFromAtEachPlay) {
    Vfx& vfx = AddVfx(R"("_audioSource": "Sound:AudioSource", "_customClips": ["tap", "chime"])");
    for (int i = 0; i < 5; ++i) {
        vfx.Play();
        // The choice between the two clips is left open; what must not appear is the source's own
        // "pop".
        EXPECT_TRUE(sound->ClipPath() == "tap" || sound->ClipPath() == "chime") << sound->ClipPath();
    }
}

TEST_F(VfxTest, EachStopCallbackRunsOnceWhenTheStopIsReported) {
    Vfx& vfx = AddVfx(R"("_playOnEnable": false)");
    vfx.Play();
    Step(6);
    int first = 0;
    int second = 0;
    vfx.Stop([&first] { ++first; });
    // Both callbacks must be kept: a second Stop while particles remain may not replace the first
    // one's callback.
    vfx.Stop([&second] { ++second; });
    EXPECT_GT(system->ParticleCount(), 0); // particles already out live on
    EXPECT_EQ(first, 0);
    // The particles live 0.5 s, so after 0.6 s the last one is gone and the stop is reported.
    StepSeconds(0.6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // A second round without callbacks shows that the earlier ones were dropped after running; if
    // kept, both counters would reach 2.
    vfx.Play();
    vfx.Stop();
    StepSeconds(0.6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(VfxTest, PlayOnEnableAndRecolouringReachEverySystemBelow) {
    Vfx& vfx = AddVfx(R"("_playOnEnable": true)");
    // Play is not called here; enabling the effect has started it.
    EXPECT_TRUE(system->IsPlaying());
    vfx.SetStartedColorRecurcively(engine::Color::FromHex("#F2836B"));
    EXPECT_EQ(system->StartColor(), engine::Color::FromHex("#F2836B"));
    // The child has its own start colour, so the recolouring has to go down the hierarchy.
    EXPECT_EQ(child->StartColor(), engine::Color::FromHex("#F2836B"));
}

TEST_F(VfxTest, ItDriftsWithABodysVelocityOverAParticlesLifetime) {
    Vfx& vfx = AddVfx(R"("_playOnEnable": false)");
    vfx.ApplyVelocityFrom({2, 0, 0});
    StepSeconds(0.55);
    // 2 units a second over the 0.5 s lifetime give 1 unit. The 0.55 s stepped would give 1.1 if
    // the drift did not end with the lifetime.
    EXPECT_NEAR(vfx.GetTransform().Position().x, 1.0f, 1e-4f);
}

} // namespace
} // namespace quillora
