#pragma once

#include <functional>

#include "engine/core/Errors.h"
#include "ui/services/ads/IBannerAdsFilter.h"

namespace quillora::ads {

/// A banner filter made of a predicate; `ArgumentNullError` ("predicate") for an empty one.
class BannerAdsFilterFunc final : public IBannerAdsFilter {
public:
    using Predicate = std::function<bool()>;

    explicit BannerAdsFilterFunc(Predicate predicate) : _predicate(std::move(predicate)) {
        if (!_predicate) {
            throw engine::ArgumentNullError("predicate");
        }
    }

    bool IsBannerAllowed() const override { return _predicate(); }

private:
    Predicate _predicate;
};

} // namespace quillora::ads
