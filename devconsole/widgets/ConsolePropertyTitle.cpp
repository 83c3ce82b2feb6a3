/*
 * Wraps a console text as the title of a property row, fixing its width limits, alignment and font
 * fitting once at construction. Later calls for visibility and enabling go straight to that text,
 * so the title holds no state of its own and dims the way `ConsoleText` does.
 */
#include "devconsole/widgets/ConsolePropertyTitle.h"

#include <memory>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/widgets/ConsoleText.h"
#include "engine/canvas/Text.h"

namespace vantor::devconsole {
namespace {

constexpr float MinFontSize = 22.0f;

} // namespace

ConsolePropertyTitle::ConsolePropertyTitle(std::string title) : _view(&ConsoleText::Create(std::move(title))) {
    _view->SetMinWidth(MinTitleWidth);
    _view->SetPreferredWidth(PreferredTitleWidth);
    _view->SetFlexibleWidth(-1.0f);
    _view->SetTextAlignment(engine::TextAnchor::MiddleLeft);
    // Long property names shrink onto one line rather than break mid-word.
    if (engine::Text* text = _view->GetTextComponent()) {
        text->SetWrap(false);
        text->SetMinSize(MinFontSize);
        // The current font size becomes the upper limit, so short names stay at that size instead
        // of growing to fill the width.
        text->SetMaxSize(text->FontSize());
        text->SetBestFit(true);
    }
}

ConsolePropertyTitle& ConsolePropertyTitle::AddPropertyTitle(IConsoleContainerWidget& container, std::string title) {
    return container.AddOwnedWidget(std::make_unique<ConsolePropertyTitle>(std::move(title)));
}

engine::RectTransform& ConsolePropertyTitle::GetRectTransform() const {
    return _view->GetRectTransform();
}

bool ConsolePropertyTitle::Visible() const {
    return _view->Visible();
}

void ConsolePropertyTitle::SetVisible(bool visible) {
    _view->SetVisible(visible);
}

bool ConsolePropertyTitle::Enabled() const {
    return _view->Enabled();
}

void ConsolePropertyTitle::SetEnabled(bool enabled) {
    _view->SetEnabled(enabled);
}

} // namespace vantor::devconsole
