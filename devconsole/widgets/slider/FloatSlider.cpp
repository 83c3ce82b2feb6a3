/*
 * Supplies the float-specific parts of the slider base: the text form of a value, the whole-steps
 * switch and two ways of adding a slider to a container.
 */
#include "devconsole/widgets/slider/FloatSlider.h"

#include <memory>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"
#include "devconsole/widgets/input/FloatInputField.h"

namespace vantor::devconsole {

std::string FloatSlider::ConvertValueToString(float value) {
    // Shares the input field's conversion, so a number reads the same in a slider as in a float
    // field.
    return FloatInputField::ConvertValueToString(value);
}

bool FloatSlider::IntegersOnly() const {
    return View().Slider().WholeNumbers();
}

void FloatSlider::SetIntegersOnly(bool value) {
    View().Slider().SetWholeNumbers(value);
}

FloatSlider& FloatSlider::AddFloatSlider(IConsoleContainerWidget& container) {
    return container.AddOwnedWidget(std::make_unique<FloatSlider>());
}

FloatSlider& FloatSlider::AddFloatSliderProperty(IConsoleContainerWidget& container, std::string title) {
    return AddFloatSlider(ConsolePropertyLayout::AddPropertyLayout(container, std::move(title)));
}

} // namespace vantor::devconsole
