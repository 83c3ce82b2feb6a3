#pragma once

namespace engine {

/// Something whose sizes the layout system reads: a text, an image, a `LayoutElement`, a layout group (from its
/// children). Negative values mean "no opinion"; among the elements of one object the one with the highest
/// `LayoutPriority` that has an opinion wins. Sizes are canvas units; flexible sizes are shares of what is left.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Called children first, before the horizontal values are read.
    virtual void CalculateLayoutInputHorizontal() {}
    /// Called children first, after every width is set and before the vertical values are read.
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

/// Something that sets rectangles: a layout group (its children's) or a fitter (its own). Called parents first,
/// horizontal then vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller of its object's own rectangle (fitters); it runs before the object's groups.
class ILayoutSelfController : public ILayoutController {};

/// A controller of its children's rectangles, whose own sizes follow from theirs.
class ILayoutGroup : public ILayoutController {};

} // namespace engine
