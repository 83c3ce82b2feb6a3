#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/IConsoleInteractableWidget.h"

namespace vantor::devconsole {

class ConsoleHorizontalLayout;
class ConsolePropertyTitle;

/// A row with a title on the left and controls after it; the title dims when none of its controls can be used.
/// Owned by its container. Main thread only.
class ConsolePropertyLayout final : public virtual IConsoleContainerWidget, public IConsoleInteractableWidget {
public:
    explicit ConsolePropertyLayout(std::string title);
    ~ConsolePropertyLayout() override;

    /// A new row, owned by the caller.
    static std::unique_ptr<ConsolePropertyLayout> Create(std::string title);
    /// A new row titled `title` appended to `container`.
    static ConsolePropertyLayout& AddPropertyLayout(IConsoleContainerWidget& container, std::string title);

    /// The controls, without the title.
    const std::vector<IConsoleWidget*>& Widgets() const override { return _widgets; }
    void AddWidget(IConsoleWidget& widget) override;
    engine::RectTransform& GetRectTransform() const override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool Interactable() const override;
    void SetInteractable(bool interactable) override;
    ConsoleHorizontalLayout& Row() const { return *_container; }

    /// Enables the title when any interactable control is; without such controls the title keeps its state.
    void UpdateTitle();

private:
    ConsoleHorizontalLayout* _container; // a component of the console's view, which outlives every plain widget
    ConsolePropertyTitle* _title;        // owned by `_container`'s list
    std::vector<IConsoleWidget*> _widgets;
    std::vector<IConsoleInteractableWidget*> _interactableWidgets;
};

} // namespace vantor::devconsole
