#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "toolkit/alerts/IAlertsService.h"

namespace quillora {

class Alert;
class AlertsController;

/// The toolkit's alerts: shown on the first active alert canvas of the loaded scenes, or on a copy of the template
/// "DefaultAlertsController" made when there is none. Keeps the shown alerts in the order they appeared.
class CommonAlertsService final : public IAlertsService {
public:
    static constexpr const char* DefaultResourcePath = "DefaultAlertsController";

    CommonAlertsService() = default;

    engine::Ref<IAlert> ShowAlert(const AlertOptions& options) override;
    void CloseAlert(engine::Ref<IAlert> alert) override;
    void CloseAlert(std::string_view tag) override;

    /// The alerts shown and not yet closed, earliest first.
    const std::vector<engine::Ref<Alert>>& ActiveAlerts() const { return _activeAlerts; }

    /// The life that the service's contexts check before touching it.
    const engine::Lifetime& GetLifetime() const { return _lifetime; }

private:
    class ImpressionContext;

    AlertsController& GetAlertsController();
    void AddActiveAlert(engine::Ref<Alert> alert);
    void RemoveActiveAlert(engine::Ref<Alert> alert);

    engine::Ref<AlertsController> _alertsController;
    std::vector<engine::Ref<Alert>> _activeAlerts;
    engine::Lifetime _lifetime;
};

} // namespace quillora
