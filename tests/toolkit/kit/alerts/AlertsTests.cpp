/*
 * Plays alerts on the game's own alert canvas and follows them from showing to removal. The
 * fixture runs a host whose initialize action registers the alerts and input services and hands
 * the latter a back-button controller the test can press. A test then shows an alert, steps
 * frames, and reads the view's objects. Closing has two stages that the tests keep apart: the
 * alert is marked closed and leaves the active list at once, while its object lives on until the
 * fade-out ends and only then does the Ref turn false. The last test stands outside the fixture,
 * as it needs a service without any canvas.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/types/Types.h"
#include "engine/input/InputSystem.h"
#include "framework/core/NullReferenceError.h"
#include "framework/hosting/AppHostBuilderExtensions.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "toolkit/alerts/AlertsController.h"
#include "toolkit/alerts/AlertsService.h"
#include "toolkit/alerts/AlertsServiceExtensions.h"
#include "toolkit/alerts/CommonAlert.h"
#include "toolkit/alerts/CommonAlertsService.h"
#include "toolkit/input/BackButtonController.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/input/UserInputServiceConfig.h"
#include "toolkit/kit/KitFixture.h"
#include "toolkit/vfx/UiFloater.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace quillora {
namespace {

// Presses of the back button, fed in by the test.
class TestBackButtonController final : public BackButtonController {
public:
    // Opens the base class's propagation step to the tests. The press is delivered within the
    // call, so its effect can be checked without running a frame.
    void Press() { PropagateBackButtonPressed(); }
};

// A host whose only plugin work is the alerts and user-input services of the toolkit, over the game's alert canvas.
class AlertsTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        // A fatal failure in SetUp makes the test framework skip the test body, so nothing runs on
        // a half-built host.
        ASSERT_NE(source, nullptr);
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
        engine::RegisterCanvasTypes();
        // Component types are registered under their names before the host runs, so they are known
        // by the time an alert canvas is built from the assets.
        engine::Types::Register<AlertsController>("AlertsController");
        engine::Types::Register<CommonAlert>("CommonAlert");
        engine::Types::Register<UiFloater>("UiFloater");
        engine::Types::Register<ui::LocalizedTextModule>("LocalizedTextModule");
        engine::Scenes::SetActive(scene);
        vantor::AddAppInitializeAction(builder, [this](vantor::IAppHost& host) {
            // The action receives a plain reference, but the configure and run calls take a shared
            // pointer, so the running host is fetched through its accessor.
            std::shared_ptr<vantor::IAppHost> shared = vantor::AppHost::Instance();
            AlertsService::TryConfigureDefaultService(shared);
            UserInputService::TryConfigureDefaultService(shared);
            UserInputServiceConfig config;
            // The service gets the same object the fixture keeps, which is how Press reaches the
            // alerts. It is created with the fixture's members and so exists before SetUp runs.
            config.BackButtonController = back;
            UserInputService::TryRunDefaultService(shared, config);
            (void)host;
        });
        vantor::Run(builder);
        Step();
    }

    IAlertsService& Alerts() { return AlertsService::Instance(); }
    // The cast is unchecked. It holds because SetUp registers the toolkit's default alerts service
    // and nothing else binds the interface.
    CommonAlertsService& Common() { return static_cast<CommonAlertsService&>(Alerts()); }
    // Dereferences the alert's view, so it may be used only while the object lives. After the
    // fade-out a test must look at the Ref itself.
    static CommonAlert& View(const engine::Ref<IAlert>& alert) { return *alert.As<CommonAlert>().Get(); }
    static engine::CanvasGroup& Content(const engine::Ref<IAlert>& alert) {
        return *View(alert).GetSceneObject().Find("Content")->GetComponent<engine::CanvasGroup>();
    }

    vantor::application_host::CommonAppHostBuilder builder;
    std::shared_ptr<TestBackButtonController> back = std::make_shared<TestBackButtonController>();
};

TEST_F(AlertsTest, AMessageFadesInAndClosesItselfAboutItsDurationAfterTheFade) {
    engine::Ref<IAlert> alert = AlertsServiceExtensions::ShowMessage(Alerts(), "Saved!", 1.0f);
    ASSERT_TRUE(alert);
    engine::SceneObject& object = View(alert).GetSceneObject();
    EXPECT_EQ(object.Find("Content/Text")->GetComponent<engine::Text>()->GetText(), "Saved!");
    EXPECT_FALSE(object.Find("Content/LoadingIndicator")->ActiveSelf());
    EXPECT_EQ(Content(alert).Alpha(), 0.0f);
    // Timeline at 60 frames a second: 21 frames bring the alpha from 0 to 1, so the fade-in takes
    // no longer than 0.35 seconds. Another 60 frames, 1.35 seconds after showing, and the alert
    // with its duration of 1 second has closed.
    StepSeconds(0.35);
    EXPECT_EQ(Content(alert).Alpha(), 1.0f);
    EXPECT_FALSE(View(alert).IsClosed());
    StepSeconds(1.0);
    EXPECT_TRUE(View(alert).IsClosed());
    EXPECT_TRUE(Common().ActiveAlerts().empty());
    // The closed view was still there to be asked above; these 24 frames cover the fade-out, after
    // which the object is destroyed.
    StepSeconds(0.4);
    EXPECT_FALSE(alert);
}

TEST_F(AlertsTest, ATapClosesAMessageOnceAndTheBackButtonClosesTheNewest) {
    engine::Ref<IAlert> first = AlertsServiceExtensions::ShowMessage(Alerts(), "one", 0.0f);
    engine::Ref<IAlert> second = AlertsServiceExtensions::ShowMessage(Alerts(), "two", 0.0f);
    // No frame has run since the alerts were shown, so closing must work even before the fade-in
    // has begun.
    back->Press();
    EXPECT_TRUE(View(second).IsClosed());
    EXPECT_FALSE(View(first).IsClosed());
    engine::PointerEventData tap;
    View(first).HandlePointerClick(tap);
    // The second tap and the CloseAlert after it meet an alert that is already closed and must
    // leave it so.
    View(first).HandlePointerClick(tap);
    Alerts().CloseAlert(first);
    EXPECT_TRUE(View(first).IsClosed());
    StepSeconds(0.4);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(AlertsTest, ALoadingIndicatorIgnoresTapsAndBackPressesUntilClosedByTag) {
    engine::Ref<IAlert> loading = AlertsServiceExtensions::ShowLoadingIndicatorWithTag(Alerts(), "Loading", "load");
    EXPECT_TRUE(View(loading).GetSceneObject().Find("Content/LoadingIndicator")->ActiveSelf());
    engine::PointerEventData tap;
    View(loading).HandlePointerClick(tap);
    back->Press();
    // 300 frames, to show that no timer closes the indicator either.
    StepSeconds(5.0);
    EXPECT_FALSE(View(loading).IsClosed());
    // The explicit string_view selects the overload that closes by tag rather than the one that
    // takes an alert.
    Alerts().CloseAlert(std::string_view("load"));
    EXPECT_TRUE(View(loading).IsClosed());
}

TEST_F(AlertsTest, ClosingByTagClosesTheEarliestWithThatTagOnly) {
    engine::Ref<IAlert> first = AlertsServiceExtensions::ShowHintWithTag(Alerts(), "a", "same", 0.0f);
    engine::Ref<IAlert> second = AlertsServiceExtensions::ShowHintWithTag(Alerts(), "b", "same", 0.0f);
    // A tag nobody carries closes nothing. Otherwise the count of one active alert below would not
    // hold.
    Alerts().CloseAlert(std::string_view("other"));
    Alerts().CloseAlert(std::string_view("same"));
    EXPECT_TRUE(View(first).IsClosed());
    EXPECT_FALSE(View(second).IsClosed());
    ASSERT_EQ(Common().ActiveAlerts().size(), 1u);
}

TEST_F(AlertsTest, AnAlertDestroyedWithoutClosingLeavesTheListAndTheBackButton) {
    engine::Ref<IAlert> alert = AlertsServiceExtensions::ShowMessage(Alerts(), "gone", 0.0f);
    engine::SceneObject::Destroy(View(alert).GetSceneObject());
    // Destroy takes effect with the frame, so one is run before looking at the list.
    Step();
    EXPECT_TRUE(Common().ActiveAlerts().empty());
    back->Press(); // nothing left to answer
    EXPECT_FALSE(alert);
}

TEST_F(AlertsTest, AMessageIsACustomTextAndAKeyIsLookedUpWithTheMessageAsItsFallback) {
    engine::Ref<IAlert> plain = AlertsServiceExtensions::ShowMessage(Alerts(), "Saved!", 0.0f);
    auto* plainText = View(plain).GetSceneObject().Find("Content/Text")->GetComponent<ui::LocalizedTextModule>();
    ASSERT_NE(plainText, nullptr);
    EXPECT_TRUE(plainText->HasCustomText());
    EXPECT_FALSE(plainText->HasKey());
    EXPECT_EQ(plainText->Text(), "Saved!");

    // With a key the message changes its role: it is stored as the text for when no localisation
    // service is active, and the custom text stays unset so that it cannot hide the looked-up one.
    engine::Ref<IAlert> keyed =
        AlertsServiceExtensions::ShowMessage(Alerts(), "Saving failed", "alerts.save_failed", 0.0f);
    engine::SceneObject& keyedObject = View(keyed).GetSceneObject();
    auto* keyedText = keyedObject.Find("Content/Text")->GetComponent<ui::LocalizedTextModule>();
    EXPECT_FALSE(keyedText->HasCustomText());
    EXPECT_EQ(keyedText->Key(), "alerts.save_failed");
    EXPECT_EQ(keyedText->InactiveServiceText(), "Saving failed");
    EXPECT_TRUE(keyedObject.Find("Content/Text")->ActiveSelf());
}

TEST_F(AlertsTest, AnEmptyMessageHidesTheTextAndAHintHasNoShade) {
    engine::Ref<IAlert> alert = AlertsServiceExtensions::ShowHint(Alerts(), std::string(), 0.0f);
    engine::SceneObject& object = View(alert).GetSceneObject();
    EXPECT_FALSE(object.Find("Content/Text")->ActiveSelf());
    // Waits 18 frames, so that a shade fading in would have become visible by the time its alpha
    // is read.
    StepSeconds(0.3);
    EXPECT_EQ(object.Find("Shade")->GetComponent<engine::Image>()->GetColor().a, 0.0f);
}

TEST(AlertsWithoutCanvas, ShowingWithoutAnyCanvasFailsWithTheFixedMessage) {
    engine::SceneRuntime::Install();
    engine::Log::SetEchoToStandardError(false);
    ::setenv("NOOKWISE_ASSETS", "/nonexistent", 1);
    // Built directly, with no host and an asset root that does not exist, so the service can
    // neither find a canvas nor load one.
    CommonAlertsService service;
    try {
        service.ShowAlert({});
        // FAIL returns from the test and is not caught below. An exception of another type is not
        // caught either and fails the test as well.
        FAIL() << "no canvas, no alert";
    } catch (const vantor::NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "Failed to get or create alerts controller.");
    }
}

} // namespace
} // namespace quillora
