#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace vantor::devconsole {

/// A widget whose width a parent layout reads: min, preferred and flexible (-1 for none), in canvas units.
class ILayoutWidthApi {
public:
    virtual ~ILayoutWidthApi() = default;
    virtual float MinWidth() const = 0;
    virtual void SetMinWidth(float value) = 0;
    virtual float PreferredWidth() const = 0;
    virtual void SetPreferredWidth(float value) = 0;
    virtual float FlexibleWidth() const = 0;
    virtual void SetFlexibleWidth(float value) = 0;
};

/// A widget whose height a parent layout reads, as `ILayoutWidthApi`.
class ILayoutHeightApi {
public:
    virtual ~ILayoutHeightApi() = default;
    virtual float MinHeight() const = 0;
    virtual void SetMinHeight(float value) = 0;
    virtual float PreferredHeight() const = 0;
    virtual void SetPreferredHeight(float value) = 0;
    virtual float FlexibleHeight() const = 0;
    virtual void SetFlexibleHeight(float value) = 0;
};

/// Exactly `value` wide: no flexible width, min and preferred `value`. Returns the widget, for chaining.
template <class T>
T& SetFixedWidth(T& widget, float value) {
    widget.SetFlexibleWidth(-1.0f);
    widget.SetMinWidth(value);
    widget.SetPreferredWidth(value);
    return widget;
}

/// Exactly `value` tall, as `SetFixedWidth`.
template <class T>
T& SetFixedHeight(T& widget, float value) {
    widget.SetFlexibleHeight(-1.0f);
    widget.SetMinHeight(value);
    widget.SetPreferredHeight(value);
    return widget;
}

/// Changes one side of the widget's padding, keeping the others; returns the widget, for chaining. `T` is any
/// layout with `Padding()` and `SetPadding()` (rows, columns, grids, windows).
template <class T>
T& SetTopPadding(T& layout, float value) {
    engine::RectOffset padding = layout.Padding();
    padding.top = value;
    layout.SetPadding(padding);
    return layout;
}

/// As `SetTopPadding`, for the bottom side.
template <class T>
T& SetBottomPadding(T& layout, float value) {
    engine::RectOffset padding = layout.Padding();
    padding.bottom = value;
    layout.SetPadding(padding);
    return layout;
}

/// As `SetTopPadding`, for the left side.
template <class T>
T& SetLeftPadding(T& layout, float value) {
    engine::RectOffset padding = layout.Padding();
    padding.left = value;
    layout.SetPadding(padding);
    return layout;
}

/// As `SetTopPadding`, for the right side.
template <class T>
T& SetRightPadding(T& layout, float value) {
    engine::RectOffset padding = layout.Padding();
    padding.right = value;
    layout.SetPadding(padding);
    return layout;
}

} // namespace vantor::devconsole
