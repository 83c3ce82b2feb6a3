#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Errors.h"
#include "ui/services/ads/IRewardedVideoAdsFilter.h"

namespace quillora::ads {

/// A rewarded-video filter made of a predicate; `ArgumentNullError` ("predicate") for an empty one.
class RewardedVideoAdsFilterFunc final : public IRewardedVideoAdsFilter {
public:
    using Predicate = std::function<bool(std::string_view placement)>;

    explicit RewardedVideoAdsFilterFunc(Predicate predicate) : _predicate(std::move(predicate)) {
        if (!_predicate) {
            throw engine::ArgumentNullError("predicate");
        }
    }

    bool IsRewardedVideoAllowed(std::string_view placement) const override { return _predicate(placement); }

private:
    Predicate _predicate;
};

} // namespace quillora::ads
