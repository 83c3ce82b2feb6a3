#pragma once

#include "toolkit/input/UserInputServiceConfig.h"
#include "ui/screens/UIScreenConfig.h"
#include "ui/services/ads/AdsServiceConfig.h"
#include "ui/services/appreview/AppReviewServiceConfig.h"

namespace quillora {

/// What the toolkit plugin hands its services: the ads filters, the user-input controllers, the screens' stacking
/// and the app-review filter.
class QuilloraConfig {
public:
    ads::AdsServiceConfig AdsService;
    UserInputServiceConfig UserInputService;
    ui::UIScreenConfig UiScreen;
    app_review::AppReviewServiceConfig AppReviewService;

    /// A new configuration with every default.
    static QuilloraConfig CreateDefault() { return {}; }
};

} // namespace quillora
