#pragma once

namespace engine {

/// Implemented by components that depend on the size of their object's `RectTransform` (graphics, layout groups,
/// fitters). The rectangle calls them, on its own object only, right after its size or placement changed.
class IRectTransformListener {
public:
    virtual ~IRectTransformListener() = default;
    virtual void HandleRectTransformDimensionsChanged() = 0;
};

} // namespace engine
