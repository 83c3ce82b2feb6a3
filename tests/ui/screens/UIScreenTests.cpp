/*
 * Follows screens through their whole life: Show requests a scene, a later frame loads and opens
 * the screen, and Close hands back a result once the screen is gone. Scenes are built in code by
 * BuildScreenScene, so no asset files are involved. Open screens are read from UIScreenLayout,
 * which is shared by them and also sets their order and distance. Because loading and unloading
 * finish in later frames, the tests run frames between a request and the check of its effect.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "tests/ui/InterfaceFixture.h"
#include "tests/ui/screens/ScreenTestScreens.h"
#include "toolkit/cameras/UICamera.h"
#include "ui/screens/UIScreenLayout.h"

namespace quillora::ui {
namespace {

using testing::MissingScreen;
using testing::NumberScreen;

class UIScreenTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The source builds a scene from its name alone and adds a screen just for "NumberScreen";
        // this is how MissingScreen ends up with a scene that lacks its screen.
        engine::Scenes::SetSource(&testing::BuildScreenScene);
    }

    /// A HUD with a full-screen shadow image, as the HUD scene holds it.
    UIShadow& AddHud() {
        engine::SceneObject& hudObject = canvasObject->CreateChild("Hud");
        // The object stays inactive until the image, shadow and HUD are wired together, so nothing
        // wakes with a reference still unset.
        hudObject.SetActive(false);
        auto& shadowRect = AddRect(hudObject, "Shadow", {540, 960}, {1080, 1920});
        auto& image = shadowRect.GetSceneObject().AddComponent<engine::Image>();
        // The black image starts disabled, so the HUD does not cover the screen before a transit
        // begins.
        image.SetEnabled(false);
        auto& shadow = shadowRect.GetSceneObject().AddComponent<UIShadow>();
        shadow.SetShadowGraphic(&image);
        auto& hud = hudObject.AddComponent<HudManager>();
        hud.SetShadow(&shadow);
        hudObject.SetActive(true);
        return shadow;
    }

    // Keeps the layout's order, lowest screen first, so `back()` is the top screen and an index
    // matches the order of opening.
    static std::vector<NumberScreen*> OpenNumberScreens() {
        std::vector<NumberScreen*> open;
        for (IUIScreen* screen : UIScreenLayout::Screens()) {
            if (auto* number = dynamic_cast<NumberScreen*>(screen)) {
                open.push_back(number);
            }
        }
        return open;
    }
};

TEST_F(UIScreenTest, AScreenIsDrawnByTheInterfaceCamera) {
    // The interface camera exists before the screen is shown, so the screen's canvas can take it
    // up on opening.
    engine::SceneObject& cameraObject = scene->CreateObject("UICamera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<UICamera>();
    NumberScreen::Show(1);
    Frame();
    const auto open = OpenNumberScreens();
    ASSERT_EQ(open.size(), 1u);
    const engine::Canvas* canvas = open[0]->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->EventCamera(), &camera) << "a screen stands before the interface camera, not on the overlay";
}

// Orders count up from 1, and each step brings the plane 10 units closer: order 1 lies at 900,
// order 2 at 890, order 4 at 870.
TEST_F(UIScreenTest, ScreensStackAboveEachOtherAndTheNextGoesAboveTheHighestLeft) {
    NumberScreen::Show(1);
    Frame();
    NumberScreen::Show(2);
    Frame();
    NumberScreen::Show(3);
    Frame();
    auto open = OpenNumberScreens();
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[0]->Order(), 1);
    EXPECT_FLOAT_EQ(open[0]->PlaneDistance(), 900.0f);
    EXPECT_EQ(open[1]->Order(), 2);
    EXPECT_FLOAT_EQ(open[1]->PlaneDistance(), 890.0f);
    EXPECT_EQ(open[2]->Order(), 3);
    EXPECT_FLOAT_EQ(open[2]->PlaneDistance(), 880.0f);

    open[1]->Close("middle");
    Frame(2);
    open = OpenNumberScreens();
    ASSERT_EQ(open.size(), 2u);
    // The screens that remain keep their orders; closing the middle one does not move the upper
    // one down.
    EXPECT_EQ(open[0]->Order(), 1);
    EXPECT_EQ(open[1]->Order(), 3);

    NumberScreen::Show(4);
    Frame();
    open = OpenNumberScreens();
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[2]->opened, 4);
    // The new order is the highest one left plus one, 3 + 1 = 4. Counting the open screens would
    // give 3 and clash with the screen already there.
    EXPECT_EQ(open[2]->Order(), 4);
    EXPECT_FLOAT_EQ(open[2]->PlaneDistance(), 870.0f);
}

TEST_F(UIScreenTest, OpenedScreenIsInteractableAndPlaysItsHaptic) {
    NumberScreen* shown = nullptr;
    NumberScreen::Show(7, {}, false, {}, [&shown](NumberScreen& screen) { shown = &screen; });
    // Show returns before the screen exists, so the callback must not have run until a frame has
    // passed.
    EXPECT_EQ(shown, nullptr);
    Frame();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->opened, 7);
    EXPECT_TRUE(shown->Interactable());
    EXPECT_TRUE(shown->RootCanvasGroup()->Interactable());
    ASSERT_FALSE(haptics->played.empty());
    EXPECT_EQ(haptics->played.back(), HapticFeedbackType::RigidImpact);
}

TEST_F(UIScreenTest, BackKeyClosesOnlyTheTopScreenAndTheResultComesAfterItIsGone) {
    std::vector<std::string> results;
    NumberScreen::Show(1, [&results](const std::string& result) { results.push_back("first:" + result); });
    Frame();
    // Empty until the callback runs, which tells a callback that never came apart from one that
    // ran while the screen was still alive.
    std::optional<bool> topAliveAtClose;
    engine::Ref<NumberScreen> top;
    // The lambda captures by reference because `top` is filled in after this call, when the screen
    // has loaded; at closing time it reads the current value.
    NumberScreen::Show(2, [&](const std::string& result) {
        results.push_back("second:" + result);
        topAliveAtClose = static_cast<bool>(top);
    });
    Frame();
    top = engine::Ref<NumberScreen>(OpenNumberScreens().back());
    ASSERT_EQ(top->opened, 2);

    PressBackKey();
    Frame(2);
    // One key press gives one result. NumberScreen suppresses the event as it closes, so the
    // screen below does not react to the same press.
    EXPECT_EQ(results, std::vector<std::string>{"second:back"});
    ASSERT_TRUE(topAliveAtClose.has_value());
    EXPECT_FALSE(*topAliveAtClose);
    ASSERT_EQ(OpenNumberScreens().size(), 1u);

    PressBackKey();
    Frame(2);
    EXPECT_EQ(results, (std::vector<std::string>{"second:back", "first:back"}));
    EXPECT_TRUE(OpenNumberScreens().empty());
}

TEST_F(UIScreenTest, ClosingEventIsRaisedOnceEvenWhenCloseIsCalledTwice) {
    NumberScreen::Show(1);
    Frame();
    NumberScreen& screen = *OpenNumberScreens().front();
    int closing = 0;
    int closed = 0;
    screen.ScreenClosing.SubscribeFor(engine::ApplicationLifetime(), [&closing](NumberScreen&) { ++closing; });
    screen.ScreenClosed.SubscribeFor(engine::ApplicationLifetime(), [&closed](const std::string&) { ++closed; });
    screen.Close("a");
    // The second call comes while the screen is still closing and must have no effect.
    screen.Close("b");
    // Interaction ends at once, before a frame has run, so a closing screen takes no more input.
    EXPECT_FALSE(screen.Interactable());
    Frame(2);
    EXPECT_EQ(closing, 1);
    EXPECT_EQ(closed, 1);
}

// Both requests are made before a frame runs and name the same scene, so each has to be matched
// with its own loaded copy: parameter 1 with the first, 2 with the second.
TEST_F(UIScreenTest, TwoPendingShowsEachBindToTheCopyTheyLoaded) {
    std::vector<NumberScreen*> shown;
    std::vector<std::string> results;
    auto remember = [&shown](NumberScreen& screen) { shown.push_back(&screen); };
    NumberScreen::Show(1, [&results](const std::string& r) { results.push_back("1:" + r); }, false, {}, remember);
    NumberScreen::Show(2, [&results](const std::string& r) { results.push_back("2:" + r); }, false, {}, remember);
    Frame();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[0]->opened, 1);
    EXPECT_EQ(shown[1]->opened, 2);
    // A count of 1 on each copy rules out one screen having received both parameters.
    EXPECT_EQ(shown[0]->loadedCount, 1);
    EXPECT_EQ(shown[1]->loadedCount, 1);
    EXPECT_TRUE(shown[1]->Interactable());

    shown[1]->Close("x");
    Frame(2);
    // Closing the second copy calls its own result callback and leaves the first one's silent.
    EXPECT_EQ(results, std::vector<std::string>{"2:x"});
}

TEST_F(UIScreenTest, ReloadAndShowReplacesTheOpenScreenOnceItIsGone) {
    NumberScreen::Show(1);
    Frame();
    NumberScreen::ReloadAndShow(2);
    // The old screen has to unload before the new one loads, so this takes more frames than a
    // plain Show.
    Frame(3);
    const auto open = OpenNumberScreens();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->opened, 2);
}

TEST_F(UIScreenTest, WhoSubscribesWhileTheScreenUnloadsHearsTheResultAndReloadStillShowsTheNewOne) {
    NumberScreen::Show(1);
    Frame();
    NumberScreen& screen = *OpenNumberScreens().front();
    std::vector<std::string> results;
    screen.Close("first");
    // Subscribing after Close still works, because the result is delivered when the unloading ends
    // and not inside Close.
    screen.ScreenClosed.SubscribeFor(engine::ApplicationLifetime(),
                                     [&results](const std::string& result) { results.push_back(result); });
    // The reload arrives while the old screen is already closing; it must neither swallow that
    // screen's result nor lose its own request.
    NumberScreen::ReloadAndShow(2);
    Frame(3);
    EXPECT_EQ(results, std::vector<std::string>{"first"});
    const auto open = OpenNumberScreens();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->opened, 2);
}

// The transit callback marks full cover. At 0.3 s the shadow is up but still darkening, by 0.8 s
// the callback has run, and a frame plus 0.7 s later the screen is open and the fade is back at 0.
TEST_F(UIScreenTest, TransitShadowCoversTheLoadAndLiftsWhenTheScreenOpens) {
    UIShadow& shadow = AddHud();
    bool transit = false;
    NumberScreen::Show(1, {}, true, [&transit] { transit = true; });
    Seconds(0.3);
    EXPECT_TRUE(shadow.IsShown());
    EXPECT_FALSE(transit);
    Seconds(0.5);
    EXPECT_TRUE(transit);
    Frame();
    ASSERT_EQ(OpenNumberScreens().size(), 1u);
    Seconds(0.7);
    EXPECT_FALSE(shadow.IsShown());
    EXPECT_FLOAT_EQ(shadow.Fade(), 0.0f);
}

// A failed load must still lift the shadow, or it would go on covering the screen. The error names
// the screen class, and the shown callback stays uncalled because there is no screen to pass to
// it.
TEST_F(UIScreenTest, SceneWithoutItsScreenLogsAnErrorAndLiftsTheShadow) {
    UIShadow& shadow = AddHud();
    bool shownCalled = false;
    MissingScreen::Show({}, {}, true, {}, [&shownCalled](MissingScreen&) { shownCalled = true; });
    Seconds(0.8);
    EXPECT_TRUE(LoggedContaining("MissingScreen"));
    Seconds(0.7);
    EXPECT_FALSE(shadow.IsShown());
    EXPECT_FALSE(shownCalled);
}

// The screen is put together by hand without a CanvasGroup. The missing group brings a warning
// that names the object, while the interactable flag is set all the same.
TEST_F(UIScreenTest, ScreenWithoutRootGroupWarnsWhenMadeInteractable) {
    engine::SceneObject& object = scene->CreateObject("Bare");
    object.AddComponent<engine::Canvas>();
    auto& screen = object.AddComponent<NumberScreen>();
    screen.SetInteractable(true);
    EXPECT_TRUE(screen.Interactable());
    EXPECT_TRUE(LoggedContaining("Bare doesn't have root CanvasGroup! Please, fix!"));
}

} // namespace
} // namespace quillora::ui
