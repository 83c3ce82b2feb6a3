// The kit's own small scenes, which the game's flow never reaches: a room of props joined by the runtime batcher,
// world text with outline and shadow, and a ragdoll figure on a lawn that feeds the grass. Loaded by the app's own
// list of types and drawn by the real renderer in a headless window.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "engine/animation/Animator.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "game/kit/Grass.h"
#include "game/kit/PullJoint.h"
#include "game/kit/Ragdoll.h"
#include "game/kit/RagdollAnimator.h"
#include "game/kit/RuntimeStaticBatcher.h"
#include "game/kit/ZornText.h"
#include "game/manager/GameSession.h"

namespace nookwise {
namespace {

using namespace engine;

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr double FrameSeconds = 1.0 / 60.0;

// Each test loads one scene through Load, which keeps it for TearDown to unload, and reaches its
// components by path through Find.
class KitContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRuntime::Install();
        RegisterComponentTypes();
        SceneFiles::Install();
        _window = Window::Create({.width = ScreenWidth, .height = ScreenHeight, .headless = true, .vsync = false});
        RenderDevice::Initialize(*_window);
    }
    void TearDown() override {
        // Still null when a test ended before it loaded a scene.
        if (scene != nullptr) {
            Scenes::Unload(*scene);
        }
        // Runs between unloading and shutting down, so what the loop still has to finish for the
        // unloaded scene happens while there is a device.
        FrameLoop::RunFrame(FrameSeconds, false);
        RenderDevice::Shutdown();
        _window.reset();
    }

    Scene& Load(const char* name) {
        // The count is a running total for the process, so the difference is checked and errors
        // from earlier tests don't matter. The frame below is included, so errors in the scene's
        // first frame count as well.
        const std::size_t errorsBefore = Log::ErrorCount();
        scene = &Scenes::LoadAdditive(name);
        FrameLoop::RunFrame(FrameSeconds, false);
        EXPECT_EQ(Log::ErrorCount(), errorsBefore) << name << " loads without an error";
        return *scene;
    }

    static void RunSeconds(double seconds, bool draw = false) {
        // A started frame counts as a whole one: 0.8 s gives 48 frames, and rounding in the
        // running sum may add one more.
        for (double t = 0; t < seconds; t += FrameSeconds) {
            FrameLoop::RunFrame(FrameSeconds, draw);
        }
    }

    static std::filesystem::path Shot(const std::string& name) {
        // Runs no frame of its own, so callers draw one first. The process id keeps parallel runs
        // from overwriting each other's pictures.
        const auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".png");
        std::string error;
        EXPECT_TRUE(RenderPipeline::CaptureFrame(path, &error)) << error;
        return path;
    }

    // Finds a component by its object's path in the loaded scene. A missing object and a missing
    // component are both reported with the path, and the reference is valid just when both checks
    // pass.
    template <class T>
    T& Find(const char* path) const {
        SceneObject* object = scene->Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

    Scene* scene = nullptr;

private:
    std::unique_ptr<Window> _window;
};

/// The share of pixels whose colour differs by more than a few steps in any channel.
double DifferingShare(const Texture2D& a, const Texture2D& b) {
    const auto pa = a.Pixels();
    const auto pb = b.Pixels();
    // Pictures of different size, or empty ones, count as wholly different, so a failed read can't
    // pass for an equal picture.
    if (pa.size() != pb.size() || pa.empty()) {
        return 1.0;
    }
    // A difference of 6 in a channel still counts as equal, 7 does not.
    constexpr int Tolerance = 6;
    std::size_t differing = 0;
    // Pixels are three bytes each, and the bound keeps the loop from reading past an incomplete
    // last one.
    for (std::size_t i = 0; i + 2 < pa.size(); i += 3) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int(pa[i + c]) - int(pb[i + c])) > Tolerance) {
                ++differing;
                // Leaves the channel loop, so a pixel counts once even if all three channels
                // differ.
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(pa.size() / 3);
}

TEST_F(KitContentTest, TheBatchedRoomDrawsTheSamePictureInFewerDraws) {
    Load("KitStaticBatch");
    FrameLoop::RunFrame(FrameSeconds, true);
    // Copied by value, so the frames drawn later don't change it.
    const FrameStatistics before = RenderPipeline::LastFrameStatistics();
    const auto picture = RenderPipeline::ReadScreen();
    ASSERT_NE(picture, nullptr);
    Shot("kit-batch-before");

    Find<stowly::RuntimeStaticBatcher>("Batch").Batch();
    // Two frames are drawn after batching, and the figures read below belong to the second.
    FrameLoop::RunFrame(FrameSeconds, true);
    FrameLoop::RunFrame(FrameSeconds, true);
    const FrameStatistics after = RenderPipeline::LastFrameStatistics();
    const auto batched = RenderPipeline::ReadScreen();
    Shot("kit-batch-after");
    EXPECT_LT(after.drawCalls, before.drawCalls) << before.drawCalls << " draws before, " << after.drawCalls;
    // Needed beside the draw count, which would also fall if props had vanished. At 540 x 960,
    // that is 518400 pixels, fewer than 5184 may differ.
    EXPECT_LT(DifferingShare(*picture, *batched), 0.01) << "the picture stays the same";
}

TEST_F(KitContentTest, WorldTextDrawsWithOutlineAndShadow) {
    Load("KitMeshText");
    RunSeconds(0.1);
    auto& title = Find<stowly::ZornText>("Title");
    auto& paragraph = Find<stowly::ZornText>("Paragraph");
    EXPECT_TRUE(title.IsOutlineActive());
    EXPECT_TRUE(Find<stowly::ZornText>("Subtitle").IsShadowActive());
    EXPECT_GT(title.GetMesh()->VertexCount(), 0u);
    const auto lines = paragraph.GetWrappedText();
    ASSERT_TRUE(lines);
    EXPECT_GE(lines->String.size(), 3u) << "the paragraph wraps to the board";
    // One width per wrapped line. Rounding forgives fractions: 760.3 passes as 760, while 760.6
    // becomes 761 and fails.
    for (float width : lines->Length) {
        EXPECT_LE(std::nearbyint(width), 760.0f);
    }
    FrameLoop::RunFrame(FrameSeconds, true);
    EXPECT_TRUE(std::filesystem::exists(Shot("kit-mesh-text")));
}

TEST_F(KitContentTest, TheFigureFallsIsDraggedAndBlendsBackToItsAnimation) {
    Load("KitRagdoll");
    auto& ragdollAnimator = Find<stowly::RagdollAnimator>("Figure");
    auto& ragdoll = Find<stowly::Ragdoll>("Figure/Rig");
    Transform& head = scene->Find("Figure/Rig/Hips/Head")->GetTransform();
    RunSeconds(0.5);
    // Measured while the animation still holds the figure, as the height that the fall is judged
    // against.
    const float standingHead = head.Position().y;
    EXPECT_GT(standingHead, 1.0f);
    EXPECT_FALSE(ragdoll.IsActive());

    ragdollAnimator.EnableRagdoll({0, 0, -3}); // towards the camera
    RunSeconds(2.0);
    EXPECT_LT(head.Position().y, standingHead - 0.5f) << "the figure lies on the lawn";

    // The finger holds the figure by its body; head and feet hang from it on their joints.
    auto& finger = Find<stowly::PullJoint>("Finger");
    Transform& body = scene->Find("Figure/Rig/Hips")->GetTransform();
    // The joint holds the body's transform until it is given null further down, which lets the
    // figure drop again.
    finger.SetPulledObject(&body);
    finger.GetTransform().SetPosition({0.6f, 1.6f, 0});
    RunSeconds(1.0, true);
    Shot("kit-ragdoll-dragged");
    // Sideways the body must stay within 0.2 of the finger, but in height 0.8 is allowed, because
    // it hangs below the point that holds it.
    const Vector3 gap = body.Position() - finger.GetTransform().Position();
    EXPECT_LT(Vector3(gap.x, 0, gap.z).Magnitude(), 0.2f) << "the body follows the finger";
    EXPECT_LT(std::abs(gap.y), 0.8f) << "and hangs from it";
    EXPECT_LT((head.Position() - body.Position()).Magnitude(), 0.8f) << "the head hangs on with it";
    finger.SetPulledObject(nullptr);
    RunSeconds(1.0);

    // Looks the bone up on each call, so it gives the position at that moment.
    const auto at = [this](const char* bone) { return scene->Find(bone)->GetTransform().Position(); };
    // The direction from the midpoint between the feet to the head. It is taken before the blend,
    // which moves these bones, and its height is dropped so that just the heading across the lawn
    // remains.
    Vector3 lying =
        at("Figure/Rig/Hips/Head") - (at("Figure/Rig/Hips/LeftFoot") + at("Figure/Rig/Hips/RightFoot")) * 0.5f;
    lying.y = 0;
    ragdollAnimator.BlendToAnimator();
    // The blend has to be over within these 0.8 s, and the figure standing in its idle clip.
    RunSeconds(0.8, true);
    EXPECT_FALSE(ragdollAnimator.IsBlending());
    EXPECT_TRUE(ragdollAnimator.Animator()->Enabled());
    const Transform& hips = scene->Find("Figure/Rig/Hips")->GetTransform();
    EXPECT_NEAR(hips.LocalPosition().y, 0.77f, 0.05f) << "the hips stand again in their idle clip";
    // Both vectors have length 1, so 0.95 allows about 18 degrees between them.
    EXPECT_GT(Vector3::Dot(scene->Find("Figure")->GetTransform().Forward(), lying.Normalized()), 0.95f)
        << "it got up facing the way its head lay";
    Shot("kit-ragdoll-standing");

    // The array comes back as plain floats, four to a vector, so sent[1] is the height of the
    // first agent, and at least four floats are needed.
    const auto sent = Shader::GetGlobalVectorArray(Shader::PropertyToID(stowly::Grass::Positions));
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(Shader::GetGlobalInt(Shader::PropertyToID(stowly::Grass::NumberOfGrassAgents)), 1);
    EXPECT_NEAR(sent[1], hips.Position().y + stowly::Grass::AgentLift, 0.05f) << "the lawn knows where the figure is";
}

TEST_F(KitContentTest, TheSessionPanelWakesHiddenAndShowsItsTurningBoxWhenRun) {
    Load("KitGameSession");
    auto& session = Find<stowly::GameSession>("GameSession");
    // Finds the canvas although it is inactive, which is the state checked next.
    SceneObject& canvas = *scene->Find("GameSession/Canvas");
    EXPECT_FALSE(canvas.ActiveSelf());
    session.RunLevel();
    // A copy taken after the level starts and before any frame runs, so a difference later comes
    // from the turning within the half second.
    const Quaternion before = scene->Find("GameSession/Canvas/Cube")->GetTransform().LocalRotation();
    RunSeconds(0.5, true);
    EXPECT_TRUE(canvas.ActiveSelf());
    EXPECT_NE(scene->Find("GameSession/Canvas/Cube")->GetTransform().LocalRotation(), before);
    Shot("kit-session");
    // Hides the panel at once; no frame runs before the check.
    session.StopLevel();
    EXPECT_FALSE(canvas.ActiveSelf());
}

} // namespace
} // namespace nookwise
