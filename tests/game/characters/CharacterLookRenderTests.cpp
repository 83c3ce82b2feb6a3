/*
 * Renders the whole cast of the characters library in a row and judges it both from pixels and
 * from the placement of rig parts. Staging adds the floor, light and main camera, on which the
 * world-to-screen helpers depend, so it comes before any pixel is sampled. The line-up
 * instantiates and spaces the people, frames are run, and the screen is saved for viewing. The
 * first test reads colours back at known world heights; the second freezes people in chosen
 * animation poses and compares hands and feet in their own space.
 */
#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/types/Types.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "game/characters/CharactersLibrary.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/characters/SkinnedCustomerController.h"
#include "game/effects/CustomerIdleStateSelector.h"
#include "tests/engine/render/RenderFixture.h"

namespace stowly {
namespace {

/// Every person of the catalogue standing in a row on a sand floor, facing a camera that looks down on them as the
/// maps do, lit by the warm key light. The shots land in a per-process folder for people to look at.
class CharacterLookRenderTest : public engine::testing::RenderTest {
protected:
    static constexpr int ShotWidth = 1600;
    static constexpr int ShotHeight = 560;
    static constexpr float Spacing = 3.0f;        // world units between two people's feet
    static constexpr float ViewHalfHeight = 4.7f; // world units of half the view's height
    static constexpr float FrameTime = 1.0f / 60.0f;

    void SetUp() override {
        Open(ShotWidth, ShotHeight);
        engine::Types::Register<engine::Animator>("Animator");
        engine::Types::Register<engine::MeshFilter>("MeshFilter");
        engine::Types::Register<engine::Renderer>("Renderer");
        engine::Types::Register<engine::MeshRenderer>("MeshRenderer");
        engine::Types::Register<CustomerController>("CustomerController");
        engine::Types::Register<PredefinedCustomerController>("PredefinedCustomerController");
        engine::Types::Register<SkinnedCustomerController>("SkinnedCustomerController");
        engine::StateMachineBehaviour::Register<CustomerIdleStateSelector>("CustomerIdleStateSelector");
        // Keeps worker scheduling from influencing what the frames produce, so the checks are
        // repeatable.
        engine::WorkerPool::SetDeterministic(true);
        engine::QualitySettings::SetAntiAliasing(4);
        engine::Scenes::SetActive(GetScene());
        library = CharactersLibrary::Instance();
        ASSERT_NE(library, nullptr);
        // Lookups of customers are served from this cache, so it must be built before anyone is
        // lined up.
        library->BuildRuntimeCache();
    }

    /// The player, the named customers in catalogue order, then one man and one woman of the passers-by.
    std::vector<CustomerController*> LineUp() {
        // The order matters to the tests: index 0 is the player, the named customers follow, and
        // the two passers-by with random looks are last.
        std::vector<CustomerController*> people{&library->Player()->Instantiate(nullptr)};
        for (const std::string& id : library->GetAllPredefinedCustomersIds()) {
            people.push_back(&library->GetPredefinedCustomer(id)->Instantiate(nullptr));
        }
        for (CustomerType type : {CustomerType::Man, CustomerType::Woman}) {
            SkinnedCustomerController& passer = library->GetSkinnedCustomer(type)->Instantiate(nullptr);
            passer.RandomizeLook();
            people.push_back(&passer);
        }
        // Centres the row on x = 0. With eight people the first stands at -0.5 x 3 x 7 = -10.5 and
        // the last at 10.5, inside a view that reaches about 13.4 units to either side. The player
        // is always present, so size() - 1 can't wrap around.
        const float first = -0.5f * Spacing * static_cast<float>(people.size() - 1);
        for (std::size_t i = 0; i < people.size(); ++i) {
            people[i]->GetSceneObject().SetActive(true);
            people[i]->GetSceneObject().GetTransform().SetPosition({first + Spacing * static_cast<float>(i), 0, 0});
        }
        return people;
    }

    void Stage(const engine::Vector3& eye = {0, 9, 16}) {
        // The box is 0.5 high and centred at -0.25, so its top is at y = 0, where the people's
        // feet are placed.
        AddBox("Floor", {0, -0.25f, 0}, {40, 0.5f, 12}, engine::Color::FromHex("#F2D6A2"));
        engine::Camera& camera = AddCamera("Camera", eye, {0, 2.6f, 0});
        camera.SetOrthographicSize(ViewHalfHeight);
        // Must be the same colour as SkyPixel, or the background would no longer be recognised as
        // sky.
        camera.SetBackgroundColor(engine::Color::FromHex("#91DBD7"));
        // The tag lets Camera::Main() find this camera, which Screen relies on.
        camera.GetSceneObject().SetTag(engine::Camera::MainCameraTag);
        AddLight({-0.35f, -0.8f, -0.5f});
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::FrameLoop::RunFrame(FrameTime, true);
        }
    }

    static std::filesystem::path Shot(const std::string& name) {
        const auto folder =
            std::filesystem::temp_directory_path() / ("nookwise-character-looks-" + std::to_string(::getpid()));
        // Succeeds without effect when the folder is already there, so both tests can save into
        // it.
        std::filesystem::create_directories(folder);
        return folder / name;
    }

    using Pixel = std::array<std::uint8_t, 4>;

    engine::Vector3 Screen(const engine::Vector3& world) const {
        return engine::Camera::Main()->WorldToScreenPoint(world);
    }

    Pixel PixelAt(const engine::Texture2D& image, const engine::Vector3& world) const {
        const engine::Vector3 screen = Screen(world);
        // The casts cut to whole pixels and nothing is clamped, so the world point has to lie
        // inside the view.
        return image.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    static int Difference(const Pixel& a, const Pixel& b) {
        // The bytes are promoted to int before subtracting, so a negative difference survives
        // until std::abs. Alpha is ignored, which gives a range of 0 to 765.
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }

    static bool IsSky(const Pixel& pixel) { return Difference(pixel, SkyPixel) < SkyTolerance; }

    /// The highest row of the column that isn't sky.
    static int TopOfColumn(const engine::Texture2D& image, int x) {
        // Row 0 is the bottom of the image, as in the camera's screen points, so the scan starts
        // at the last row and goes down. A column that is sky throughout gives -1.
        for (int y = image.Height() - 1; y >= 0; --y) {
            if (!IsSky(image.GetPixel(x, y))) {
                return y;
            }
        }
        return -1;
    }

    /// Where a part of the person's rig stands, in the person's own space.
    static engine::Vector3 Local(CustomerController& person, const char* path) {
        const engine::SceneObject* part = person.GetSceneObject().Find(path);
        EXPECT_NE(part, nullptr) << path;
        // A missing part is reported as a failure, and a zero vector is returned so that the test
        // carries on without a null dereference. Converting to the person's space removes their
        // place in the row from the result.
        return part == nullptr ? engine::Vector3{}
                               : person.GetTransform().InverseTransformPoint(part->GetTransform().Position());
    }

    // The channels of the background colour #91DBD7 that Stage sets; change both together.
    static constexpr Pixel SkyPixel{0x91, 0xDB, 0xD7, 0xFF};
    static constexpr int SkyTolerance = 24;
    static constexpr int DistinctShirts = 40;      // summed channel difference between two named customers' shirts
    static constexpr float PersonHeight = 6.0f;    // world units from the soles to the crown
    static constexpr float HeightTolerance = 0.1f; // of the person's height on screen
    static constexpr float FaceHeight = 4.7f;      // world units over the soles
    static constexpr float ShirtHeight = 2.4f;
    static constexpr float ShoulderHeight = 3.45f;
    static constexpr float StrideReach = 0.3f; // world units a foot or hand swings out of line at a stride's end

    std::shared_ptr<CharactersLibrary> library;
};

TEST_F(CharacterLookRenderTest, EveryPersonStandsWholeSixUnitsTallAndTheNamedOnesDressDifferently) {
    Stage();
    const std::vector<CustomerController*> people = LineUp();
    Frames(2);
    ASSERT_TRUE(engine::RenderPipeline::CaptureFrame(Shot("people.png")));
    // Read after the capture with no frame in between, so the saved picture and the sampled pixels
    // show the same pose.
    const auto image = engine::RenderPipeline::ReadScreen();
    std::vector<Pixel> shirts;
    for (CustomerController* person : people) {
        const engine::Vector3 feet = person->GetTransform().Position();
        const std::string name = person->GetSceneObject().Name();
        for (float height : {0.2f, FaceHeight, ShirtHeight}) {
            EXPECT_FALSE(IsSky(PixelAt(*image, feet + engine::Vector3{0, height, 0})))
                << name << " is drawn at height " << height;
        }
        const engine::Vector3 crown = Screen(feet + engine::Vector3{0, PersonHeight, 0});
        const engine::Vector3 ground = Screen(feet);
        // From this camera a person covers about 332 of the 560 rows, so the tolerance is about 33
        // rows. If the person weren't drawn, the topmost pixel would be the floor's far edge, well
        // below the crown, and the check would fail.
        EXPECT_NEAR(TopOfColumn(*image, static_cast<int>(crown.x)), crown.y, (crown.y - ground.y) * HeightTolerance)
            << name << " stands about six units tall";
        shirts.push_back(PixelAt(*image, feet + engine::Vector3{0, ShirtHeight, 0}));
    }
    // The player plus the named customers. The passers-by are left out because their shirts are
    // random and may match somebody's.
    const std::size_t named = library->GetAllPredefinedCustomersIds().size() + 1;
    for (std::size_t a = 0; a < named; ++a) {
        // Starting at a + 1 compares each pair once and nobody with themselves: six people give 15
        // pairs.
        for (std::size_t b = a + 1; b < named; ++b) {
            EXPECT_GT(Difference(shirts[a], shirts[b]), DistinctShirts)
                << people[a]->GetSceneObject().Name() << " and " << people[b]->GetSceneObject().Name();
        }
    }
}

TEST_F(CharacterLookRenderTest, TheWalkSwingsArmsAgainstLegsAndTheWaveLiftsTheRightHandByTheHead) {
    Stage({9, 8, 14});
    const std::vector<CustomerController*> people = LineUp();
    // Entry i is the state and starting point for person i in the row, so there must be at least
    // as many entries as people. The indices used in the checks below depend on this order.
    const std::vector<std::pair<const char*, float>> poses{{"Walk", 0.0f},       {"Walk", 0.25f},  {"Walk", 0.5f},
                                                           {"Wave", 0.2f},       {"Wave", 0.45f},  {"LookAround", 0.3f},
                                                           {"LookAround", 0.7f}, {"Breathe", 0.5f}};
    for (std::size_t i = 0; i < people.size(); ++i) {
        people[i]->Animator()->Play(poses[i].first, 0, poses[i].second);
    }
    // The frame applies the poses that Play selected; the rig parts are measured only after it.
    Frames(1);
    ASSERT_TRUE(engine::RenderPipeline::CaptureFrame(Shot("poses.png")));

    // Persons 0 and 2 are half a walk cycle apart, at 0 and 0.5, so their limbs are at opposite
    // ends of the swing.
    for (std::size_t i : {0u, 2u}) {
        const float sign = i == 0 ? 1.0f : -1.0f; // half a stride later everything swings the other way
        // People face +z in their own space. Flipping the sign for person 2 lets one set of checks
        // serve both halves: a left foot at +0.4 becomes -0.4 and still counts as behind.
        const auto ahead = [&](const char* part) { return sign * Local(*people[i], part).z; };
        EXPECT_LT(ahead("Rig/LegL/Mesh"), -StrideReach) << "left foot behind";
        EXPECT_GT(ahead("Rig/LegR/Mesh"), StrideReach) << "right foot ahead";
        EXPECT_GT(ahead("Rig/ArmL/Hand"), StrideReach) << "left hand ahead, against its leg";
        EXPECT_LT(ahead("Rig/ArmR/Hand"), -StrideReach) << "right hand behind";
    }
    // Shoulder height plus one is 4.45, just under the face at 4.7, which a hanging arm can't
    // reach.
    EXPECT_GT(Local(*people[4], "Rig/ArmR/Hand").y, ShoulderHeight + 1.0f) << "the waving hand is up by the head";
    EXPECT_LT(Local(*people[4], "Rig/ArmL/Hand").y, ShirtHeight) << "the other hangs";
    EXPECT_GT(Local(*people[7], "Rig/ArmR/Hand").y, 1.0f) << "a breathing person's hands hang at the hips";
}

} // namespace
} // namespace stowly
