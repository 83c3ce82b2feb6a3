#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {
class PointerEventData;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// A drag handler: answers true when it took care of the event.
using DragHandler = std::function<bool(engine::PointerEventData&)>;

/// An ordered list of drag handlers with the subscription rules of `Draggable`'s events.
class DragHandlerList {
public:
    /// Appends `handler`; a handler may be subscribed more than once.
    void Add(DragHandler handler, const void* owner = nullptr);
    /// Removes the first handler that `owner` subscribed; nothing when there is none.
    void Remove(const void* owner);
    std::size_t Count() const { return _entries.size(); }

    /// Calls every handler in subscription order (all of them, also after one answered true) on a snapshot, so
    /// that a handler may subscribe or unsubscribe; true when any answered true.
    bool Invoke(engine::PointerEventData& data) const;

private:
    struct Entry {
        DragHandler handler;
        const void* owner;
    };
    std::vector<Entry> _entries;
};

/// Turns the interface's begin-drag, drag and end-drag calls on its object into three lists of handlers, and
/// remembers for each call whether any handler took care of it. Main thread only.
class Draggable final : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static void Describe(engine::TypeBuilder<Draggable>& type);

    DragHandlerList DragBegan;
    DragHandlerList Dragged;
    DragHandlerList DragEnded;

    /// Whether a handler took care of the last call of each kind; false before any call.
    bool IsDragBeganCancelled = false;
    bool IsDraggedCancelled = false;
    bool IsDragEndedCancelled = false;

    void HandleBeginDrag(engine::PointerEventData& data) override;
    void HandleDrag(engine::PointerEventData& data) override;
    void HandleEndDrag(engine::PointerEventData& data) override;
};

} // namespace stowly
