/*
 * Decides at the start of each drag whether this view scrolls or the linked handlers take over,
 * and keeps to that choice until the drag ends. The handlers are looked up when an event is first
 * forwarded: the components linked in the template come first, then the nearest scroll view above.
 * This view's own events are raised last, whichever side handled the drag.
 */
#include "devconsole/view/NestedScrollRect.h"

#include <cmath>

#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

bool IsPointerHandler(engine::Component& component) {
    return dynamic_cast<engine::IInitializePotentialDragHandler*>(&component) != nullptr ||
           dynamic_cast<engine::IBeginDragHandler*>(&component) != nullptr ||
           dynamic_cast<engine::IDragHandler*>(&component) != nullptr ||
           dynamic_cast<engine::IEndDragHandler*>(&component) != nullptr;
}

} // namespace

void NestedScrollRect::Describe(engine::TypeBuilder<NestedScrollRect>& type) {
    type.Base<engine::ScrollRect>();
    type.Field("_linkedComponents", &NestedScrollRect::_linkedComponents);
}

bool NestedScrollRect::FindLinkedComponents() {
    for (const engine::Ref<engine::Component>& component : _linkedComponents) {
        // Empty references and components without any of the four drag interfaces are left out, so
        // the list can end up empty even when components were linked.
        if (component && IsPointerHandler(*component)) {
            _linkedHandlers.push_back(component);
        }
    }
    if (_linkedHandlers.empty()) {
        engine::Log::Warning("The linked components of {} hold no event handler", GetSceneObject().Name());
        return false;
    }
    return true;
}

bool NestedScrollRect::FindParentScrollHandlers() {
    for (engine::SceneObject* parent = GetSceneObject().Parent(); parent != nullptr; parent = parent->Parent()) {
        engine::ScrollRect* scroll = parent->GetComponent<engine::ScrollRect>();
        // The search stops at the first ancestor with a scroll view; scroll views further up get
        // nothing from here.
        if (scroll == nullptr) {
            continue;
        }
        _linkedHandlers.emplace_back(scroll);
        for (const std::unique_ptr<engine::Component>& component : parent->Components()) {
            // The scroll view is already in the list, and a second entry would give it every event
            // twice.
            if (component.get() != scroll && IsPointerHandler(*component)) {
                _linkedHandlers.emplace_back(component.get());
            }
        }
        return true;
    }
    engine::Log::Warning("No parent of {} has a scroll view", GetSceneObject().Name());
    return false;
}

const std::vector<engine::Ref<engine::Component>>& NestedScrollRect::LinkedHandlers() {
    if (_linkedHandlers.empty()) {
        // Ancestors are searched only when the template links nothing usable. If both searches
        // fail the list stays empty, so the next forwarded event searches again.
        const bool found = (!_linkedComponents.empty() && FindLinkedComponents()) || FindParentScrollHandlers();
        if (!found) {
            engine::Log::Warning("Failed to get LinkedComponents");
        }
    }
    return _linkedHandlers;
}

template <class Handler>
void NestedScrollRect::Forward(engine::PointerEventData& data, void (Handler::*handle)(engine::PointerEventData&)) {
    for (const engine::Ref<engine::Component>& component : LinkedHandlers()) {
        // A component receives just the events whose interface it implements. References that have
        // become empty and components that are inactive or disabled are skipped at each event, but
        // stay in the list.
        auto* handler = component ? dynamic_cast<Handler*>(component.Get()) : nullptr;
        if (handler != nullptr && component->IsActiveAndEnabled()) {
            (handler->*handle)(data);
        }
    }
}

void NestedScrollRect::HandleInitializePotentialDrag(engine::PointerEventData& data) {
    // Both sides get this event, because the drag's direction, and so its receiver, is settled
    // only at begin-drag.
    Forward(data, &engine::IInitializePotentialDragHandler::HandleInitializePotentialDrag);
    engine::ScrollRect::HandleInitializePotentialDrag(data);
    InitializePotentialDrag.Raise(data);
}

void NestedScrollRect::HandleBeginDrag(engine::PointerEventData& data) {
    _isDragging = true;
    const float dx = std::abs(data.delta.x);
    const float dy = std::abs(data.delta.y);
    // In a vertical-only view a delta of (8, 3) is handed on, since 8 > 3 along the locked axis,
    // while (3, 8) scrolls here. Both comparisons are strict, so a tie such as (5, 5) stays with
    // this view.
    _retranslated = (!Horizontal() && dx > dy) || (!Vertical() && dx < dy);
    if (_retranslated) {
        Forward(data, &engine::IBeginDragHandler::HandleBeginDrag);
    } else {
        engine::ScrollRect::HandleBeginDrag(data);
    }
    BeginDrag.Raise(data);
}

void NestedScrollRect::HandleDrag(engine::PointerEventData& data) {
    if (_retranslated) {
        Forward(data, &engine::IDragHandler::HandleDrag);
    } else {
        engine::ScrollRect::HandleDrag(data);
    }
    Drag.Raise(data);
}

void NestedScrollRect::HandleEndDrag(engine::PointerEventData& data) {
    _isDragging = false;
    if (_retranslated) {
        Forward(data, &engine::IEndDragHandler::HandleEndDrag);
    } else {
        engine::ScrollRect::HandleEndDrag(data);
    }
    // Reset only after the end event has been routed by it; `EndDrag` listeners therefore find
    // both drag flags false.
    _retranslated = false;
    EndDrag.Raise(data);
}

} // namespace vantor::devconsole
