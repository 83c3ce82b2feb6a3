#pragma once

#include "devconsole/IConsoleWidget.h"
#include "devconsole/widgets/LayoutOrientation.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;
class SplitterView;

/// A thin separating line; the container that it is added to owns it. Main thread only.
class Splitter final : public IConsoleWidget {
public:
    explicit Splitter(LayoutOrientation orientation);

    /// A new splitter of `orientation` appended to `container`.
    static Splitter& AddSplitter(IConsoleContainerWidget& container, LayoutOrientation orientation);
    /// Oriented for `container`: a vertical line in a row, a horizontal one elsewhere.
    static Splitter& AddSplitter(IConsoleContainerWidget& container);
    /// A sideways line appended to `container`.
    static Splitter& AddHorizontalSplitter(IConsoleContainerWidget& container);
    /// An upright line appended to `container`.
    static Splitter& AddVerticalSplitter(IConsoleContainerWidget& container);

    engine::RectTransform& GetRectTransform() const override;
    bool Visible() const override;
    void SetVisible(bool visible) override;

private:
    SplitterView* _view; // a component of the console's view, which outlives every plain widget
};

} // namespace vantor::devconsole
