#pragma once

#include "ui/services/ads/AdsImpressionResultCode.h"

namespace quillora::ads {

/// The outcome of one impression as the caller receives it.
class IAdsImpressionResult {
public:
    virtual ~IAdsImpressionResult() = default;
    virtual AdsImpressionResultCode ResultCode() const = 0;
    virtual bool IsWatched() const = 0;
};

} // namespace quillora::ads
