/*
 * Turns rectangle callbacks into an event by comparing each size with the last one seen.
 */
#include "devconsole/view/DimensionsChangeHandler.h"

#include "engine/canvas/RectTransform.h"

namespace vantor::devconsole {

void DimensionsChangeHandler::Describe(engine::TypeBuilder<DimensionsChangeHandler>&) {}

void DimensionsChangeHandler::HandleRectTransformDimensionsChanged() {
    const auto* rect = GetSceneObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const engine::Vector2 size = rect->GetRect().Size();
    if (size != _lastSize) {
        // Stored before raising, so a callback that a listener causes at the same size raises
        // nothing more.
        _lastSize = size;
        Changed.Raise();
    }
}

} // namespace vantor::devconsole
