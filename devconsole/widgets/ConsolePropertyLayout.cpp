/*
 * Implements a titled property row as a plain object wrapped around a horizontal layout component.
 * Widgets go to the layout for display and into this object's own lists. Every frame the layout's
 * event calls `UpdateTitle`, which matches the title to the controls' state.
 */
#include "devconsole/widgets/ConsolePropertyLayout.h"

#include "devconsole/widgets/ConsoleHorizontalLayout.h"
#include "devconsole/widgets/ConsolePropertyTitle.h"

namespace vantor::devconsole {

// The title goes straight into the layout, not through `AddWidget`, which keeps it out of
// `Widgets()`. `_container` must stay declared before `_title`, whose initializer uses it.
ConsolePropertyLayout::ConsolePropertyLayout(std::string title)
    : _container(&ConsoleHorizontalLayout::Create()),
      _title(&ConsolePropertyTitle::AddPropertyTitle(*_container, std::move(title))) {
    _container->FrameUpdate.Subscribe(*_container, [this] { UpdateTitle(); });
}

ConsolePropertyLayout::~ConsolePropertyLayout() {
    // The handler captures `this` but is bound to the layout's life, so it must be dropped here if
    // the layout is still alive.
    if (engine::Ref<ConsoleHorizontalLayout>(_container)) {
        _container->FrameUpdate.UnsubscribeAll(*_container);
    }
}

std::unique_ptr<ConsolePropertyLayout> ConsolePropertyLayout::Create(std::string title) {
    return std::make_unique<ConsolePropertyLayout>(std::move(title));
}

ConsolePropertyLayout& ConsolePropertyLayout::AddPropertyLayout(IConsoleContainerWidget& container, std::string title) {
    return container.AddOwnedWidget(Create(std::move(title)));
}

void ConsolePropertyLayout::AddWidget(IConsoleWidget& widget) {
    _widgets.push_back(&widget);
    _container->AddWidget(widget);
    if (auto* interactable = dynamic_cast<IConsoleInteractableWidget*>(&widget)) {
        _interactableWidgets.push_back(interactable);
    }
}

void ConsolePropertyLayout::UpdateTitle() {
    // Without this exit a row holding only texts would end with `any` false and dim its title.
    if (_interactableWidgets.empty()) {
        return;
    }
    bool any = false;
    for (const IConsoleInteractableWidget* widget : _interactableWidgets) {
        // One usable control is enough: with states false, true, false the title is enabled.
        any = any || widget->Interactable();
    }
    _title->SetEnabled(any);
}

engine::RectTransform& ConsolePropertyLayout::GetRectTransform() const {
    return _container->GetRectTransform();
}

bool ConsolePropertyLayout::Visible() const {
    return _container->Visible();
}

void ConsolePropertyLayout::SetVisible(bool visible) {
    _container->SetVisible(visible);
}

bool ConsolePropertyLayout::Interactable() const {
    return _container->Interactable();
}

void ConsolePropertyLayout::SetInteractable(bool interactable) {
    _container->SetInteractable(interactable);
}

} // namespace vantor::devconsole
