/*
 * Holds an on/off value, shows it through the alpha of a check graphic and keeps a toggle group
 * informed. Clicks and setters meet in `Set`, which stores the value, tells the group, updates the
 * check and raises the event last. Registration with the group follows the enabled state.
 */
#include "engine/canvas/Toggle.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/ToggleGroup.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>();
    type.Field("_isOn", &Toggle::_isOn);
    type.Field("_graphic", &Toggle::_graphic);
    type.Field("_group", &Toggle::_group);
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = graphic != nullptr ? Ref<Graphic>(*graphic) : Ref<Graphic>();
    ShowCheck();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) {
        old->UnregisterToggle(*this);
    }
    _group = group != nullptr ? Ref<ToggleGroup>(*group) : Ref<ToggleGroup>();
    // An inactive toggle only remembers the group; `HandleEnabled` registers it later.
    if (group != nullptr && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (_isOn) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::HandlePointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    ToggleGroup* group = _group.Get();
    // Limits clicks only; `SetIsOn(false)` from code still switches the toggle off.
    if (_isOn && group != nullptr && !group->AllowSwitchOff()) {
        return;
    }
    SetIsOn(!_isOn);
}

void Toggle::Set(bool value, bool notify) {
    // Also ends any repeated call with the same value, such as one from a listener.
    if (_isOn == value) {
        return;
    }
    _isOn = value;
    // The group is told even when `notify` is false, which silences only this toggle's event.
    if (ToggleGroup* group = _group.Get(); group != nullptr && value && IsActiveAndEnabled()) {
        group->NotifyToggleOn(*this);
    }
    ShowCheck();
    if (notify) {
        OnValueChanged.Raise(value);
    }
}

void Toggle::ShowCheck() {
    if (Graphic* graphic = _graphic.Get()) {
        const Color tint = graphic->Tint();
        // Hides by alpha and keeps the other channels, so the tint's colour survives.
        graphic->SetTint(Color(tint.r, tint.g, tint.b, _isOn ? 1.0f : 0.0f));
    }
}

void Toggle::HandleEnabled() {
    Selectable::HandleEnabled();
    if (ToggleGroup* group = _group.Get()) {
        group->RegisterToggle(*this);
        // A value turned on while inactive never reached the group, so it is announced now.
        if (_isOn) {
            group->NotifyToggleOn(*this);
        }
    }
    ShowCheck();
}

void Toggle::HandleDisabled() {
    Selectable::HandleDisabled();
    if (ToggleGroup* group = _group.Get()) {
        group->UnregisterToggle(*this);
    }
}

} // namespace engine
