#pragma once

#include <string>

#include "devconsole/widgets/slider/SliderBase.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// A slider of decimal numbers, its value shown in its shortest form. Main thread only.
class FloatSlider final : public SliderBase<FloatSlider, float> {
public:
    static float ConvertFloatToValue(float value) { return value; }
    static float ConvertValueToFloat(float value) { return value; }
    static std::string ConvertValueToString(float value);

    bool IntegersOnly() const;
    void SetIntegersOnly(bool value);

    /// A new slider appended to `container`, which owns it.
    static FloatSlider& AddFloatSlider(IConsoleContainerWidget& container);
    /// A property row titled `title` holding a new slider; returns the slider.
    static FloatSlider& AddFloatSliderProperty(IConsoleContainerWidget& container, std::string title);
};

} // namespace vantor::devconsole
