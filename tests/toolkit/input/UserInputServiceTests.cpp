/*
 * Checks that the touch and back-button switches stop and restore real input, not just a flag. A
 * test enables actions or injects a key, runs frames, and reads the outcome from action states or
 * a handler's press count. The controllers are exercised alone first, then together behind
 * CommonUserInputService, and last through the static UserInputService, which works on a host. The
 * fixture installs the input system before each test, because the actions and injected keys go
 * through it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/input/BackButtonPressedEventArgsExtensions.h"
#include "toolkit/input/CommonUserInputService.h"
#include "toolkit/input/IBackButtonHandler.h"
#include "toolkit/input/InputMapBackButtonController.h"
#include "toolkit/input/InputMapTouchesController.h"
#include "toolkit/input/LegacyBackButtonController.h"
#include "toolkit/input/UiEventsTouchesController.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/input/UserInputServiceExtensions.h"

namespace quillora {
namespace {

// Seconds handed to each frame. The tests below count frames and never check elapsed time.
constexpr double Frame = 1.0 / 60.0;

/// Counts the presses it gets and takes each one alone.
class CountingHandler final : public IBackButtonHandler {
public:
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
        ++presses;
        BackButtonPressedEventArgsExtensions::Suppress(args);
    }
    // The lifetime is a member, so it ends with the handler. In the tests the handlers are
    // declared after their controller and are therefore destroyed before it, one of them while
    // still registered.
    const engine::Lifetime& GetLifetime() const { return _lifetime; }
    int presses = 0;

private:
    engine::Lifetime _lifetime;
};

class UserInputServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
        engine::InputSystem::Install();
    }

    static void RunFrame() { engine::FrameLoop::RunFrame(Frame, false); }
    // Press and release each get a frame of their own: the first frame sees the key down, the
    // second sees it up. The next tap then starts from a released key and counts as a new press.
    static void TapBackKey() {
        engine::InputDevices::InjectKey("escape", true);
        RunFrame();
        engine::InputDevices::InjectKey("escape", false);
        RunFrame();
    }
    // The caller owns the action and must hold the pointer for as long as the action should exist;
    // resetting it destroys the action, which one test does on purpose.
    static std::unique_ptr<engine::InputAction> EnabledAction(const char* name, const char* binding) {
        auto action = std::make_unique<engine::InputAction>(name, engine::InputActionType::Button,
                                                            std::vector<engine::InputBinding>{{binding}});
        action->Enable();
        return action;
    }
};

TEST_F(UserInputServiceTest, TouchesSwitchedOffTwiceAndOnOnceComeBackWhole) {
    auto tap = EnabledAction("Tap", "<Mouse>/leftButton");
    InputMapTouchesController touches;
    touches.SetIsEnabled(false);
    EXPECT_FALSE(tap->IsEnabled());
    auto late = EnabledAction("Late", "<Keyboard>/space"); // enabled while input was off
    // The second switch-off is not a repeat without effect: it has to catch Late, which was
    // enabled after the first. It must also add to what the first one remembered. At this point
    // only Late is still enabled, so replacing the remembered set would leave Tap off for good
    // after the switch-on.
    touches.SetIsEnabled(false);
    EXPECT_FALSE(late->IsEnabled());

    touches.SetIsEnabled(true);
    EXPECT_TRUE(tap->IsEnabled());
    EXPECT_TRUE(late->IsEnabled());
    EXPECT_TRUE(touches.IsEnabled());
}

TEST_F(UserInputServiceTest, TouchesSwitchedOnWithoutSwitchOffLeaveDisabledActionsAlone) {
    // This action is never enabled, so it shows that switching on restores only what a switch-off
    // took away and does not enable whatever it finds.
    auto off = std::make_unique<engine::InputAction>("Off", engine::InputActionType::Button,
                                                     std::vector<engine::InputBinding>{{"<Keyboard>/d"}});
    InputMapTouchesController touches;
    touches.SetIsEnabled(true);
    EXPECT_FALSE(off->IsEnabled());

    auto gone = EnabledAction("Gone", "<Keyboard>/g");
    // The controller now remembers Gone, and the action is destroyed before the switch-on. No
    // expectation follows; the check is that the call gets through without using the destroyed
    // action.
    touches.SetIsEnabled(false);
    gone.reset();
    touches.SetIsEnabled(true); // an action destroyed meanwhile is skipped
}

TEST_F(UserInputServiceTest, InterfaceTouchesControllerSwitchesTheEventDispatcher) {
    // SceneObject::Create is given no scene, so an active one is set before the event system's
    // object is made.
    engine::Scenes::SetActive(engine::Scenes::Create("Main"));
    auto& events = engine::SceneObject::Create("Events").AddComponent<engine::EventSystem>();
    UiEventsTouchesController touches(events);
    EXPECT_TRUE(touches.IsEnabled());
    touches.SetIsEnabled(false);
    EXPECT_FALSE(events.Enabled());
    EXPECT_FALSE(touches.IsEnabled());
    touches.SetIsEnabled(true);
    EXPECT_TRUE(events.Enabled());

    // The controller outlives its dispatcher here. DestroyImmediate removes it without waiting for
    // a frame, and from then on the controller must report itself off and accept a switch-on
    // without reaching for the lost component.
    engine::SceneObject::DestroyImmediate(events.GetSceneObject());
    EXPECT_FALSE(touches.IsEnabled());
    touches.SetIsEnabled(true);
}

TEST_F(UserInputServiceTest, BackKeyPressesReachHandlersOnlyWhileTheControllerIsOn) {
    InputMapBackButtonController controller;
    CountingHandler handler;
    controller.Add(handler);
    TapBackKey();
    EXPECT_EQ(handler.presses, 1);

    controller.SetIsEnabled(false);
    TapBackKey();
    EXPECT_EQ(handler.presses, 1);
    // The list of handlers is separate from the switch: other joins and handler leaves while
    // presses are blocked, and the change holds once the controller is on again.
    CountingHandler other;
    controller.Add(other);
    controller.Remove(handler);
    EXPECT_EQ(controller.Count(), 1u) << "adding and removing work while the controller is off";

    controller.SetIsEnabled(true);
    TapBackKey();
    EXPECT_EQ(other.presses, 1);
}

TEST_F(UserInputServiceTest, LegacyControllerReadsTheBackKeyEachFrame) {
    engine::Scenes::SetActive(engine::Scenes::Create("Main"));
    // This controller is a component that looks at the key during the frame, so it needs a scene
    // object. A key held for one frame must still count as one press.
    auto& legacy = engine::SceneObject::Create("Back").AddComponent<LegacyBackButtonController>();
    CountingHandler handler;
    legacy.Add(handler);
    TapBackKey();
    EXPECT_EQ(handler.presses, 1);
    legacy.SetIsEnabled(false);
    TapBackKey();
    EXPECT_EQ(handler.presses, 1);
}

TEST_F(UserInputServiceTest, ServiceSwitchLocksTouchesAndTheBackButtonTogether) {
    auto tap = EnabledAction("Tap", "<Mouse>/leftButton");
    CommonUserInputService service;
    service.Run({});
    // An empty config has to produce the input-map controllers. The rest of the test depends on
    // both, so a mismatch stops it here instead of ending in a null access below.
    ASSERT_NE(dynamic_cast<InputMapTouchesController*>(service.TouchesController()), nullptr);
    ASSERT_NE(dynamic_cast<InputMapBackButtonController*>(service.BackButtonController()), nullptr);
    CountingHandler handler;
    UserInputServiceExtensions::AddBackButtonHandler(service, handler);

    service.SetIsEnabled(false);
    EXPECT_FALSE(tap->IsEnabled());
    EXPECT_FALSE(service.BackButtonController()->IsEnabled());
    TapBackKey();
    EXPECT_EQ(handler.presses, 0);

    service.SetIsEnabled(true);
    EXPECT_TRUE(tap->IsEnabled());
    TapBackKey();
    EXPECT_EQ(handler.presses, 1);
    UserInputServiceExtensions::RemoveBackButtonHandler(service, handler);
    TapBackKey();
    EXPECT_EQ(handler.presses, 1);
}

TEST_F(UserInputServiceTest, ServiceBeforeItRunsHasNoControllersAndShortcutsDoNothing) {
    CommonUserInputService service;
    CountingHandler handler;
    service.SetIsEnabled(false);
    // There is no back-button controller yet to pass the handler to, so the shortcut must return
    // quietly.
    UserInputServiceExtensions::AddBackButtonHandler(service, handler);
    EXPECT_EQ(service.TouchesController(), nullptr);
    EXPECT_FALSE(service.IsEnabled());
}

TEST_F(UserInputServiceTest, DefaultServiceIsRegisteredOnceAndRunsWithTheConfiguredControllers) {
    auto host = vantor::AppHost::CreateDefault()->Build();
    // The result tells whether this call did the registering. The second call finds the service
    // bound and answers false, leaving the first registration in place.
    EXPECT_TRUE(UserInputService::TryConfigureDefaultService(host));
    EXPECT_FALSE(UserInputService::TryConfigureDefaultService(host));

    auto touches = std::make_shared<InputMapTouchesController>();
    // Each entry of the config is settled by itself: the given touches controller is used as the
    // very same object, while the null back-button entry falls back to the input-map controller.
    UserInputService::TryRunDefaultService(host, {touches, nullptr});
    auto service = vantor::ioc::GetService<IUserInputService>(host->ServiceContainer());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->TouchesController(), touches.get());
    EXPECT_NE(dynamic_cast<InputMapBackButtonController*>(service->BackButtonController()), nullptr);
}

TEST_F(UserInputServiceTest, AccessorIsNullWithoutServiceAndFindsTheBoundOne) {
    auto host = vantor::AppHost::CreateDefault()->Build();
    host->RunAsync({});
    EXPECT_EQ(UserInputService::Instance(), nullptr);
    // A miss is not remembered: the accessor has just answered null, and after this call it must
    // find the service in the same running host.
    UserInputService::TryConfigureDefaultService(host);
    EXPECT_NE(dynamic_cast<CommonUserInputService*>(UserInputService::Instance()), nullptr);
}

} // namespace
} // namespace quillora
