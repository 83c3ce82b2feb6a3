/*
 * Keeps the latest pointer data of a running drag and turns an application pause into an end-drag
 * event on the object, through which its own HandleEndDrag clears that data.
 */
#include "game/kit/DraggableMobile.h"

#include "engine/canvas/ExecuteEvents.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"

namespace stowly {

void DraggableMobile::Describe(engine::TypeBuilder<DraggableMobile>& type) {
    (void)type;
}

void DraggableMobile::HandleCreated() {
    engine::Application::PauseChanged().Subscribe(*this, &DraggableMobile::OnPauseChanged);
}

void DraggableMobile::HandleDestroyed() {
    engine::Application::PauseChanged().UnsubscribeAll(*this);
}

void DraggableMobile::HandleBeginDrag(engine::PointerEventData& data) {
    _activeDrag = data;
}

void DraggableMobile::HandleDrag(engine::PointerEventData& data) {
    // A drag event without a begin starts no tracking, so late events cannot revive a drag that a
    // pause ended.
    if (_activeDrag) {
        _activeDrag = data;
    }
}

void DraggableMobile::HandleEndDrag(engine::PointerEventData& data) {
    (void)data;
    _activeDrag.reset();
}

void DraggableMobile::OnPauseChanged(bool paused) {
    if (!paused || !_activeDrag) {
        return;
    }
    // A local copy, because HandleEndDrag resets _activeDrag while the data is still being passed
    // around by reference.
    engine::PointerEventData data = *_activeDrag;
    engine::ExecuteEvents::Execute<engine::IEndDragHandler>(&GetSceneObject(), data,
                                                            &engine::IEndDragHandler::HandleEndDrag);
}

} // namespace stowly
