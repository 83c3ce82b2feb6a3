/*
 * Draws particle systems and checks their pixels and draw calls: where a burst shows, how depth
 * and layers hide it, whether a replay repeats it exactly, and how systems share calls. The
 * systems emit on request from fixed seeds, which keeps each picture repeatable. Draw call tests
 * first count a frame without particles and compare against it. The last fixture throws confetti
 * into the furnished room at full portrait size.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "tests/engine/render/DioramaScene.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// The dereference happens at compile time, so a malformed hex string stops the build instead of
// failing in a test.
constexpr Color Coral = *Color::TryParseHex("#F2836B");
constexpr Color Mint = *Color::TryParseHex("#9ED9B5");
constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr int CenterX = testing::RenderTest::Width / 2;
constexpr int CenterY = testing::RenderTest::Height / 2;
constexpr std::uint32_t BurstSeed = 7;
constexpr float Forever = 1000.0f; // seconds: particles that outlive the test

// Alpha is ignored, so this holds for the black background whatever its alpha.
bool IsBlack(const std::array<std::uint8_t, 4>& pixel) {
    return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
}

// Both ends are given for each image, so images of different sizes compare as unequal.
bool SameBytes(const Texture2D& a, const Texture2D& b) {
    return std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin(), b.Pixels().end());
}

// Full-bright ambient, no key light; the camera looks along +Z at the origin, 32 pixels to a unit.
class ParticleDrawTest : public testing::RenderTest {
protected:
    void SetUp() override {
        // The base set-up comes first, and the settings below then adjust it.
        RenderTest::SetUp();
        RenderSettings::SetAmbientSkyColor(Color::White());
        RenderSettings::SetAmbientGroundColor(Color::White());
        RenderSettings::SetContactShadow(0.0f, 0.1f, 0.0f);
    }

    Camera& FrontCamera() {
        Camera& camera = AddCamera("Camera", {0, 0, -10}, {0, 0, 0});
        camera.SetOrthographicSize(2.0f);
        return camera;
    }

    /// Still particles of `size` scattered in a ball of `radius` around `position`, the same ones in every run.
    ParticleSystem& AddBurst(std::string name, const Vector3& position, const Color& color, int count,
                             float radius = 0.5f, float size = 0.2f, std::string material = {}) {
        SceneObject& object = GetScene().CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        // With no start on awake and a rate of zero, the particles come from Emit() alone, so a
        // test knows their exact number.
        system.SetPlayOnAwake(false);
        system.SetRateOverTime(0.0f);
        system.SetStartSpeed(ParticleRange::Constant(0.0f));
        system.SetStartLifetime(ParticleRange::Constant(Forever));
        system.SetStartSize(ParticleRange::Constant(size));
        system.SetStartColor(color);
        system.Shape().type = ParticleShapeType::Sphere;
        system.Shape().radius = radius;
        // The seed is fixed before Play() and Emit(), because the particles' places are drawn when
        // they are emitted.
        system.SetAutoRandomSeed(false);
        system.SetRandomSeed(BurstSeed);
        system.SetMaterial(std::move(material));
        system.Play(false);
        system.Emit(count);
        return system;
    }

    // The draw calls that particles add to a frame, given the count of the same view without them.
    static int ParticleDraws(int withParticles, int without) { return withParticles - without; }
};

TEST_F(ParticleDrawTest, BurstColoursThePixelsAroundItAndNothingElse) {
    FrontCamera();
    AddBurst("Burst", {0, 0, 0}, Coral, 40);
    const auto image = Draw();
    // A quad 0.2 wide reaches about 0.14 from its centre when turned, so the burst spans (0.5 +
    // 0.14) * 32, about 21 pixels.
    constexpr int BurstReachPixels = 24; // ball radius plus half a turned quad, at 32 pixels a unit, and a margin
    constexpr int CoreRadiusPixels = 10;
    int coloured = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float distance = std::hypot(static_cast<float>(x - CenterX), static_cast<float>(y - CenterY));
            const bool black = IsBlack(At(*image, x, y));
            // Beyond the reach each pixel must be black, and the first that is not ends the test.
            // Between the core and the reach either is allowed, as the scatter leaves gaps.
            if (distance > BurstReachPixels) {
                ASSERT_TRUE(black) << "at " << x << ", " << y;
            } else if (distance < CoreRadiusPixels && !black) {
                ++coloured;
            }
        }
    }
    // The core circle holds about 314 pixels, so more than 100 means that roughly a third of it is
    // covered.
    EXPECT_GT(coloured, CoreRadiusPixels * CoreRadiusPixels);
}

TEST_F(ParticleDrawTest, ParticleBehindAnOpaqueBoxIsHiddenAndOneInFrontShows) {
    FrontCamera();
    AddBox("Wall", {0, 0, 0}, {2, 2, 0.5f}, Green);
    // The wall's own colour, taken before there are particles, is what a hidden particle must
    // leave unchanged.
    const auto wall = At(*Draw(), CenterX, CenterY);
    struct Case {
        float z;
        bool shows;
    };
    // The camera sits at z -10, so a particle at z 2 is behind the box and one at -2 is in front.
    for (const Case& c : {Case{2.0f, false}, Case{-2.0f, true}}) {
        // A radius of 0 puts the single particle exactly at the centre, and a size of 1 makes it
        // 32 pixels wide, so the centre pixel is enough to judge by.
        ParticleSystem& dot = AddBurst("Dot", {0, 0, c.z}, Coral, 1, 0.0f, 1.0f);
        EXPECT_EQ(At(*Draw(), CenterX, CenterY) != wall, c.shows) << "particle at z " << c.z;
        // Otherwise this dot would still be in the scene for the next case.
        dot.GetSceneObject().SetActive(false);
    }
}

TEST_F(ParticleDrawTest, SystemOnALayerTheCameraMasksOutIsNotDrawn) {
    constexpr int EffectsLayer = 8;
    Camera& camera = FrontCamera();
    AddBurst("Burst", {0, 0, 0}, Coral, 1, 0.0f, 1.0f).GetSceneObject().SetLayer(EffectsLayer);
    camera.SetCullingMask(~Layers::Bit(EffectsLayer));
    EXPECT_TRUE(IsBlack(At(*Draw(), CenterX, CenterY)));
    // The same particle must show once its layer is let in, which proves that the mask hid it and
    // not some other cause.
    camera.SetCullingMask(Layers::Bit(EffectsLayer));
    EXPECT_FALSE(IsBlack(At(*Draw(), CenterX, CenterY)));
}

TEST_F(ParticleDrawTest, OverlappingSystemsDrawTheSameBytesInEveryRun) {
    FrontCamera();
    ParticleSystem& near = AddBurst("Near", {0.2f, 0, -1}, Coral, 60, 0.8f, 0.3f);
    ParticleSystem& far = AddBurst("Far", {-0.2f, 0, 1}, Mint, 60, 0.8f, 0.3f, "particle-dot");
    // This affects only particles emitted later, so replay() also runs before the first picture.
    // Without that, the first would show unturned particles and the second turned ones.
    near.SetStartRotation({0.0f, 360.0f});
    const auto replay = [&] {
        for (ParticleSystem* system : {&near, &far}) {
            // Clearing removes the old particles. Without it each replay would add 60 more, and
            // the pictures would differ.
            system->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
            system->Play(false);
            system->Emit(60);
        }
    };
    replay();
    const auto first = Draw();
    replay();
    EXPECT_TRUE(SameBytes(*first, *Draw()));
}

TEST_F(ParticleDrawTest, NearerSystemCoversAFartherOneWhateverTheirOrder) {
    FrontCamera();
    // The near system is created first, so drawing in order of creation would put the far one on
    // top.
    AddBurst("Near", {0, 0, -1}, Coral, 1, 0.0f, 1.0f);
    AddBurst("Far", {0, 0, 1}, Mint, 1, 0.0f, 1.0f);
    const auto coralOnTop = At(*Draw(), CenterX, CenterY);
    // Coral has more red than green (242 against 131) and mint less (158 against 217), so this
    // comparison tells which one is on top.
    EXPECT_GT(coralOnTop[0], coralOnTop[1]);
}

TEST_F(ParticleDrawTest, EmittingSystemsSharingAMaterialDrawInOneCall) {
    FrontCamera();
    // A frame without particles gives the number of calls to subtract.
    Draw();
    const int empty = RenderPipeline::LastFrameStatistics().drawCalls;
    constexpr int SystemCount = 5;
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < SystemCount; ++i) {
        // The centres run from -0.6 to 0.6 in steps of 0.3 while each ball has a radius of 0.5, so
        // neighbours overlap.
        ParticleSystem& system =
            AddBurst("Burst" + std::to_string(i), {0.3f * static_cast<float>(i) - 0.6f, 0, 0}, Coral, 3);
        system.SetRateOverTime(200.0f);
        system.SetStartSpeed(ParticleRange::Constant(0.5f));
        systems.push_back(&system);
    }
    constexpr int Frames = 10;
    constexpr float FrameSeconds = 1.0f / 60.0f;
    for (int frame = 0; frame < Frames; ++frame) {
        for (ParticleSystem* system : systems) {
            // Time is stepped by hand, so the particle counts change from frame to frame while the
            // draw must stay a single call.
            system->Simulate(FrameSeconds);
        }
        Draw();
        EXPECT_EQ(ParticleDraws(RenderPipeline::LastFrameStatistics().drawCalls, empty), 1) << "frame " << frame;
    }
    // At 200 a second, ten frames of 1/60 second emit about 33 particles. More than the first 3
    // shows that the systems really were emitting.
    EXPECT_GT(systems.front()->ParticleCount(), 3);
}

TEST_F(ParticleDrawTest, SystemsWithDifferentMaterialsDrawOneCallEachAtMost) {
    FrontCamera();
    Draw();
    const int empty = RenderPipeline::LastFrameStatistics().drawCalls;
    AddBurst("Flakes", {0, 0, 0}, Coral, 20);
    // Each system has a depth and a material of its own, so three calls are expected.
    AddBurst("Dots", {0, 0, 1}, Mint, 20, 0.5f, 0.2f, "particle-dot");
    AddBurst("Glow", {0, 0, 2}, Mint, 20, 0.5f, 0.2f, "particle-glow");
    Draw();
    EXPECT_EQ(ParticleDraws(RenderPipeline::LastFrameStatistics().drawCalls, empty), 3);
}

class ParticleLookTest : public testing::RenderTest {
protected:
    static constexpr int ShotWidth = 540;
    static constexpr int ShotHeight = 960;

    void SetUp() override { Open(ShotWidth, ShotHeight); }
};

TEST_F(ParticleLookTest, ConfettiOverTheRoomIsDrawnInOneCall) {
    testing::DioramaScene room(GetScene());
    QualitySettings::SetAntiAliasing(4);
    RenderPipeline::RenderFrame(); // the first frame also draws the shadow map
    // The count is taken from this second frame, so the shadow map's calls do not inflate the
    // number compared at the end.
    RenderPipeline::RenderFrame();
    const int roomDraws = RenderPipeline::LastFrameStatistics().drawCalls;
    constexpr const char* Palette[] = {"#F2836B", "#FFD56B", "#9ED9B5", "#8EC9F0", "#B9A3E3", "#F5B5C0", "#5FA877"};
    std::uint32_t seed = 1;
    for (const char* hex : Palette) {
        SceneObject& object = GetScene().CreateObject("Confetti");
        object.GetTransform().SetPosition({0.4f, 1.6f, 0.2f});
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.SetPlayOnAwake(false);
        system.SetRateOverTime(0.0f);
        system.SetStartLifetime(ParticleRange::Constant(Forever));
        system.SetStartSpeed({1.0f, 2.5f});
        system.SetStartSize({0.07f, 0.13f});
        system.SetStartRotation({0.0f, 360.0f});
        system.SetGravityModifier(0.15f);
        system.SetStartColor(*Color::TryParseHex(hex));
        system.Shape().type = ParticleShapeType::Sphere;
        system.Shape().radius = 0.2f;
        system.SetAutoRandomSeed(false);
        // A seed for each colour, or all seven would scatter in the same pattern and cover each
        // other.
        system.SetRandomSeed(seed++);
        system.Play(false);
        system.Emit(14);
        // Lets the pieces fly apart before the shot: at speeds of 1 to 2.5 they cover about 0.35
        // to 0.88 units, gravity aside.
        system.Simulate(0.35f);
    }
    const auto folder = std::filesystem::temp_directory_path() / "nookwise-render";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(RenderPipeline::CaptureFrame(folder / "confetti.png"));
    // None of the seven systems sets a material, so they share one, and their 7 * 14 = 98
    // particles must add a single call.
    EXPECT_EQ(RenderPipeline::LastFrameStatistics().drawCalls, roomDraws + 1);
}

} // namespace
} // namespace engine
