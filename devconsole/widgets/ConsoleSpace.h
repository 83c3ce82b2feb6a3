#pragma once

#include "devconsole/widgets/BaseWidgetView.h"
#include "devconsole/widgets/LayoutOrientation.h"

namespace engine {
class LayoutElement;
}

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// A fixed gap ("Controls/ConsoleSpace"): `Horizontal`, a band `Space` tall across a column; `Vertical`, a gap
/// `Space` wide along a row. Main thread only.
class ConsoleSpace final : public BaseWidgetView {
public:
    static void Describe(engine::TypeBuilder<ConsoleSpace>& type);

    static constexpr float DefaultSpace = 10.0f;

    /// A new gap of `space` (negative: `DefaultSpace`) oriented for `container`, appended to it.
    static ConsoleSpace& AddSpace(IConsoleContainerWidget& container, float space = -1.0f);

    LayoutOrientation Orientation() const { return _orientation; }
    void SetOrientation(LayoutOrientation orientation) { SetOrientation(orientation, true); }
    void SetOrientation(LayoutOrientation orientation, bool updateView);
    float Space() const { return _space; }
    /// A negative value means `DefaultSpace`.
    void SetSpace(float space) { SetSpace(space, true); }
    void SetSpace(float space, bool updateView);

private:
    void Show();

    engine::Ref<engine::LayoutElement> _layoutElement;
    LayoutOrientation _orientation = LayoutOrientation::Horizontal;
    float _space = DefaultSpace;
};

} // namespace vantor::devconsole
