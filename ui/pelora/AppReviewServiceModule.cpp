/*
 * Forwards both review calls straight to the SDK and keeps no state of its own.
 */
#include "ui/pelora/AppReviewServiceModule.h"

#include "pelora/Pelora.h"

namespace quillora::pelora_tools {

bool AppReviewServiceModule::HasImpressions() const {
    return pelora::Pelora::WasRatePromptShown();
}

void AppReviewServiceModule::TryRequestReview() {
    pelora::Pelora::ShowRatePrompt();
}

} // namespace quillora::pelora_tools
