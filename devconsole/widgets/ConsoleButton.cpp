/*
 * Builds a captioned button from a template and passes its calls on to engine parts held as refs.
 * A click on the engine button is relayed through `Click`, which carries the widget itself, so
 * handlers never touch the engine type. Each part may be missing: setters then do nothing and
 * getters return a neutral value.
 */
#include "devconsole/widgets/ConsoleButton.h"

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/InternalResources.h"
#include "devconsole/widgets/LayoutElementAccess.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void ConsoleButton::Describe(engine::TypeBuilder<ConsoleButton>& type) {
    type.Base<BaseWidgetView>();
    type.Field("_button", &ConsoleButton::_button);
    type.Field("_background", &ConsoleButton::_background);
    type.Field("_caption", &ConsoleButton::_caption);
    type.Field("_canvasGroup", &ConsoleButton::_canvasGroup);
    type.Field("_layoutElement", &ConsoleButton::_layoutElement);
}

ConsoleButton& ConsoleButton::AddButton(IConsoleContainerWidget& container, std::string text) {
    auto& button = InternalResources::CreateFromResource<ConsoleButton>("Controls/ConsoleButton");
    // An empty `text` leaves the template's own caption in place; calling `SetText` with an empty
    // string would blank it.
    if (!text.empty()) {
        button.SetText(std::move(text));
    }
    container.AddWidget(button);
    return button;
}

void ConsoleButton::HandleCreated() {
    if (_button) {
        // Without this relay `Click` would have subscribers but no source in this class.
        _button->OnClick.Subscribe(*this, [this] { Click.Raise(*this); });
    }
}

bool ConsoleButton::Interactable() const {
    return _button && _button->Interactable();
}

void ConsoleButton::SetInteractable(bool interactable) {
    if (_button) {
        _button->SetInteractable(interactable);
    }
    // The group gets the same flag as the button, but `Interactable` reads the button alone, so a
    // change made directly to the group does not show there.
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(interactable);
    }
}

bool ConsoleButton::InteractableInHierarchy() const {
    return _button && _button->IsInteractable();
}

const std::string& ConsoleButton::Text() const {
    // Returned by reference, so the fallback has to outlive the call; a local string would dangle.
    static const std::string empty;
    return _caption ? _caption->GetText() : empty;
}

ConsoleButton& ConsoleButton::SetText(std::string text) {
    if (_caption) {
        _caption->SetText(std::move(text));
    }
    return *this;
}

engine::Color ConsoleButton::BackgroundColor() const {
    return _background ? _background->GetColor() : engine::Color::Clear();
}

ConsoleButton& ConsoleButton::SetBackgroundColor(const engine::Color& color) {
    if (_background) {
        _background->SetColor(color);
    }
    return *this;
}

engine::Color ConsoleButton::TextColor() const {
    return _caption ? _caption->GetColor() : engine::Color::Clear();
}

ConsoleButton& ConsoleButton::SetTextColor(const engine::Color& color) {
    if (_caption) {
        _caption->SetColor(color);
    }
    return *this;
}

ConsoleButton& ConsoleButton::AddClickHandler(std::function<void(ConsoleButton&)> handler) {
    Click.Subscribe(*this, std::move(handler));
    return *this;
}

// Supplies the minimum, preferred and flexible size accessors the header declares, working on
// `_layoutElement`.
VANTOR_CONSOLE_LAYOUT_SIZES(ConsoleButton, _layoutElement)

} // namespace vantor::devconsole
