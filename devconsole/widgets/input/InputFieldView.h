#pragma once

#include <string>

#include "devconsole/widgets/BaseWidgetView.h"

namespace engine {
class InputField;
class LayoutElement;
} // namespace engine

namespace vantor::devconsole {

/// The view of a console text field ("Controls/InputFieldView"): the canvas's text field and the layout element
/// that rows read. Main thread only.
class InputFieldView final : public BaseWidgetView {
public:
    static void Describe(engine::TypeBuilder<InputFieldView>& type);

    /// A new view from the console's resources, under no parent yet.
    static InputFieldView& CreateView();

    /// Throws `engine::InvalidOperationError` when the template names no field.
    engine::InputField& InputField() const;
    const engine::Ref<engine::LayoutElement>& LayoutElement() const { return _layoutElement; }
    bool IsFocused() const;
    const std::string& Text() const;
    /// Also raises the field's own change notification.
    void SetText(std::string text);

private:
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::LayoutElement> _layoutElement;
};

} // namespace vantor::devconsole
