#pragma once

#include "devconsole/widgets/BaseContainerView.h"
#include "devconsole/widgets/columns/ColumnsLayout.h"

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// A grid of widgets in columns ("Controls/ConsoleColumnsLayout"); every setting forwards to its `ColumnsLayout`,
/// with that layout's rules. Main thread only.
class ConsoleColumnsLayout final : public BaseContainerView {
public:
    static void Describe(engine::TypeBuilder<ConsoleColumnsLayout>& type);

    /// A new grid, not yet in any container.
    static ConsoleColumnsLayout& Create();
    /// A new grid appended to `container`.
    static ConsoleColumnsLayout& AddColumnsLayout(IConsoleContainerWidget& container);

    float Spacing() const;
    void SetSpacing(float spacing);
    engine::RectOffset Padding() const;
    void SetPadding(const engine::RectOffset& padding);
    engine::TextAnchor Alignment() const;
    void SetAlignment(engine::TextAnchor alignment);
    bool ControlChildWidth() const;
    void SetControlChildWidth(bool value);
    bool ControlChildHeight() const;
    void SetControlChildHeight(bool value);
    bool ExpandChildWidth() const;
    void SetExpandChildWidth(bool value);
    bool ExpandChildHeight() const;
    void SetExpandChildHeight(bool value);
    int ColumnsCount() const;
    int RowsCount() const;
    ColumnsLayoutFillMode FillMode() const;

    /// Chainable: at least 1 column.
    ConsoleColumnsLayout& SetColumnsCount(int columns);
    /// Chainable.
    ConsoleColumnsLayout& SetFillMode(ColumnsLayoutFillMode mode);

private:
    engine::Ref<ColumnsLayout> _layout;
};

} // namespace vantor::devconsole
