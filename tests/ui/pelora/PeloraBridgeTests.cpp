/*
 * Exercises the Pelora bridge from the outside: the plugin inside a running host, the localization
 * provider, and the banner side of the ads module. Each test picks what the SDK sees through
 * StartSdk's settings and texts, then compares the bridge object's answers with the SDK's own
 * static state. Start-up and banner loading take time, so RunSeconds has to pass between a request
 * and the check of its outcome. Calling StartSdk late, or leaving it out, is how the tests hold
 * the host in its waiting state.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "tests/ui/UiFixture.h"
#include "ui/pelora/PeloraAdsServiceModule.h"
#include "ui/pelora/PeloraLocalizationProvider.h"
#include "ui/pelora/PeloraPlugin.h"
#include "ui/pelora/PeloraPluginExtensions.h"
#include "ui/services/appreview/IAppReviewServiceModule.h"

namespace quillora::pelora_tools {
namespace {

using localization::Culture;

// The `_enable_lang` row decides which columns are on offer: its pluses stand under en, de and ja,
// so three of the twelve languages count as supported. Portuguese has a column but no plus, which
// a later test uses as a refused culture.
constexpr const char* Texts = "key,en,ru,de,fr,es,it,pt,ja,zh,ko,ar,hi\n"
                              "_enable_lang,+,,+,,,,,+,,,,\n"
                              "title,Settings,,Einstellungen,,,,,設定\n";

// Keeps the order of the cultures, so the comparisons below also fix the order in which the
// provider lists them.
std::vector<std::string> Names(const std::vector<Culture>& cultures) {
    std::vector<std::string> names;
    for (const Culture& culture : cultures) {
        names.push_back(culture.Name());
    }
    return names;
}

using PeloraBridgeTest = testing::UiTest;

TEST_F(PeloraBridgeTest, PluginRegistersTheModulesAndWaitsForTheSdkBeforeTheLowerLayers) {
    auto builder = vantor::AppHost::CreateDefault();
    PeloraPluginExtensions::AddPelora(*builder);
    const std::shared_ptr<vantor::IAppHost> host = builder->Build();
    engine::Task<void> run = host->RunAsync({});
    // Time passes here so that a start which did not wait for the SDK would have finished by the
    // check below.
    RunSeconds(0.2);
    EXPECT_FALSE(run.IsCompleted()) << "the SDK has not started";
    auto& container = host->ServiceContainer();
    // These services resolve while the run is still pending, so their registration must not depend
    // on the SDK having started.
    EXPECT_NE(vantor::ioc::GetService<ads::IRewardedVideoAdsServiceModule>(container), nullptr);
    EXPECT_NE(vantor::ioc::GetService<app_review::IAppReviewServiceModule>(container), nullptr);
    EXPECT_EQ(pelora::Pelora::CanvasSortingOrder(), PeloraPlugin::MinSortingOrder);

    // Starting the SDK is what releases the pending run; the short code "ja" then has to come out
    // as the full culture "ja-JP".
    StartSdk(R"({"language": "ja"})", Texts);
    RunSeconds(0.2);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    const auto provider = vantor::ioc::GetService<localization::ILocalizationProvider>(container);
    EXPECT_EQ(provider->CurrentCulture().Name(), "ja-JP");
    EXPECT_EQ(Names(provider->GetSupportedCultures()), (std::vector<std::string>{"en-US", "de-DE", "ja-JP"}));
}

// The SDK is never started here, so cancelling the token is the one thing that can end the run.
TEST_F(PeloraBridgeTest, CancelledStartEndsTheWaitCancelled) {
    engine::CancellationTokenSource source;
    auto builder = vantor::AppHost::CreateDefault();
    PeloraPluginExtensions::AddPelora(*builder);
    engine::Task<void> run = builder->Build()->RunAsync(source.Token());
    RunSeconds(0.1);
    source.Cancel();
    RunSeconds(0.1);
    EXPECT_TRUE(run.IsCanceled());
}

// Polish has no counterpart in the provider, which falls back to en-US and also sets the SDK to
// English, so both sides agree.
TEST_F(PeloraBridgeTest, UnmappedDeviceLanguageStartsInEnglishAndSwitchesTheSdk) {
    StartSdk(R"({"language": "pl"})", Texts);
    PeloraLocalizationProvider provider;
    provider.Initialize();
    EXPECT_TRUE(Logged("Language 'Polish' not implemented in localization provider."));
    EXPECT_EQ(provider.CurrentCulture().Name(), "en-US");
    EXPECT_EQ(pelora::Pelora::CurrentLanguage(), pelora::Language::English);
    // A refused change must leave the current culture as it was, not reset it or apply it halfway.
    EXPECT_FALSE(provider.TryChangeCurrentCulture(Culture::Get("pt-PT")));
    EXPECT_EQ(provider.CurrentCulture().Name(), "en-US");
    ASSERT_TRUE(provider.TryChangeCurrentCulture(Culture::Get("de-DE")));
    EXPECT_EQ(pelora::Pelora::CurrentLanguage(), pelora::Language::German);
    EXPECT_EQ(provider.GetLocalizedString("title")->Value, "Einstellungen");
    EXPECT_EQ(provider.GetLocalizedString("title")->Culture.Name(), "de-DE");
}

// Without an `_enable_lang` row the filled columns do not count: the device asks for German and
// the table has a `de` column, yet English is the sole culture offered.
TEST_F(PeloraBridgeTest, MissingEnableRowOffersEnglishAloneAndFallbacksReportEnglish) {
    StartSdk(R"({"language": "de"})", "key,en,ru,de\ntitle,Settings,Настройки\n");
    PeloraLocalizationProvider provider;
    provider.Initialize();
    EXPECT_EQ(Names(provider.GetSupportedCultures()), (std::vector<std::string>{"en-US"}));
    EXPECT_EQ(provider.CurrentCulture().Name(), "en-US");
    EXPECT_EQ(provider.GetLocalizedString("title")->Culture.Name(), "en-US");
}

TEST_F(PeloraBridgeTest, EarlyBannerShowsOnTheFirstFrameAfterTheDelayOnceAndHidingCancelsIt) {
    StartSdk(R"({"banner": true})");
    PeloraAdsServiceModule module;
    module.ShowBanner();
    module.ShowBanner();
    EXPECT_TRUE(module.IsBannerShowPending());
    EXPECT_FALSE(pelora::Pelora::IsBannerVisible());
    // The extra 0.1 s carries the run past the end of the load delay, so the frame that shows the
    // banner is included.
    RunSeconds(pelora::Pelora::BannerLoadDelay() + 0.1);
    EXPECT_TRUE(pelora::Pelora::IsBannerVisible());
    EXPECT_FALSE(module.IsBannerShowPending());
    module.HideBanner();
    EXPECT_FALSE(pelora::Pelora::IsBannerVisible());
}

TEST_F(PeloraBridgeTest, HidingCancelsAPendingBanner) {
    StartSdk(R"({"banner": true})");
    PeloraAdsServiceModule module;
    module.ShowBanner();
    module.HideBanner();
    EXPECT_FALSE(module.IsBannerShowPending());
    // Waiting out the whole delay proves the cancellation: a show that was still pending would
    // bring the banner up in this time.
    RunSeconds(pelora::Pelora::BannerLoadDelay() + 0.1);
    EXPECT_FALSE(pelora::Pelora::IsBannerVisible());
}

} // namespace
} // namespace quillora::pelora_tools
