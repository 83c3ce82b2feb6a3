/*
 * Implements a text widget that keeps its full color apart from the one on screen. Enabling,
 * recoloring and changes in the canvas groups above all end in `ShowColor`, which works out the
 * shown color from the stored one. Text and alignment are not cached but read from the engine
 * text.
 */
#include "devconsole/widgets/ConsoleText.h"

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/InternalResources.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"
#include "devconsole/widgets/LayoutElementAccess.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void ConsoleText::Describe(engine::TypeBuilder<ConsoleText>& type) {
    type.Base<BaseWidgetView>();
    type.Field("_text", &ConsoleText::_text);
    type.Field("_layoutElement", &ConsoleText::_layoutElement);
}

ConsoleText& ConsoleText::Create(std::string text) {
    auto& created = InternalResources::CreateFromResource<ConsoleText>("Controls/ConsoleText");
    if (!text.empty()) {
        created.SetText(std::move(text));
    }
    return created;
}

ConsoleText& ConsoleText::AddText(IConsoleContainerWidget& container, std::string text) {
    ConsoleText& created = Create(std::move(text));
    container.AddWidget(created);
    return created;
}

ConsoleText& ConsoleText::AddLabelProperty(IConsoleContainerWidget& container, std::string title, std::string text) {
    ConsolePropertyLayout& row = ConsolePropertyLayout::AddPropertyLayout(container, std::move(title));
    // The text joins the row as a control, but it is not an interactable widget, so it has no say
    // in whether the row's title dims.
    return AddText(row, std::move(text));
}

void ConsoleText::HandleCreated() {
    if (_text) {
        // Takes the template's color as the base; otherwise the first `ShowColor` would paint the
        // text white.
        _color = _text->GetColor();
    }
}

void ConsoleText::HandleLateUpdate() {
    const bool allowed = GetParentsAllowInteractions(GetSceneObject());
    // The groups above are polled each frame, but the text is recolored only when the answer
    // changes.
    if (allowed != _enabledInHierarhy) {
        _enabledInHierarhy = allowed;
        ShowColor();
    }
}

void ConsoleText::ShowColor() {
    if (_text == nullptr) {
        return;
    }
    engine::Color shown = _color;
    if (!_enabled || !_enabledInHierarhy) {
        // Dims a copy, so repeated calls don't fade the text further: a stored alpha of 0.8 shows
        // as 0.24 every time and returns to 0.8 once enabled. Being disabled both ways still dims
        // once.
        shown.a *= DisabledAlpha;
    }
    _text->SetColor(shown);
}

const std::string& ConsoleText::Text() const {
    static const std::string empty;
    return _text ? _text->GetText() : empty;
}

ConsoleText& ConsoleText::SetText(std::string text) {
    if (_text) {
        _text->SetText(std::move(text));
    }
    return *this;
}

engine::TextAnchor ConsoleText::TextAlignment() const {
    // Reported when there is no engine text; `SetTextAlignment` has no effect then.
    return _text ? _text->Alignment() : engine::TextAnchor::UpperLeft;
}

ConsoleText& ConsoleText::SetTextAlignment(engine::TextAnchor alignment) {
    if (_text) {
        _text->SetAlignment(alignment);
    }
    return *this;
}

void ConsoleText::SetEnabled(bool enabled) {
    _enabled = enabled;
    ShowColor();
}

ConsoleText& ConsoleText::SetColor(const engine::Color& color) {
    _color = color;
    ShowColor();
    return *this;
}

// Supplies the size accessors declared in the header, working on `_layoutElement`.
VANTOR_CONSOLE_LAYOUT_SIZES(ConsoleText, _layoutElement)

} // namespace vantor::devconsole
