#pragma once

namespace quillora::ads {

/// The ad network's side of the banner.
class IBannerAdsServiceModule {
public:
    virtual ~IBannerAdsServiceModule() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

} // namespace quillora::ads
