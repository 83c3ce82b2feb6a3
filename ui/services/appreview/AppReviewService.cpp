/*
 * Turns a filter and a module, both fetched once by `Run`, into one gate that every review request
 * passes. With no host or no module the service still becomes ready, but stays disabled.
 */
#include "ui/services/appreview/AppReviewService.h"

#include "framework/hosting/AppHost.h"
#include "framework/ioc/ServiceProviderExtensions.h"

namespace quillora::app_review {

AppReviewService& AppReviewService::Instance() {
    // Allocated once and not deleted, so it remains usable while other statics are destroyed at
    // exit.
    static AppReviewService* instance = new AppReviewService();
    return *instance;
}

void AppReviewService::Run(const AppReviewServiceConfig* config) {
    _impressionsFilter = config != nullptr ? config->ImpressionsFilter : nullptr;
    _module = vantor::AppHost::Instance() != nullptr
                  ? vantor::ioc::GetService<IAppReviewServiceModule>(vantor::AppHost::ServiceContainer())
                  : nullptr;
    _isEnabled = _module != nullptr;
    _isReady = true;
}

bool AppReviewService::IsImpressionAllowed() const {
    if (!_isEnabled) {
        return false;
    }
    return _impressionsFilter ? _impressionsFilter() : true;
}

bool AppReviewService::HasImpressions() const {
    return _module != nullptr && _module->HasImpressions();
}

void AppReviewService::TryRequestReview() {
    if (IsImpressionAllowed()) {
        // `_module` is not null here, since `_isEnabled` is set only from a found module.
        _module->TryRequestReview();
    }
}

} // namespace quillora::app_review
