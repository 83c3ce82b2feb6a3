#pragma once

#include <vector>

#include "engine/canvas/ScrollRect.h"
#include "engine/core/Event.h"

namespace vantor::devconsole {

/// A scroll view inside another (a page's vertical scroll inside the sideways dashboard): a drag along an axis it
/// cannot scroll is handed to the linked handlers, by default the nearest scroll view above and the other drag
/// handlers of its object. Main thread only.
class NestedScrollRect final : public engine::ScrollRect {
public:
    static void Describe(engine::TypeBuilder<NestedScrollRect>& type);

    /// Raised after the view and its linked handlers saw the event.
    engine::Event<engine::PointerEventData&> InitializePotentialDrag;
    engine::Event<engine::PointerEventData&> BeginDrag;
    engine::Event<engine::PointerEventData&> Drag;
    engine::Event<engine::PointerEventData&> EndDrag;

    /// True from a begin-drag to its end, whoever handles it.
    bool IsNestedDragging() const { return _isDragging; }
    /// True while the current drag goes to the linked handlers.
    bool Retranslated() const { return _retranslated; }

    void HandleInitializePotentialDrag(engine::PointerEventData& data) override;
    void HandleBeginDrag(engine::PointerEventData& data) override;
    void HandleDrag(engine::PointerEventData& data) override;
    void HandleEndDrag(engine::PointerEventData& data) override;

private:
    /// The handlers events are forwarded to, looked up on first need and kept once found.
    const std::vector<engine::Ref<engine::Component>>& LinkedHandlers();
    bool FindLinkedComponents();
    bool FindParentScrollHandlers();
    template <class Handler>
    void Forward(engine::PointerEventData& data, void (Handler::*handle)(engine::PointerEventData&));

    std::vector<engine::Ref<engine::Component>> _linkedComponents; // set in the template; may be empty
    std::vector<engine::Ref<engine::Component>> _linkedHandlers;
    bool _retranslated = false;
    bool _isDragging = false;
};

} // namespace vantor::devconsole
