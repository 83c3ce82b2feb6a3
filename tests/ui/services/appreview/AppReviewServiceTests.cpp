/*
 * Checks when the review prompt may appear and that having shown it is remembered. Run takes the
 * module bound in the host's container and an optional configuration whose filter is asked on each
 * request; a successful request sets a lasting flag, which HasImpressions reads and an
 * interstitial filter can build on.
 */
#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "framework/hosting/AppHost.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "tests/ui/UiFixture.h"
#include "ui/pelora/AppReviewServiceModule.h"
#include "ui/services/ads/InterstitialAdsFilterFunc.h"
#include "ui/services/appreview/AppReviewService.h"

namespace quillora::app_review {
namespace {

using AppReviewServiceTest = testing::UiTest;

TEST_F(AppReviewServiceTest, WithoutAModuleNothingIsAllowedAndNothingWasShown) {
    AppReviewService& service = AppReviewService::Instance();
    EXPECT_FALSE(service.IsImpressionAllowed());
    AttachHost();
    // Running with neither a module nor a configuration still makes the service ready, only
    // disabled, and a review request then does nothing.
    service.Run(nullptr);
    EXPECT_TRUE(service.IsReady());
    EXPECT_FALSE(service.IsEnabled());
    service.TryRequestReview();
    EXPECT_FALSE(service.HasImpressions());
}

TEST_F(AppReviewServiceTest, PromptShownOnceOpensTheStartUpAdFiltersForGood) {
    AttachHost();
    StartSdk("{}");
    // The flag is kept in this store, so it is installed before the service runs.
    engine::KeyValueStore::Install(engine::KeyValueStore::Open(folder / "prefs.db"));
    vantor::ioc::CreateService<pelora_tools::AppReviewServiceModule>(vantor::AppHost::ServiceContainer())
        .BindTo<IAppReviewServiceModule>()
        .AsSingleton();
    AppReviewService& service = AppReviewService::Instance();
    bool allowed = false;
    AppReviewServiceConfig config{[&allowed] { return allowed; }};
    service.Run(&config);
    // The filter asks the service on each call, so it opens as soon as the prompt has been shown.
    const ads::InterstitialAdsFilterFunc startUpFilter(
        [&service](std::string_view) { return service.HasImpressions(); });

    service.TryRequestReview();
    EXPECT_FALSE(service.HasImpressions()) << "the filter said no";
    EXPECT_FALSE(startUpFilter.IsInterstitialAllowed("ad_interstitial_level_finish"));
    allowed = true;
    service.TryRequestReview();
    EXPECT_TRUE(service.HasImpressions());
    EXPECT_TRUE(startUpFilter.IsInterstitialAllowed("ad_interstitial_level_finish"));

    // The SDK restarts on the same folder, as after a new launch of the game.
    pelora::Pelora::Stop();
    pelora::PeloraConfiguration restart;
    restart.dataFolder = folder;
    pelora::Pelora::Start(restart);
    EXPECT_TRUE(service.HasImpressions()) << "the flag survives a restart through the store";
    // The installed store is shared by the process and its file lies in this test's folder, so it
    // must not stay behind.
    engine::KeyValueStore::Install(nullptr);
}

} // namespace
} // namespace quillora::app_review
