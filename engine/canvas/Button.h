#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/core/Event.h"

namespace engine {

/// A selectable that raises `OnClick` when a pointer presses and releases it without dragging, while it is
/// interactable. Works at any time scale.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type) { type.Base<Selectable>(); }

    /// Raised once per click.
    Event<> OnClick;

    void HandlePointerClick(PointerEventData& data) override;
    /// Clicks the button from code, as a pointer would (nothing while not interactable).
    void Press();
};

} // namespace engine
