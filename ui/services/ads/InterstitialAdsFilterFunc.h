#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Errors.h"
#include "ui/services/ads/IInterstitialAdsFilter.h"

namespace quillora::ads {

/// A interstitial filter made of a predicate; `ArgumentNullError` ("predicate") for an empty one.
class InterstitialAdsFilterFunc final : public IInterstitialAdsFilter {
public:
    using Predicate = std::function<bool(std::string_view placement)>;

    explicit InterstitialAdsFilterFunc(Predicate predicate) : _predicate(std::move(predicate)) {
        if (!_predicate) {
            throw engine::ArgumentNullError("predicate");
        }
    }

    bool IsInterstitialAllowed(std::string_view placement) const override { return _predicate(placement); }

private:
    Predicate _predicate;
};

} // namespace quillora::ads
