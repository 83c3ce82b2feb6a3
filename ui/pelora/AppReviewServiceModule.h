#pragma once

#include "ui/services/appreview/IAppReviewServiceModule.h"

namespace quillora::pelora_tools {

/// The SDK's rate-app prompt behind the app-review service; the prompt-shown flag is the SDK's, kept across runs.
class AppReviewServiceModule final : public app_review::IAppReviewServiceModule {
public:
    bool HasImpressions() const override;
    void TryRequestReview() override;
};

} // namespace quillora::pelora_tools
