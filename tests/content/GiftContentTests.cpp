// The gifts as the result and gift-box screens get them: the wrapped box with its clips, the gift models and the
// interface views that draw a gift through their own cameras, loaded by the app's own list of types and drawn by the
// real renderer in a headless window.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/gifts/GiftBox.h"
#include "game/gifts/GiftUtils.h"
#include "game/gifts/UI3DGiftView.h"

namespace nookwise {
namespace {

using namespace engine;

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr double FrameSeconds = 1.0 / 60.0;

// Gives each test a headless window, a renderer and an active, empty scene. Tests advance time
// themselves through RunSeconds, which draws only when asked to.
class GiftContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRuntime::Install();
        RegisterComponentTypes();
        SceneFiles::Install();
        _window = Window::Create({.width = ScreenWidth, .height = ScreenHeight, .headless = true, .vsync = false});
        RenderDevice::Initialize(*_window);
        scene = &Scenes::Create("Gifts");
        Scenes::SetActive(*scene);
    }
    void TearDown() override {
        Scenes::Unload(*scene);
        // This frame runs after the unload but before the shutdown, so whatever the scene still
        // releases in it finds a working renderer.
        FrameLoop::RunFrame(FrameSeconds, false);
        RenderDevice::Shutdown();
        _window.reset();
    }
    void RunSeconds(double seconds, bool draw = false) {
        // A started frame runs in full, so a length between two frames is rounded up.
        // RunSeconds(FrameSeconds) runs exactly one frame: t is 0 at first, then equals the limit
        // and the loop ends.
        for (double t = 0; t < seconds; t += FrameSeconds) {
            FrameLoop::RunFrame(FrameSeconds, draw);
        }
    }
    SceneObject& Place(const std::string& path, SceneObject* parent = nullptr) {
        const auto found = Resources::LoadTemplate(path);
        EXPECT_NE(found, nullptr) << path;
        return found->Instantiate(parent);
    }

    // Set in SetUp and unloaded in TearDown; tests only borrow it.
    Scene* scene = nullptr;

private:
    std::unique_ptr<Window> _window;
};

TEST_F(GiftContentTest, BothOpenClipsBurstBeforeTheyEndAndRaiseEachEventOnce) {
    for (const bool jumpOn : {false, true}) {
        SCOPED_TRACE(jumpOn ? "Open_Result" : "Open");
        auto* box = Place("Gift/GiftBox").GetComponent<stowly::GiftBox>();
        ASSERT_NE(box, nullptr);
        RunSeconds(0.1);
        // Both callbacks write here by reference, so the list has to outlive every frame in which
        // the box can still call them. The box is therefore destroyed, and one more frame run,
        // before the round ends.
        std::vector<std::string> order;
        box->PlayOpen(jumpOn, [&order] { order.push_back("vfx"); }, [&order] { order.push_back("opened"); });
        RunSeconds(2.5);
        // Comparing the whole list checks order and number at once: a second "vfx", a missing
        // "opened" or the two swapped would all fail. Both must arrive within the 2.5 seconds run
        // above.
        EXPECT_EQ(order, (std::vector<std::string>{"vfx", "opened"}));
        SceneObject::Destroy(box->GetSceneObject());
        RunSeconds(FrameSeconds);
    }
}

TEST_F(GiftContentTest, EveryGiftOfTheTableHasBothViews) {
    for (const stowly::GiftType type : {stowly::GiftType::TempGift1, stowly::GiftType::TempGift2}) {
        const std::string box = stowly::GiftUtils::GetGiftResourcePath(type, stowly::GiftViewType::GiftBox);
        const std::string item = stowly::GiftUtils::GetGiftResourcePath(type, stowly::GiftViewType::GiftItem);
        // The box view only has to load, while the item view is also instantiated to see that it
        // carries its UI3DGiftView.
        EXPECT_NE(Resources::LoadTemplate(box), nullptr) << box;
        const auto view = Resources::LoadTemplate(item);
        ASSERT_NE(view, nullptr) << item;
        SceneObject& copy = view->Instantiate();
        EXPECT_NE(copy.GetComponent<stowly::UI3DGiftView>(), nullptr) << item;
        SceneObject::Destroy(copy);
    }
}

TEST_F(GiftContentTest, AnInterfaceViewDrawsItsGiftIntoItsPictureWithoutFog) {
    SceneObject& canvasObject = scene->CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    // Taken before the view is placed, so errors logged while it loads, draws or is read back
    // count against it, and earlier ones don't.
    const std::size_t errorsBefore = Log::ErrorCount();
    auto* view = Place("Gift/GiftItem_TempGift1", &canvasObject).GetComponent<stowly::UI3DGiftView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->HolderTransform(), nullptr);
    // The view sits below the canvas, but its holder must have no canvas among its parents.
    EXPECT_EQ(view->HolderTransform()->GetSceneObject().GetComponentInParent<Canvas>(), nullptr)
        << "a canvas would draw the gift itself";
    // Drawing is on here, unlike in the other tests, because the picture is read back below.
    RunSeconds(3 * FrameSeconds, true);
    ASSERT_NE(view->Target(), nullptr);
    EXPECT_EQ(view->Target()->Width(), 512);

    // ReadPixels copies from the active render texture, so the view's target is made active just
    // for the copy and released right after it.
    RenderTexture::SetActive(view->Target().get());
    Texture2D picture(view->Target()->Width(), view->Target()->Height());
    picture.ReadPixels(0, 0, picture.Width(), picture.Height());
    RenderTexture::SetActive(nullptr);
    int covered = 0;
    // Looks at every eighth pixel both ways and counts those whose alpha is above zero. A picture
    // of 512 by 512 gives 64 times 64, or 4096 samples, so more than 409 and fewer than 3686 of
    // them must be covered. An empty picture fails the first limit and a filled background the
    // second.
    for (int y = 0; y < picture.Height(); y += 8) {
        for (int x = 0; x < picture.Width(); x += 8) {
            covered += picture.GetPixel(x, y)[3] > 0 ? 1 : 0;
        }
    }
    const int samples = (picture.Width() / 8) * (picture.Height() / 8);
    EXPECT_GT(covered, samples / 10) << "the gift fills a good part of its picture";
    EXPECT_LT(covered, samples * 9 / 10) << "around the gift the picture stays clear";
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);

    // No frame runs between hiding and the check, so the view has to let go of its target at once.
    view->GetSceneObject().SetActive(false);
    EXPECT_EQ(view->Target(), nullptr) << "a hidden view gives its picture back";
}

} // namespace
} // namespace nookwise
