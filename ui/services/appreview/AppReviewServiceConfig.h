#pragma once

#include <functional>

namespace quillora::app_review {

/// The app-review service's configuration: an extra permission test, none by default.
struct AppReviewServiceConfig {
    std::function<bool()> ImpressionsFilter;
};

} // namespace quillora::app_review
