/*
 * Passes the page's calls on to two counters bound from the template and to the scene object that
 * holds them. Visibility is that object's active flag, so hiding it takes both badges away at
 * once, whatever each counter shows.
 */
#include "devconsole/log/EngineLogOverlay.h"

#include "devconsole/log/OverlayCounter.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {

void EngineLogOverlay::Describe(engine::TypeBuilder<EngineLogOverlay>& type) {
    type.Field("_errorsCounter", &EngineLogOverlay::_errorsCounter);
    type.Field("_warningsCounter", &EngineLogOverlay::_warningsCounter);
}

void EngineLogOverlay::Init() {
    for (OverlayCounter* counter : {_errorsCounter.Get(), _warningsCounter.Get()}) {
        // A counter the template left unbound is skipped, so the other one still gets initialised.
        if (counter != nullptr) {
            counter->Init();
        }
    }
}

engine::RectTransform& EngineLogOverlay::GetRectTransform() const {
    return *GetComponent<engine::RectTransform>();
}

bool EngineLogOverlay::Visible() const {
    return GetSceneObject().ActiveSelf();
}

void EngineLogOverlay::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

} // namespace vantor::devconsole
