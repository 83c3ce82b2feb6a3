/*
 * Composes the application host from a component's creation hook and then removes that component.
 * `HandleCreated` prepares the frame rate and the save record, then hands the bootstrap to a
 * starter; the default one lets `Compose` fill a builder and runs it. The callbacks that `Compose`
 * registers are free functions or lambdas without `this`, because the host can call them after the
 * bootstrap's object is destroyed. The starter and the start level sit in function-local statics,
 * so they have to be set before the component is created.
 */
#include "app/Bootstrap.h"

#include <string>

#include "devconsole/DevConsolePluginExtension.h"
#include "devconsole/game/AppDevConsole.h"
#include "devconsole/triggers/HotKeyTrigger.h"
#include "devconsole/triggers/OverlayButtonTrigger.h"
#include "engine/async/Task.h"
#include "engine/async/Tasks.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/AppHostBuilderExtensions.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "game/level/stages/CompleteStageTrigger.h"
#include "game/manager/GameManager.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "pelora/Pelora.h"
#include "toolkit/haptics/QuillVibrationsPluginExtensions.h"
#include "toolkit/plugin/QuilloraExtensions.h"
#include "toolkit/splash/QuillAppSplashExtensions.h"
#include "ui/pelora/PeloraPluginExtensions.h"
#include "ui/services/ads/BannerAdsFilterFunc.h"
#include "ui/services/ads/InterstitialAdsFilterFunc.h"
#include "ui/services/analytics/AnalyticsHelper.h"
#include "ui/services/appreview/AppReviewService.h"
#include "ui/services/localization/LocalizationServiceConfigAsset.h"
#include "ui/services/localization/LocalizationServiceExtensions.h"
#include "ui/services/remoteconfig/RemoteConfigExtensions.h"

namespace stowly {
namespace {

// The static is built on the first call and returned by reference, so `SetHostStarter` writes the
// same object that `HandleCreated` reads. An empty function is a valid state and selects
// `RunDefaultHost`.
Bootstrap::HostStarter& Starter() {
    static Bootstrap::HostStarter starter;
    return starter;
}

// Reading the level doesn't clear it: a later bootstrap applies the same one until `SetStartLevel`
// replaces it. An empty optional means that no override was asked for.
std::optional<std::string>& StartLevel() {
    static std::optional<std::string> level;
    return level;
}

// Interstitials wait until the rate-app prompt has been shown once; banners also need the settings' switch.
void ConfigureQuillora(quillora::QuilloraConfig& config) {
    // Both filters are static, so a second configuration hands out the same objects. Their lambdas
    // capture nothing and look up the services at each call, so an answer follows a prompt shown,
    // or a setting changed, after the configuration.
    static const auto interstitialFilter = std::make_shared<quillora::ads::InterstitialAdsFilterFunc>(
        [](std::string_view) { return quillora::app_review::AppReviewService::Instance().HasImpressions(); });
    static const auto bannerFilter = std::make_shared<quillora::ads::BannerAdsFilterFunc>([] {
        const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
        // Only settings that exist can switch banners off. With no settings the test falls
        // through, and the prompt's impressions alone decide.
        if (settings != nullptr && !settings->EnableBanner()) {
            return false;
        }
        return quillora::app_review::AppReviewService::Instance().HasImpressions();
    });
    config.AdsService.InterstitialFilter = interstitialFilter;
    config.AdsService.BannerFilter = bannerFilter;
}

// The configuration asset is used as authored.
void ConfigureLocalizationService(quillora::localization::ILocalizationServiceConfig&) {}

constexpr int DevConsoleSortingOrder = 30000;

// The console's openers: Ctrl+D and the overlay button; a third finger's tap completes the running stage instead.
void ConfigureDevConsole(vantor::devconsole::DevConsoleConfig& config) {
    using namespace vantor::devconsole;
    // Above the HUD (500) and every screen (1000 and up), or the dashboard would sit under the counters.
    config.Canvas().SortingOrder = DevConsoleSortingOrder;
    // The triggers are appended, so any that the configuration already holds stay in the list.
    config.ConsoleTriggers().push_back(std::make_shared<HotKeyTrigger>("d", KeyModifiers::Ctrl));
    config.ConsoleTriggers().push_back(std::make_shared<OverlayButtonTrigger>());
    config.ConsoleTriggers().push_back(std::make_shared<CompleteStageTrigger>());
}

// The console exists only in development builds whose settings leave it switched on.
bool IsDevConsoleAllowed() {
    // Missing settings mean no console, the opposite of the banner filter's choice. The order of
    // the tests matters: the pointer is checked before it is used, and the development settings
    // are read only in a development build.
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    return settings != nullptr && settings->IsDevelopmentBuild() &&
           settings->GetDevelopmentBuildSettings().IsDevConsoleEnabled();
}

// A free function with the event's signature, so the subscription in `OnAppInitializeAsync` holds
// no object that would have to outlive it.
void ReportCurrencyChange(int type, int total, int diff, const std::string& placement) {
    quillora::analytics::AnalyticsHelper::OnCurrencyChanged(type, total, diff, placement);
}

// Holds the game manager by `Ref`: the bootstrap is gone by the time the host initialises.
engine::Task<void> OnAppInitializeAsync(engine::Ref<GameManager> gameManager, engine::CancellationToken token) {
    co_await engine::Tasks::Yield();
    // Checking after the yield lets a cancellation that came in meanwhile end the task before
    // anything is subscribed or initialised.
    token.ThrowIfCancellationRequested();
    // The subscription comes before the manager's `Init`, so currency changes made during `Init`
    // are reported too. Without a save record the reporting is left out, but the manager still
    // initialises.
    if (GameSaveData* save = GameSaveData::Instance()) {
        save->CurrencyChanged.SubscribeFor(engine::ApplicationLifetime(), &ReportCurrencyChange);
    }
    // The reference is resolved here, not when the action was registered. If it yields nothing,
    // the task logs the error and completes normally, so the host sees no failure.
    if (GameManager* manager = gameManager.Get()) {
        co_await manager->Init(token);
    } else {
        engine::Log::Error("The start scene has no game manager.");
    }
}

// Launching needs no work of its own: what the game does at start happens in the initialise
// action.
void OnAppLaunch(vantor::IAppHost&) {}

} // namespace

void Bootstrap::Describe(engine::TypeBuilder<Bootstrap>& type) {
    // The splash goes through its setter, so reading a stored path also loads the picture, while
    // the game manager's reference is written straight into the field. The strings are the stored
    // keys; changing one cuts it off from content already saved.
    type.Property("_splash", &Bootstrap::SplashPath, &Bootstrap::SetSplashPath);
    type.Field("_gameManager", &Bootstrap::_gameManager);
}

void Bootstrap::SetSplash(std::shared_ptr<const engine::ISprite> splash) {
    // The path is cleared because this picture didn't come from it; otherwise `SplashPath` would
    // name a drawing that isn't the one held.
    _splash = std::move(splash);
    _splashPath.clear();
}

void Bootstrap::SetSplashPath(std::string path) {
    // Loading comes before the path is stored: `path` is still needed here, and if `Load` throws,
    // both the old picture and the old path stay as they were.
    _splash = path.empty() ? nullptr : engine::SpriteLibrary::Load(path, SplashPixelHeight);
    _splashPath = std::move(path);
}

void Bootstrap::SetHostStarter(HostStarter starter) {
    Starter() = std::move(starter);
}

void Bootstrap::SetStartLevel(std::optional<std::string> levelId) {
    StartLevel() = std::move(levelId);
}

void Bootstrap::RunDefaultHost(Bootstrap& bootstrap) {
    // Being static, the builder stays alive after this call returns and the bootstrap is
    // destroyed.
    static std::unique_ptr<vantor::application_host::CommonAppHostBuilder> builder = vantor::AppHost::CreateDefault();
    bootstrap.Compose(*builder);
    vantor::Run(*builder);
}

void Bootstrap::Compose(vantor::IAppHostBuilder& builder) {
    using namespace quillora;
    if (_splash != nullptr) {
        QuillAppSplashExtensions::SetQuillApplicationSplash(builder, _splash);
    } else {
        QuillAppSplashExtensions::SetQuillApplicationSplash(builder);
    }
    pelora_tools::PeloraPluginExtensions::AddPelora(builder);
    // A configuration set from code wins. The loaded asset is kept in the field, so composing
    // again doesn't load it a second time.
    if (_localizationServiceConfig == nullptr) {
        _localizationServiceConfig = localization::LocalizationServiceConfigAsset::Load();
    }
    localization::LocalizationServiceExtensions::AddLocalizationService(builder, _localizationServiceConfig,
                                                                        &ConfigureLocalizationService);
    QuillVibrationsPluginExtensions::AddQuillVibrations(builder);
    QuilloraExtensions::AddQuillora(builder, &ConfigureQuillora);
    vantor::devconsole::DevConsolePluginExtension::AddDevConsole<AppDevConsole>(builder, &ConfigureDevConsole,
                                                                                &IsDevConsoleAllowed);
    // The settings object is fetched now, while the configuration text is passed as a function and
    // so is read only when that function is called.
    remote_config::RemoteConfigExtensions::ApplyRemoteConfig(builder, GameSettings::Instance(),
                                                             [] { return pelora::Pelora::RemoteConfigText(); });
    // The local copy is what the lambda captures. Naming the field inside the lambda would capture
    // `this`, which `HandleCreated` destroys.
    const engine::Ref<GameManager> gameManager = _gameManager;
    vantor::AddAppInitializeAction(builder,
                                   [gameManager](std::shared_ptr<vantor::IAppHost>, engine::CancellationToken token) {
                                       return OnAppInitializeAsync(gameManager, std::move(token));
                                   });
    vantor::AddAppLaunchAction(builder, &OnAppLaunch);
}

void Bootstrap::HandleCreated() {
    engine::Time::SetTargetFrameRate(TargetFrameRate);
    GameSaveData::Preload();
    // The override has to follow `Preload`, which provides the record, and precede the starter,
    // whose host goes on to initialise the game manager. With no record or no level, nothing is
    // written.
    if (GameSaveData* save = GameSaveData::Instance(); save != nullptr && StartLevel()) {
        save->LevelName = *StartLevel();
    }
    const HostStarter& starter = Starter();
    if (starter) {
        starter(*this);
    } else {
        RunDefaultHost(*this);
    }
    // Destruction comes last because the starter works on `*this` and `Compose` reads its fields.
    engine::SceneObject::Destroy(GetSceneObject());
}

} // namespace stowly
