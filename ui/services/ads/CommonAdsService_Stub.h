#pragma once

#include "ui/services/ads/CommonAdsService.h"

namespace quillora::ads {

/// An ads service with no ads: nothing is ever available and the show operations do nothing.
class CommonAdsService_Stub final : public CommonAdsService {
public:
    using CommonAdsService::CommonAdsService;

protected:
    bool IsInterstitialAvailableImpl(std::string_view) override { return false; }
    void ShowInterstitialImpl(std::string_view, AdsCallback) override {}
    bool IsRewardedVideoAvailableImpl(std::string_view) override { return false; }
    void ShowRewardedVideoImpl(std::string_view, AdsCallback) override {}
    void ShowBannerImpl() override {}
    void HideBannerImpl() override {}
};

} // namespace quillora::ads
