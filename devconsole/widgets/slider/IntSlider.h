#pragma once

#include <string>

#include "devconsole/widgets/slider/SliderBase.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// A slider of whole numbers: the control moves in whole steps and a reported value is truncated toward zero.
/// Main thread only.
class IntSlider final : public SliderBase<IntSlider, int> {
public:
    IntSlider();

    static int ConvertFloatToValue(float value) { return static_cast<int>(value); }
    static float ConvertValueToFloat(int value) { return static_cast<float>(value); }
    static std::string ConvertValueToString(int value) { return std::to_string(value); }

    bool IntegersOnly() const;
    void SetIntegersOnly(bool value);

    /// A new slider appended to `container`, which owns it.
    static IntSlider& AddIntSlider(IConsoleContainerWidget& container);
    /// A property row titled `title` holding a new slider; returns the slider.
    static IntSlider& AddIntSliderProperty(IConsoleContainerWidget& container, std::string title);
};

} // namespace vantor::devconsole
