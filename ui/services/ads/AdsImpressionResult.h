#pragma once

#include <string>

#include "ui/services/ads/IAdsImpressionResult.h"

namespace quillora::ads {

/// An impression result: a code (not watched), or a watched flag with code `Ok`.
class AdsImpressionResult final : public IAdsImpressionResult {
public:
    explicit AdsImpressionResult(AdsImpressionResultCode code) : _code(code) {}
    explicit AdsImpressionResult(bool isWatched) : _code(AdsImpressionResultCode::Ok), _isWatched(isWatched) {}

    AdsImpressionResultCode ResultCode() const override { return _code; }
    bool IsWatched() const override { return _isWatched; }
    void SetIsWatched(bool watched) { _isWatched = watched; }

    /// "AdsImpressionResult: ResultCode = Ok, IsWatched = True".
    std::string ToString() const;

private:
    AdsImpressionResultCode _code;
    bool _isWatched = false;
};

} // namespace quillora::ads
