#pragma once

namespace quillora::ads {

/// The game's permission for the banner.
class IBannerAdsFilter {
public:
    virtual ~IBannerAdsFilter() = default;
    virtual bool IsBannerAllowed() const = 0;
};

} // namespace quillora::ads
