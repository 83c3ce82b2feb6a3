#pragma once

#include <string>

#include "devconsole/IConsoleWidget.h"

namespace vantor::devconsole {

class ConsoleText;
class IConsoleContainerWidget;

/// The title on the left of a property row: 200 to 420 units wide, dimmed when disabled. Owned by its container.
class ConsolePropertyTitle final : public IConsoleWidget {
public:
    static constexpr float MinTitleWidth = 200.0f;
    static constexpr float PreferredTitleWidth = 420.0f;

    explicit ConsolePropertyTitle(std::string title);

    /// A new title appended to `container`.
    static ConsolePropertyTitle& AddPropertyTitle(IConsoleContainerWidget& container, std::string title);

    engine::RectTransform& GetRectTransform() const override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool Enabled() const;
    void SetEnabled(bool enabled);

private:
    ConsoleText* _view; // a component of the console's view, which outlives every plain widget
};

} // namespace vantor::devconsole
