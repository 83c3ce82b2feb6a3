#pragma once

namespace quillora::app_review {

/// The store side of app reviews.
class IAppReviewServiceModule {
public:
    virtual ~IAppReviewServiceModule() = default;
    /// Whether the rate-app prompt has been shown at least once, across runs.
    virtual bool HasImpressions() const = 0;
    virtual void TryRequestReview() = 0;
};

} // namespace quillora::app_review
