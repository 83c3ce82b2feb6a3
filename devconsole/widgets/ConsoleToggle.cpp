/*
 * Implements an on/off switch drawn as a knob on a bar. Clicks and code both change it through
 * `SetValue`, which redraws and then, if asked, raises `ValueChanged`. `Show` derives the whole
 * look from the value and two flags: the toggle's own and a cached one for the canvas groups
 * above, refreshed in the late update.
 */
#include "devconsole/widgets/ConsoleToggle.h"

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/InternalResources.h"
#include "devconsole/widgets/ConsoleFlexibleSpace.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

constexpr float DimmedBar = 0.6f;
constexpr float DimmedKnob = 0.5f;

engine::Color Dim(engine::Color color, float factor) {
    // Scales the color channels and keeps alpha, so a dimmed part gets darker, not more
    // transparent: a red of 0.5 on the bar becomes 0.3.
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

} // namespace

void ConsoleToggle::Describe(engine::TypeBuilder<ConsoleToggle>& type) {
    type.Base<BaseWidgetView>();
    type.Field("_barImage", &ConsoleToggle::_barImage);
    type.Field("_knobImage", &ConsoleToggle::_knobImage);
    type.Field("_enabledKnobColor", &ConsoleToggle::_enabledKnobColor);
    type.Field("_enabledBarColor", &ConsoleToggle::_enabledBarColor);
    type.Field("_disabledKnobColor", &ConsoleToggle::_disabledKnobColor);
    type.Field("_disabledBarColor", &ConsoleToggle::_disabledBarColor);
    type.Field("_value", &ConsoleToggle::_value);
}

ConsoleToggle& ConsoleToggle::AddToggle(IConsoleContainerWidget& container) {
    auto& toggle = InternalResources::CreateFromResource<ConsoleToggle>("Controls/ConsoleToggle");
    container.AddWidget(toggle);
    return toggle;
}

ConsoleToggle& ConsoleToggle::AddToggleProperty(IConsoleContainerWidget& container, std::string title) {
    ConsolePropertyLayout& row = ConsolePropertyLayout::AddPropertyLayout(container, std::move(title));
    // Added before the toggle, so it takes the free room between the title and the toggle.
    ConsoleFlexibleSpace::AddFlexibleSpace(row);
    return AddToggle(row);
}

ConsoleToggle& ConsoleToggle::WithValue(bool value) {
    // Sets the value silently, so a toggle can be set up without its handlers running.
    SetValue(value, false);
    return *this;
}

void ConsoleToggle::SetValue(bool value, bool raiseEvent) {
    // Setting the current value neither redraws nor raises, so a handler that writes the same
    // value back does not start a loop.
    if (value == _value) {
        return;
    }
    _value = value;
    // Redrawn before the event, so handlers find both the value and the view up to date.
    Show();
    if (raiseEvent) {
        ValueChanged.Raise(*this);
    }
}

void ConsoleToggle::SetInteractable(bool interactable) {
    _interactable = interactable;
    Show();
}

ConsoleToggle& ConsoleToggle::AddValueChangedHandler(std::function<void(ConsoleToggle&)> handler) {
    ValueChanged.Subscribe(*this, std::move(handler));
    return *this;
}

void ConsoleToggle::HandlePointerClick(engine::PointerEventData&) {
    // Uses the flag cached by the last late update, so a group changed earlier in the same frame
    // counts only from the next one.
    if (_interactable && _interactableInHierarhy) {
        SetValue(!_value, true);
    }
}

void ConsoleToggle::HandleStarted() {
    // Draws the initial state; `SetValue` would skip a value equal to the initial one and leave
    // the template's look.
    Show();
}

void ConsoleToggle::HandleLateUpdate() {
    const bool allowed = GetParentsAllowInteractions(GetSceneObject());
    if (allowed != _interactableInHierarhy) {
        _interactableInHierarhy = allowed;
        Show();
    }
}

void ConsoleToggle::Show() {
    engine::Color bar = _value ? _enabledBarColor : _disabledBarColor;
    engine::Color knob = _value ? _enabledKnobColor : _disabledKnobColor;
    // Either flag dims, and both together dim no further, since the colors are picked afresh on
    // each call.
    if (!_interactable || !_interactableInHierarhy) {
        bar = Dim(bar, DimmedBar);
        knob = Dim(knob, DimmedKnob);
    }
    if (_knobImage) {
        // On and off mirror each other around the anchor: `KnobShiftX` to the right for on, the
        // same distance to the left for off.
        _knobImage->GetRectTransform().SetAnchoredPosition({_value ? KnobShiftX : -KnobShiftX, KnobShiftY});
        _knobImage->SetColor(knob);
    }
    if (_barImage) {
        _barImage->SetColor(bar);
    }
}

} // namespace vantor::devconsole
