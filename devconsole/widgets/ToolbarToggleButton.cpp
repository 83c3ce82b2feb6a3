/*
 * Runs a two-state toolbar button: creation hooks up the click, hides empty labels and icon, and
 * paints the background. Clicks and code both go through the two-argument `SetValue`, which
 * stores, repaints and then optionally raises the event. Each engine reference may be empty, and
 * the part it stands for is then skipped.
 */
#include "devconsole/widgets/ToolbarToggleButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

const std::string& TextOf(const engine::Ref<engine::Text>& text) {
    // Static, so that the reference returned for a missing label outlives the call.
    static const std::string empty;
    return text ? text->GetText() : empty;
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) {
        // The emptiness test has to come before the move on the next line, which leaves `text`
        // unspecified.
        label->GetSceneObject().SetActive(!text.empty());
        label->SetText(std::move(text));
    }
}

} // namespace

void ToolbarToggleButton::Describe(engine::TypeBuilder<ToolbarToggleButton>& type) {
    type.Field("_button", &ToolbarToggleButton::_button);
    type.Field("_background", &ToolbarToggleButton::_background);
    type.Field("_icon", &ToolbarToggleButton::_icon);
    type.Field("_topText", &ToolbarToggleButton::_topText);
    type.Field("_bottomText", &ToolbarToggleButton::_bottomText);
    type.Field("_colorOn", &ToolbarToggleButton::_colorOn);
    type.Field("_colorOff", &ToolbarToggleButton::_colorOff);
    type.Field("_value", &ToolbarToggleButton::_value);
}

void ToolbarToggleButton::HandleCreated() {
    if (_button) {
        // The value always differs here, so each click passes the unchanged test and raises the
        // event.
        _button->OnClick.Subscribe(*this, [this] { SetValue(!_value, true); });
    }
    // Feeds each label its own text; the by-value parameter takes a copy, and the only lasting
    // effect is to hide a label that starts empty.
    SetLabel(_topText, TextOf(_topText));
    SetLabel(_bottomText, TextOf(_bottomText));
    if (_icon) {
        _icon->GetSceneObject().SetActive(_icon->Sprite() != nullptr);
    }
    // Needed because `SetValue` skips repainting when nothing changes, so the starting value would
    // otherwise not be painted.
    Show();
}

engine::RectTransform& ToolbarToggleButton::GetRectTransform() const {
    return *GetComponent<engine::RectTransform>();
}

bool ToolbarToggleButton::Visible() const {
    return GetSceneObject().ActiveSelf();
}

void ToolbarToggleButton::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

ToolbarToggleButton& ToolbarToggleButton::SetValue(bool value) {
    SetValue(value, false);
    return *this;
}

void ToolbarToggleButton::SetValue(bool value, bool raiseEvent) {
    // Also ends a handler's repeat call with the same value, so it cannot recurse.
    if (value == _value) {
        return;
    }
    _value = value;
    Show();
    if (raiseEvent) {
        // Raised last, so handlers already see the new value and colour.
        ValueChanged.Raise(*this);
    }
}

const std::string& ToolbarToggleButton::TopText() const {
    return TextOf(_topText);
}

ToolbarToggleButton& ToolbarToggleButton::SetTopText(std::string text) {
    SetLabel(_topText, std::move(text));
    return *this;
}

const std::string& ToolbarToggleButton::BottomText() const {
    return TextOf(_bottomText);
}

ToolbarToggleButton& ToolbarToggleButton::SetBottomText(std::string text) {
    SetLabel(_bottomText, std::move(text));
    return *this;
}

ToolbarToggleButton& ToolbarToggleButton::SetIcon(const engine::ISprite* icon) {
    if (_icon) {
        _icon->SetSprite(icon);
        // Passing null clears the sprite and hides the icon's object.
        _icon->GetSceneObject().SetActive(icon != nullptr);
    }
    return *this;
}

void ToolbarToggleButton::Show() {
    if (_background) {
        _background->SetColor(_value ? _colorOn : _colorOff);
    }
}

} // namespace vantor::devconsole
