#pragma once

#include <string>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/IConsoleInteractableWidget.h"
#include "engine/canvas/LayoutGroup.h"

namespace vantor::devconsole {

class ConsoleWindow;

/// Base of the windows built in code: it makes its `ConsoleWindow` and forwards everything to it. A page owns it
/// (`AddOwnedWidget`). Main thread only.
class CustomConsoleWindow : public virtual IConsoleContainerWidget, public IConsoleInteractableWidget {
public:
    CustomConsoleWindow();

    const std::vector<IConsoleWidget*>& Widgets() const override;
    void AddWidget(IConsoleWidget& widget) override;
    engine::RectTransform& GetRectTransform() const override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool Interactable() const override;
    void SetInteractable(bool interactable) override;
    float Spacing() const;
    void SetSpacing(float spacing);
    engine::RectOffset Padding() const;
    void SetPadding(const engine::RectOffset& padding);
    const std::string& Caption() const;
    void SetCaption(std::string caption);
    /// The window itself, for the widget-adding helpers.
    ConsoleWindow& Window() const { return *_window; }

private:
    ConsoleWindow* _window; // a component of the console's view, which outlives every window object
};

} // namespace vantor::devconsole
