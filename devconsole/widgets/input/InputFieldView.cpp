/*
 * Wraps the canvas text field of a console input: the view is created from its resource, and text
 * and focus calls go through InputField(), which checks the reference first. A template without a
 * field therefore fails with a clear error at the first use.
 */
#include "devconsole/widgets/input/InputFieldView.h"

#include "devconsole/InternalResources.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/core/Errors.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void InputFieldView::Describe(engine::TypeBuilder<InputFieldView>& type) {
    type.Base<BaseWidgetView>();
    type.Field("_inputField", &InputFieldView::_inputField);
    type.Field("_layoutElement", &InputFieldView::_layoutElement);
}

InputFieldView& InputFieldView::CreateView() {
    return InternalResources::CreateFromResource<InputFieldView>("Controls/InputFieldView");
}

engine::InputField& InputFieldView::InputField() const {
    engine::InputField* field = _inputField.Get();
    if (field == nullptr) {
        throw engine::InvalidOperationError("The console's input field view has no text field.");
    }
    return *field;
}

bool InputFieldView::IsFocused() const {
    return InputField().IsFocused();
}

const std::string& InputFieldView::Text() const {
    return InputField().GetText();
}

void InputFieldView::SetText(std::string text) {
    // The change notification this raises reaches the owning widget's own handler, so
    // SingleValueInputField raises its dismiss flag around the call.
    InputField().SetText(std::move(text));
}

} // namespace vantor::devconsole
