/*
 * Sends pointer clicks and presses from code through one check before `OnClick`.
 */
#include "engine/canvas/Button.h"

namespace engine {

void Button::HandlePointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        OnClick.Raise();
    }
}

} // namespace engine
