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
        engine::WorkerPool::SetDeterministic(true);
        engine::QualitySettings::SetAntiAliasing(4);
        engine::Scenes::SetActive(GetScene());
        library = CharactersLibrary::Instance();
        ASSERT_NE(library, nullptr);
        library->BuildRuntimeCache();
    }

    /// The player, the named customers in catalogue order, then one man and one woman of the passers-by.
    std::vector<CustomerController*> LineUp() {
        std::vector<CustomerController*> people{&library->Player()->Instantiate(nullptr)};
        for (const std::string& id : library->GetAllPredefinedCustomersIds()) {
            people.push_back(&library->GetPredefinedCustomer(id)->Instantiate(nullptr));
        }
        for (CustomerType type : {CustomerType::Man, CustomerType::Woman}) {
            SkinnedCustomerController& passer = library->GetSkinnedCustomer(type)->Instantiate(nullptr);
            passer.RandomizeLook();
            people.push_back(&passer);
        }
        const float first = -0.5f * Spacing * static_cast<float>(people.size() - 1);
        for (std::size_t i = 0; i < people.size(); ++i) {
            people[i]->GetSceneObject().SetActive(true);
            people[i]->GetSceneObject().GetTransform().SetPosition({first + Spacing * static_cast<float>(i), 0, 0});
        }
        return people;
    }

    void Stage(const engine::Vector3& eye = {0, 9, 16}) {
        AddBox("Floor", {0, -0.25f, 0}, {40, 0.5f, 12}, engine::Color::FromHex("#F2D6A2"));
        engine::Camera& camera = AddCamera("Camera", eye, {0, 2.6f, 0});
        camera.SetOrthographicSize(ViewHalfHeight);
        camera.SetBackgroundColor(engine::Color::FromHex("#91DBD7"));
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
        std::filesystem::create_directories(folder);
        return folder / name;
    }

    std::shared_ptr<CharactersLibrary> library;
};

TEST_F(CharacterLookRenderTest, EveryPersonStandsWholeAndLooksDifferent) {
    Stage();
    const std::vector<CustomerController*> people = LineUp();
    Frames(2);
    ASSERT_TRUE(engine::RenderPipeline::CaptureFrame(Shot("people.png")));
    std::printf("shot: %s\n", Shot("people.png").c_str());
}

TEST_F(CharacterLookRenderTest, PosesOfTheClips) {
    Stage({9, 8, 14});
    const std::vector<CustomerController*> people = LineUp();
    const std::vector<std::pair<const char*, float>> poses{{"Walk", 0.0f},       {"Walk", 0.25f},  {"Walk", 0.5f},
                                                           {"Wave", 0.2f},       {"Wave", 0.45f},  {"LookAround", 0.3f},
                                                           {"LookAround", 0.7f}, {"Breathe", 0.5f}};
    for (std::size_t i = 0; i < people.size(); ++i) {
        people[i]->Animator()->Play(poses[i].first, 0, poses[i].second);
    }
    Frames(1);
    ASSERT_TRUE(engine::RenderPipeline::CaptureFrame(Shot("poses.png")));
    std::printf("shot: %s\n", Shot("poses.png").c_str());
}

} // namespace
} // namespace stowly
