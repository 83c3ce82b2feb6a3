/*
 * Backs the captioned panel: a window is created from its resource, given its caption and then
 * added to a container. Spacing and padding live in the engine's layout group, while the caption
 * is also kept here as a string. Each engine reference is tested before use, so a window lacking
 * one still accepts the calls.
 */
#include "devconsole/widgets/ConsoleWindow.h"

#include "devconsole/InternalResources.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/VerticalLayoutGroup.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {

void ConsoleWindow::Describe(engine::TypeBuilder<ConsoleWindow>& type) {
    type.Base<BaseContainerView>();
    type.Field("_captionRoot", &ConsoleWindow::_captionRoot);
    type.Field("_layout", &ConsoleWindow::_layout);
    type.Field("_captionText", &ConsoleWindow::_captionText);
}

ConsoleWindow& ConsoleWindow::Create() {
    return InternalResources::CreateFromResource<ConsoleWindow>("Controls/ConsoleWindow");
}

ConsoleWindow& ConsoleWindow::AddWindow(IConsoleContainerWidget& container, std::string caption) {
    ConsoleWindow& window = Create();
    window.SetCaption(std::move(caption));
    container.AddWidget(window);
    return window;
}

float ConsoleWindow::Spacing() const {
    // Without a layout group the spacing reads 0, and a value passed to `SetSpacing` is dropped
    // rather than remembered.
    return _layout ? _layout->Spacing() : 0.0f;
}

void ConsoleWindow::SetSpacing(float spacing) {
    if (_layout) {
        _layout->SetSpacing(spacing);
    }
}

engine::RectOffset ConsoleWindow::Padding() const {
    return _layout ? _layout->Padding() : engine::RectOffset{};
}

void ConsoleWindow::SetPadding(const engine::RectOffset& padding) {
    if (_layout) {
        _layout->SetPadding(padding);
    }
}

const std::string& ConsoleWindow::Caption() const {
    return _caption;
}

void ConsoleWindow::SetCaption(std::string caption) {
    _caption = std::move(caption);
    if (_captionText) {
        _captionText->SetText(_caption);
    }
    // Tests the member, since the parameter has been moved from by now; "Log" shows the row, ""
    // hides it.
    if (_captionRoot) {
        _captionRoot->SetActive(!_caption.empty());
    }
}

} // namespace vantor::devconsole
