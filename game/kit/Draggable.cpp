/*
 * Forwards begin-drag, drag and end-drag events to separate subscriber lists, each result
 * overwriting the flag of its own phase.
 */
#include "game/kit/Draggable.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void DragHandlerList::Add(DragHandler handler, const void* owner) {
    _entries.push_back(Entry{std::move(handler), owner});
}

void DragHandlerList::Remove(const void* owner) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->owner == owner) {
            _entries.erase(it);
            // Stops here because the erase invalidates the iterator; an owner with two
            // subscriptions needs two calls.
            return;
        }
    }
}

bool DragHandlerList::Invoke(engine::PointerEventData& data) const {
    // A handler removed during the call still runs this time, because the copy holds it; one added
    // waits for the next event.
    const std::vector<Entry> snapshot = _entries;
    bool handled = false;
    for (const Entry& entry : snapshot) {
        if (entry.handler && entry.handler(data)) {
            handled = true;
        }
    }
    return handled;
}

void Draggable::Describe(engine::TypeBuilder<Draggable>& type) {
    (void)type;
}

void Draggable::HandleBeginDrag(engine::PointerEventData& data) {
    IsDragBeganCancelled = DragBegan.Invoke(data);
}

void Draggable::HandleDrag(engine::PointerEventData& data) {
    IsDraggedCancelled = Dragged.Invoke(data);
}

void Draggable::HandleEndDrag(engine::PointerEventData& data) {
    IsDragEndedCancelled = DragEnded.Invoke(data);
}

} // namespace stowly
