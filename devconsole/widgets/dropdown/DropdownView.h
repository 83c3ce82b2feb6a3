#pragma once

#include <optional>
#include <string>

#include "devconsole/widgets/BaseWidgetView.h"

namespace engine {
class Dropdown;
class LayoutElement;
} // namespace engine

namespace vantor::devconsole {

/// The view of a console dropdown ("Controls/DropdownView"): the canvas's dropdown control and the layout element
/// that rows read. Main thread only.
class DropdownView final : public BaseWidgetView {
public:
    static void Describe(engine::TypeBuilder<DropdownView>& type);

    /// A new view from the console's resources, under no parent yet.
    static DropdownView& CreateView();

    /// Throws `engine::InvalidOperationError` when the template names no control.
    engine::Dropdown& Dropdown() const;
    const engine::Ref<engine::LayoutElement>& LayoutElement() const { return _layoutElement; }

    /// The caption that is written again one frame after the view first shows, when the control's own list
    /// has rebuilt its caption by then.
    const std::optional<std::string>& InitialValueText() const { return _initialValueText; }
    void SetInitialValueText(std::string text) { _initialValueText = std::move(text); }

protected:
    void HandleEnabled() override;
    void HandleUpdate() override;

private:
    engine::Ref<engine::Dropdown> _dropdown;
    engine::Ref<engine::LayoutElement> _layoutElement;
    std::optional<std::string> _initialValueText;
    bool _firstShown = false;
    bool _captionPending = false;
};

} // namespace vantor::devconsole
