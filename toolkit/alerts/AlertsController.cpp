/*
 * Makes alerts by copying a template under the controller's own scene object, activating the copy
 * and passing the context on to its `Show`.
 */
#include "toolkit/alerts/AlertsController.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/alerts/Alert.h"

namespace quillora {

void AlertsController::Describe(engine::TypeBuilder<AlertsController>& type) {
    type.Field("_alertTemplate", &AlertsController::_alertTemplate);
    type.Field("_canvas", &AlertsController::_canvas);
}

void AlertsController::HandleCreated() {
    if (engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetEnabled(true);
    }
}

engine::Ref<Alert> AlertsController::Show(std::shared_ptr<IAlertImpressionContext> context) {
    Alert* alertTemplate = _alertTemplate.Get();
    if (alertTemplate == nullptr) {
        return {};
    }
    engine::SceneObject& copy = engine::SceneObject::Instantiate(alertTemplate->GetSceneObject(), &GetSceneObject());
    // The template is kept inactive, so the copy is switched on before its `Show` starts any
    // animation.
    copy.SetActive(true);
    Alert* alert = copy.GetComponent<Alert>();
    alert->Show(std::move(context));
    return alert;
}

} // namespace quillora
