#pragma once

#include <memory>

#include "framework/ioc/ServiceSingleton.h"
#include "ui/services/ads/AdsServiceConfig.h"
#include "ui/services/ads/IAdsService.h"

namespace vantor {
class IAppHost;
}

namespace quillora::ads {

/// Where game code finds the ads service (`AdsService::Instance()`, null when none is bound), and how the toolkit
/// plugin puts the default one in place and starts it. Main thread only.
class AdsService : public vantor::ioc::ServiceNullableSingleton<IAdsService> {
public:
    /// False when the container binds `IAdsService` already; otherwise registers the development-build form (in a
    /// development build) or the runtime form with `config`, bound exclusively as a singleton, and answers true.
    static bool TryConfigureDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost,
                                           const AdsServiceConfig* config);
    /// Runs the bound service when it is one of the common forms.
    static void TryRunDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost);
};

} // namespace quillora::ads
