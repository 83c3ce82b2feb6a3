/*
 * Runs a complete host with the toolkit's plugin and checks which services end up bound, which
 * were started, and what settings reached them. A test prepares the builder with plugins, a config
 * or saved switches, then calls RunHost, which steps frames until launch, and finally asks the
 * static accessors or the container. Whatever should influence startup must therefore be in place
 * before RunHost. The small plugins at the top bind rival services to show that the toolkit gives
 * way to them. The asset root is an almost empty temporary directory, and one test copies in the
 * files it needs.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "framework/hosting/AppHostBuilderExtensions.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/alerts/AlertsService.h"
#include "toolkit/alerts/CommonAlertsService.h"
#include "toolkit/audio/AudioService.h"
#include "toolkit/haptics/HapticService.h"
#include "toolkit/input/IBackButtonHandler.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/kit/KitFixture.h"
#include "toolkit/plugin/QuilloraAssets.h"
#include "toolkit/plugin/QuilloraExtensions.h"
#include "toolkit/plugin/QuilloraPlugin.h"
#include "toolkit/save/QuillGameSaveDataOf.h"
#include "ui/screens/UIScreenLayout.h"
#include "ui/services/ads/AdsService.h"
#include "ui/services/ads/CommonAdsService.h"
#include "ui/services/appreview/AppReviewService.h"
#include "ui/services/localization/LocalizationService.h"

namespace quillora {
namespace {

// A save type of the least possible size: it describes only its base, where the sound and haptic
// switches live, and makes the protected-style setter callable from the test.
struct SavedSwitches final : QuillGameSaveDataOf<SavedSwitches> {
    static void Describe(engine::TypeBuilder<SavedSwitches>& type) { type.Base<QuillGameSaveData>(); }
    using QuillGameSaveData::SetInstance;
};

// Another library's alerts, bound on a higher layer before the toolkit configures.
class OtherAlerts final : public IAlertsService {
public:
    engine::Ref<IAlert> ShowAlert(const AlertOptions&) override { return {}; }
    void CloseAlert(engine::Ref<IAlert>) override {}
    void CloseAlert(std::string_view) override {}
};

class OtherAlertsPlugin final : public vantor::IAppHostPlugin {
public:
    // The layer decides when the plugin's configure step runs. This one has to come before the
    // toolkit's, or the toolkit would find the interface free and bind its own service.
    std::vector<vantor::AppHostLayer> Layers() const override { return {vantor::AppHostLayer::CommonServiceModules}; }
    engine::Task<void> ConfigureAsync(std::shared_ptr<vantor::IAppHost> host, vantor::AppHostLayer,
                                      engine::CancellationToken) override {
        // Binding the interface exclusively is what the toolkit later runs into when it tries to
        // register its default.
        vantor::ioc::CreateService<OtherAlerts>(host->ServiceContainer(), std::make_shared<OtherAlerts>())
            .ExclusivelyBindTo<IAlertsService>()
            .AsSingleton();
        // The binding is done synchronously, so a finished task is returned and the host has
        // nothing to wait for.
        return engine::Task<void>::Completed();
    }
    engine::Task<void> RunAsync(std::shared_ptr<vantor::IAppHost>, vantor::AppHostLayer,
                                engine::CancellationToken) override {
        return engine::Task<void>::Completed();
    }
};

// Another library's ads service, bound on a higher layer; its owner starts it.
class OtherAds final : public ads::IAdsService {
public:
    // Reports that no ad is available. The show calls drop their callbacks without calling them,
    // so code waiting on one would wait forever.
    bool IsInterstitialAvailable(std::string_view) override { return false; }
    void ShowInterstitial(std::string_view, ads::AdsCallback) override {}
    bool IsRewardedVideoAvailable(std::string_view) override { return false; }
    void ShowRewardedVideo(std::string_view, ads::AdsCallback) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
};

class OtherAdsPlugin final : public vantor::IAppHostPlugin {
public:
    std::vector<vantor::AppHostLayer> Layers() const override { return {vantor::AppHostLayer::CommonServiceModules}; }
    engine::Task<void> ConfigureAsync(std::shared_ptr<vantor::IAppHost> host, vantor::AppHostLayer,
                                      engine::CancellationToken) override {
        // Bound in the configure step so that it is there when the toolkit decides about its own
        // ads service. The run step below leaves it alone.
        vantor::ioc::CreateService<OtherAds>(host->ServiceContainer(), std::make_shared<OtherAds>())
            .ExclusivelyBindTo<ads::IAdsService>()
            .AsSingleton();
        return engine::Task<void>::Completed();
    }
    engine::Task<void> RunAsync(std::shared_ptr<vantor::IAppHost>, vantor::AppHostLayer,
                                engine::CancellationToken) override {
        return engine::Task<void>::Completed();
    }
};

class QuilloraPluginTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
        // An asset root without the game's settings, whose type lies above the toolkit.
        const std::filesystem::path assets =
            std::filesystem::path(::testing::TempDir()) / ("quillora-plugin-" + std::to_string(::getpid()));
        // The process id in the name gives test processes running side by side a root each. An
        // existing directory is accepted, so the tests of one process can repeat this step.
        std::filesystem::create_directories(assets);
        ::setenv("NOOKWISE_ASSETS", assets.c_str(), 1);
        // Ties the real clock to the engine's unscaled time, so waits measured in real time pass
        // with the stepped frames and not with the speed of the machine. The plus sign turns the
        // lambda into a plain function pointer.
        engine::Time::SetRealClock(+[] { return engine::Time::UnscaledTime(); });
    }

    // Runs the host to its end and answers whether it finished without failing.
    bool RunHost() {
        bool launched = false;
        vantor::Run(builder, {}, [&launched](vantor::IAppHost&) { launched = true; });
        // Startup may spread over several frames, so ten are run before the flag is read. A launch
        // that needs more counts as a failure.
        Step(10);
        return launched;
    }

    // Goes through the current host, so it is meant for use after RunHost.
    vantor::ioc::IServiceContainer& Container() { return vantor::AppHost::ServiceContainer(); }

    vantor::application_host::CommonAppHostBuilder builder;
};

TEST_F(QuilloraPluginTest, AloneItRegistersTheDefaultServicesAndStartsThemWithLocalisationAndAppReview) {
    QuilloraExtensions::AddQuillora(builder);
    ASSERT_TRUE(RunHost());
    EXPECT_NE(vantor::ioc::GetService<IUserInputService>(Container()), nullptr);
    // Casting the address gives null on a wrong type, where casting the reference would throw.
    EXPECT_NE(dynamic_cast<CommonAlertsService*>(&AlertsService::Instance()), nullptr);
    EXPECT_NE(vantor::ioc::GetService<IAudioService>(Container()), nullptr);
    EXPECT_NE(vantor::ioc::GetService<IHapticService>(Container()), nullptr);
    ASSERT_NE(UserInputService::Instance(), nullptr);
    // A service that is bound but has not run has no controllers, so a controller here proves the
    // start and not just the registration.
    EXPECT_NE(UserInputService::Instance()->BackButtonController(), nullptr); // it ran
    EXPECT_NE(dynamic_cast<ads::CommonAdsService*>(ads::AdsService::Instance()), nullptr);
    EXPECT_TRUE(localization::LocalizationService::Instance().IsReady());
    EXPECT_TRUE(app_review::AppReviewService::Instance().IsReady());
}

TEST_F(QuilloraPluginTest, AnAdsServiceBoundByAnotherPluginIsNeitherReplacedNorStarted) {
    builder.AddPlugin(std::make_shared<OtherAdsPlugin>());
    QuilloraExtensions::AddQuillora(builder);
    ASSERT_TRUE(RunHost());
    // The rival stays in place, and the checks below show that the toolkit still binds its alerts
    // and brings localisation up.
    EXPECT_NE(dynamic_cast<OtherAds*>(ads::AdsService::Instance()), nullptr);
    EXPECT_NE(dynamic_cast<CommonAlertsService*>(&AlertsService::Instance()), nullptr);
    EXPECT_TRUE(localization::LocalizationService::Instance().IsReady());
}

TEST_F(QuilloraPluginTest, AServiceBoundByAnEarlierPluginKeepsItsBinding) {
    builder.AddPlugin(std::make_shared<OtherAlertsPlugin>());
    QuilloraExtensions::AddQuillora(builder);
    ASSERT_TRUE(RunHost());
    EXPECT_NE(dynamic_cast<OtherAlerts*>(&AlertsService::Instance()), nullptr);
    // Giving way is decided per service: the foreign alerts service does not keep the toolkit from
    // binding its other defaults.
    EXPECT_NE(vantor::ioc::GetService<IUserInputService>(Container()), nullptr);
    EXPECT_NE(vantor::ioc::GetService<IHapticService>(Container()), nullptr);
}

TEST_F(QuilloraPluginTest, TheSavedSoundAndHapticSwitchesReachTheServices) {
    auto save = std::make_shared<SavedSwitches>();
    save->SetMuteMusic(true);
    save->SetIsHapticEnabled(false);
    // Must come before the host runs, since the services take the switches over during startup.
    SavedSwitches::SetInstance(save, "SavedSwitches");
    QuilloraExtensions::AddQuillora(builder);
    ASSERT_TRUE(RunHost());
    EXPECT_TRUE(AudioService::Instance().MuteMusic());
    // Left at its default in the save, which shows that the music switch does not carry the
    // effects along.
    EXPECT_FALSE(AudioService::Instance().MuteSfx());
    EXPECT_FALSE(HapticService::Instance().IsEnabled());
}

TEST_F(QuilloraPluginTest, TheScreensStackingValuesReachTheScreenLayoutBeforeAnyScreenOpens) {
    QuilloraExtensions::AddQuillora(builder, [](QuilloraConfig& config) {
        // The three values are carried to the static screen layout while the host starts. They
        // differ from one another, so a mix-up between them would show.
        config.UiScreen.Order = 5;
        config.UiScreen.PlaneDistance = 800.0f;
        config.UiScreen.PlaneDistanceStep = -5.0f;
    });
    ASSERT_TRUE(RunHost());
    EXPECT_EQ(ui::UIScreenLayout::Order(), 5);
    // With no screen open the highest order is the configured base of 5, so the next free one is 5
    // + 1 = 6.
    EXPECT_EQ(ui::UIScreenLayout::GetMaxOrder() + 1, 6); // the first screen's order
    EXPECT_EQ(ui::UIScreenLayout::PlaneDistance(), 800.0f);
    EXPECT_EQ(ui::UIScreenLayout::PlaneDistanceStep(), -5.0f);
}

// A screen class; its scene carries its name.
struct PromoScreen {};

TEST_F(QuilloraPluginTest, LoadSceneLoadsTheScreensSceneBeforeLaunch) {
    // Stands in for scene files: any scene that is asked for gets a single root object named after
    // it.
    engine::Scenes::SetSource(
        +[](engine::Scene& scene, std::string_view name) { scene.CreateObject(std::string(name) + " root"); });
    bool loadedAtLaunch = false;
    // The scene's name comes from the type alone, which is why the search below is for
    // "PromoScreen". The call works on the builder without AddQuillora.
    QuilloraExtensions::LoadScene<PromoScreen>(builder, true);
    vantor::AddAppLaunchAction(builder, [&loadedAtLaunch](vantor::IAppHost&) {
        // Looked up inside the launch action, not after RunHost, because a scene that finished
        // loading in one of the later frames would pass there too.
        const engine::Scene* promo = engine::Scenes::Find("PromoScreen");
        loadedAtLaunch = promo != nullptr && promo->IsLoaded();
    });
    ASSERT_TRUE(RunHost());
    EXPECT_TRUE(loadedAtLaunch);
}

TEST_F(QuilloraPluginTest, TheDefaultBackButtonControllerListensToTheAssetsBackButtonAction) {
    const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path root = std::getenv("NOOKWISE_ASSETS");
    // Only these two files are copied: the toolkit's assets and the input actions. The game's
    // settings stay out of the root, as in the other tests.
    for (const char* file : {"resources/QuilloraAssets.json", "input/QuilloraInputActions.json"}) {
        std::filesystem::create_directories((root / file).parent_path());
        // A file left from an earlier use of the directory is replaced; without the option
        // copy_file would report an error and throw.
        std::filesystem::copy_file(std::filesystem::path(source) / "assets" / file, root / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // This fixture does not install the input system in SetUp, so it is done here, before the host
    // creates the controller and enables the action.
    engine::InputSystem::Install();
    QuilloraExtensions::AddQuillora(builder);
    ASSERT_TRUE(RunHost());
    engine::InputAction* action = QuilloraAssets::Instance()->BackButtonAction();
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->IsEnabled()) << "the controller enables the action it listens to";

    struct Counting final : IBackButtonHandler {
        void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
            ++presses;
            args.SetResult(BackButtonPressedEventResult::Suppress);
        }
        const engine::Lifetime& GetLifetime() const { return lifetime; }
        engine::Lifetime lifetime;
        int presses = 0;
    } handler;
    UserInputService::Instance()->BackButtonController()->Add(handler);
    // One frame with the key down and one with it up, so each call is a single complete press.
    const auto tapBack = [] {
        engine::InputDevices::InjectKey("escape", true);
        Step(1);
        engine::InputDevices::InjectKey("escape", false);
        Step(1);
    };
    tapBack();
    EXPECT_EQ(handler.presses, 1);
    // The key is injected exactly as before and only the action is off. That the count stays at 1
    // shows that the controller listens to this action and not to the key itself.
    action->Disable();
    tapBack();
    EXPECT_EQ(handler.presses, 1) << "with the assets' action off, the back key no longer reaches the stack";
    // The action is handed back enabled, and the handler, a local variable, is taken off the
    // controller before it goes out of scope.
    action->Enable();
    UserInputService::Instance()->BackButtonController()->Remove(handler);
}

TEST(QuilloraAssetsTest, TheGamesAssetNamesTheBackButtonAction) {
    const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
    // Needs neither fixture nor host: the asset root in the environment is enough to load the
    // object.
    const auto assets = QuilloraAssets::Instance();
    ASSERT_NE(assets, nullptr);
    // A second call must give the same object, so callers share one back-button action rather than
    // each getting a copy.
    EXPECT_EQ(QuilloraAssets::Instance(), assets);
    ASSERT_NE(assets->BackButtonAction(), nullptr);
    // The sprite is named by its path below the asset root, not by a loaded image.
    EXPECT_EQ(assets->RadialGradientSprite(), "sprites/effects/radial-gradient.svg");
}

} // namespace
} // namespace quillora
