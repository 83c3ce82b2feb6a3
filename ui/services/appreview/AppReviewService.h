#pragma once

#include <functional>
#include <memory>

#include "ui/services/appreview/AppReviewServiceConfig.h"
#include "ui/services/appreview/IAppReviewServiceModule.h"

namespace quillora::app_review {

/// Decides whether the game may ask the store for a review, and tells whether the rate-app prompt has been shown
/// once. Before `Run`, and without a module in the host's container, nothing is allowed and nothing was shown.
/// Main thread only.
class AppReviewService {
public:
    /// The instance, made empty on first use.
    static AppReviewService& Instance();

    /// Takes the configuration's filter (none without one) and the host container's module. Called once.
    void Run(const AppReviewServiceConfig* config);

    bool IsReady() const { return _isReady; }
    /// A module was found.
    bool IsEnabled() const { return _isEnabled; }
    /// False when not enabled; else the filter's answer, true without one.
    bool IsImpressionAllowed() const;
    bool HasImpressions() const;
    /// Asks the module for the prompt when an impression is allowed.
    void TryRequestReview();

private:
    AppReviewService() = default;

    std::function<bool()> _impressionsFilter;
    std::shared_ptr<IAppReviewServiceModule> _module;
    bool _isReady = false;
    bool _isEnabled = false;
};

} // namespace quillora::app_review
