/*
 * Fits the slider base to int values by putting the control into whole steps at construction, and
 * adds such sliders to containers or titled rows.
 */
#include "devconsole/widgets/slider/IntSlider.h"

#include <memory>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"

namespace vantor::devconsole {

IntSlider::IntSlider() {
    // The base constructor has already subscribed to the control, so a change reported during this
    // switch reaches the value too.
    SetIntegersOnly(true);
}

bool IntSlider::IntegersOnly() const {
    return View().Slider().WholeNumbers();
}

void IntSlider::SetIntegersOnly(bool value) {
    View().Slider().SetWholeNumbers(value);
}

IntSlider& IntSlider::AddIntSlider(IConsoleContainerWidget& container) {
    return container.AddOwnedWidget(std::make_unique<IntSlider>());
}

IntSlider& IntSlider::AddIntSliderProperty(IConsoleContainerWidget& container, std::string title) {
    return AddIntSlider(ConsolePropertyLayout::AddPropertyLayout(container, std::move(title)));
}

} // namespace vantor::devconsole
