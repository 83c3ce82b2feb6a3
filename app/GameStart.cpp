#include "app/GameStart.h"

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/Tasks.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/AppHostBuilderExtensions.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "pelora/Pelora.h"
#include "toolkit/haptics/QuillVibrationsPluginExtensions.h"
#include "toolkit/plugin/QuilloraExtensions.h"
#include "toolkit/splash/QuillAppSplashExtensions.h"
#include "ui/pelora/PeloraApp.h"
#include "ui/pelora/PeloraPluginExtensions.h"
#include "ui/services/ads/BannerAdsFilterFunc.h"
#include "ui/services/ads/InterstitialAdsFilterFunc.h"
#include "ui/services/analytics/AnalyticsHelper.h"
#include "ui/services/appreview/AppReviewService.h"
#include "ui/services/localization/LocalizationServiceConfigAsset.h"
#include "ui/services/localization/LocalizationServiceExtensions.h"
#include "ui/services/remoteconfig/RemoteConfigExtensions.h"

namespace nookwise {
namespace {

// Interstitials wait until the rate-app prompt has been shown once; banners also need the settings' switch.
void ConfigureQuillora(quillora::QuilloraConfig& config) {
    static const auto interstitialFilter = std::make_shared<quillora::ads::InterstitialAdsFilterFunc>(
        [](std::string_view) { return quillora::app_review::AppReviewService::Instance().HasImpressions(); });
    static const auto bannerFilter = std::make_shared<quillora::ads::BannerAdsFilterFunc>([] {
        const std::shared_ptr<stowly::GameSettings> settings = stowly::GameSettings::Instance();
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

void ReportCurrencyChange(int type, int total, int diff, const std::string& placement) {
    quillora::analytics::AnalyticsHelper::OnCurrencyChanged(type, total, diff, placement);
}

engine::Task<void> OnAppInitializeAsync(std::shared_ptr<vantor::IAppHost>, engine::CancellationToken token) {
    co_await engine::Tasks::Yield();
    token.ThrowIfCancellationRequested();
    if (stowly::GameSaveData* save = stowly::GameSaveData::Instance()) {
        save->CurrencyChanged.SubscribeFor(engine::ApplicationLifetime(), &ReportCurrencyChange);
    }
}

// Until the game manager decides which level to open, a started game shows the first room.
void OnAppLaunch(vantor::IAppHost&) {
    engine::Scenes::LoadAdditive(FirstRoomSceneName);
}

engine::Task<void> StartHostOnceAwake(GameHostStarter startHost) {
    co_await engine::Tasks::Yield();
    if (engine::Scene* start = engine::Scenes::Find(StartSceneName)) {
        engine::Scenes::SetActive(*start);
    }
    startHost();
}

} // namespace

void ComposeGameHost(vantor::IAppHostBuilder& builder) {
    using namespace quillora;
    QuillAppSplashExtensions::SetQuillApplicationSplash(builder);
    pelora_tools::PeloraPluginExtensions::AddPelora(builder);
    localization::LocalizationServiceExtensions::AddLocalizationService(
        builder, localization::LocalizationServiceConfigAsset::Load(), &ConfigureLocalizationService);
    QuillVibrationsPluginExtensions::AddQuillVibrations(builder);
    QuilloraExtensions::AddQuillora(builder, &ConfigureQuillora);
    remote_config::RemoteConfigExtensions::ApplyRemoteConfig(builder, stowly::GameSettings::Instance(),
                                                             [] { return pelora::Pelora::RemoteConfigText(); });
    vantor::AddAppInitializeAction(builder, &OnAppInitializeAsync);
    vantor::AddAppLaunchAction(builder, &OnAppLaunch);
}

void ComposeAndRunGameHost() {
    static std::unique_ptr<vantor::application_host::CommonAppHostBuilder> builder = vantor::AppHost::CreateDefault();
    ComposeGameHost(*builder);
    vantor::Run(*builder);
}

void StartGame(const std::filesystem::path& dataFolder, GameHostStarter startHost) {
    quillora::pelora_tools::PeloraApp::Init(dataFolder);
    engine::Time::SetTargetFrameRate(TargetFrameRate);
    stowly::GameSaveData::Preload();
    engine::Scenes::LoadAdditive(StartSceneName);
    StartHostOnceAwake(std::move(startHost));
}

} // namespace nookwise
