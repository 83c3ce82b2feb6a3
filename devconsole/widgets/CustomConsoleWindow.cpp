/*
 * Lets a plain object stand in for a `ConsoleWindow`: the constructor makes the window and each
 * method passes its call straight on, so no state is held here but the pointer. Code that adds
 * widgets to this object fills the inner window, and `Widgets()` lists that window's children.
 */
#include "devconsole/widgets/CustomConsoleWindow.h"

#include "devconsole/widgets/ConsoleWindow.h"

namespace vantor::devconsole {

// The window belongs to no container yet; the pointer is set here once and the other methods use
// it without a test.
CustomConsoleWindow::CustomConsoleWindow() : _window(&ConsoleWindow::Create()) {}

const std::vector<IConsoleWidget*>& CustomConsoleWindow::Widgets() const {
    return _window->Widgets();
}

void CustomConsoleWindow::AddWidget(IConsoleWidget& widget) {
    _window->AddWidget(widget);
}

// Hands out the window's own rectangle, so positioning this object moves the window.
engine::RectTransform& CustomConsoleWindow::GetRectTransform() const {
    return _window->GetRectTransform();
}

bool CustomConsoleWindow::Visible() const {
    return _window->Visible();
}

void CustomConsoleWindow::SetVisible(bool visible) {
    _window->SetVisible(visible);
}

bool CustomConsoleWindow::Interactable() const {
    return _window->Interactable();
}

void CustomConsoleWindow::SetInteractable(bool interactable) {
    _window->SetInteractable(interactable);
}

float CustomConsoleWindow::Spacing() const {
    return _window->Spacing();
}

void CustomConsoleWindow::SetSpacing(float spacing) {
    _window->SetSpacing(spacing);
}

engine::RectOffset CustomConsoleWindow::Padding() const {
    return _window->Padding();
}

void CustomConsoleWindow::SetPadding(const engine::RectOffset& padding) {
    _window->SetPadding(padding);
}

const std::string& CustomConsoleWindow::Caption() const {
    return _window->Caption();
}

void CustomConsoleWindow::SetCaption(std::string caption) {
    _window->SetCaption(std::move(caption));
}

} // namespace vantor::devconsole
