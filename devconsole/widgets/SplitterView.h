#pragma once

#include "devconsole/widgets/BaseWidgetView.h"
#include "devconsole/widgets/LayoutOrientation.h"

namespace engine {
class LayoutElement;
}

namespace vantor::devconsole {

/// The line of a splitter ("Controls/SplitterView"); its thickness is the template's preferred height.
class SplitterView final : public BaseWidgetView {
public:
    static void Describe(engine::TypeBuilder<SplitterView>& type);

    engine::LayoutElement* GetLayoutElement() const { return _layoutElement.Get(); }
    LayoutOrientation Orientation() const { return _orientation; }
    /// `Vertical`: a line stretching up and down, `_lineWidth` wide; `Horizontal`: one stretching sideways.
    void SetOrientation(LayoutOrientation orientation);

protected:
    void HandleCreated() override;

private:
    engine::Ref<engine::LayoutElement> _layoutElement;
    LayoutOrientation _orientation = LayoutOrientation::Horizontal;
    float _lineWidth = 2.0f;
};

} // namespace vantor::devconsole
