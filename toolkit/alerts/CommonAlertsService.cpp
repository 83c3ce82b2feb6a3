/*
 * Shows alerts through one cached controller and keeps the list of those on screen. `ShowAlert`
 * gives the controller a context holding the options; the list changes only through that context's
 * add and remove methods. Both `CloseAlert` forms just call `Close` on the alert, so its entry
 * stays until the remove call comes back.
 */
#include "toolkit/alerts/CommonAlertsService.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/NullReferenceError.h"
#include "toolkit/alerts/Alert.h"
#include "toolkit/alerts/AlertsController.h"
#include "toolkit/alerts/IAlertImpressionContext.h"
#include "toolkit/singletons/SceneSearch.h"

namespace quillora {

/// One alert's options and the way back to its service, which it reaches only while the service lives.
class CommonAlertsService::ImpressionContext final : public IAlertImpressionContext {
public:
    ImpressionContext(CommonAlertsService& service, AlertOptions options)
        : _service(&service), _serviceLife(service.GetLifetime()), _options(std::move(options)) {}

    const AlertOptions& Options() const override { return _options; }
    void AddActiveAlert(engine::Ref<Alert> alert) override {
        if (_serviceLife.IsAlive()) {
            _service->AddActiveAlert(alert);
        }
    }
    void RemoveActiveAlert(engine::Ref<Alert> alert) override {
        if (_serviceLife.IsAlive()) {
            _service->RemoveActiveAlert(alert);
        }
    }

private:
    // Dangles once the service is gone, so it may be used only after `_serviceLife.IsAlive()` has
    // said yes.
    CommonAlertsService* _service;
    engine::LifetimeId _serviceLife;
    AlertOptions _options;
};

AlertsController& CommonAlertsService::GetAlertsController() {
    // An empty reference leads first to a search of the scenes, then to the template, and last to
    // the throw below.
    if (!_alertsController) {
        _alertsController = SceneSearch::FindFirstActive<AlertsController>();
    }
    if (!_alertsController) {
        if (const auto controllerTemplate = engine::Resources::LoadTemplate(DefaultResourcePath)) {
            engine::SceneObject& copy = controllerTemplate->Instantiate();
            _alertsController = copy.GetComponent<AlertsController>();
        }
    }
    if (!_alertsController) {
        throw vantor::NullReferenceError("Failed to get or create alerts controller.");
    }
    // Runs on every call, so a cached controller that was switched off since the last alert can
    // show this one.
    _alertsController->GetSceneObject().SetActive(true);
    return *_alertsController;
}

engine::Ref<IAlert> CommonAlertsService::ShowAlert(const AlertOptions& options) {
    AlertsController& controller = GetAlertsController();
    return controller.Show(std::make_shared<ImpressionContext>(*this, options));
}

void CommonAlertsService::CloseAlert(engine::Ref<IAlert> alert) {
    if (IAlert* target = alert.Get()) {
        target->Close();
    }
}

void CommonAlertsService::CloseAlert(std::string_view tag) {
    for (const engine::Ref<Alert>& alert : _activeAlerts) {
        // An untagged alert matches no tag, and the `has_value` test must come before the
        // dereference.
        if (alert && alert->Tag().has_value() && *alert->Tag() == tag) {
            engine::Ref<Alert> match = alert; // closing edits the list
            match->Close();
            // Returning at once matters: after `Close` edits the list, the loop's iterator may no
            // longer be valid.
            return;
        }
    }
}

void CommonAlertsService::AddActiveAlert(engine::Ref<Alert> alert) {
    _activeAlerts.push_back(alert);
}

void CommonAlertsService::RemoveActiveAlert(engine::Ref<Alert> alert) {
    // Entries whose alert is already gone are dropped too. The rest keep their order, on which the
    // search by tag relies to find the earliest.
    std::erase_if(_activeAlerts, [&alert](const engine::Ref<Alert>& active) { return active == alert || !active; });
}

} // namespace quillora
