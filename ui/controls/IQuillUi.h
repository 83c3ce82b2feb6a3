#pragma once

namespace engine {
class Lifetime;
class Transform;
} // namespace engine

namespace quillora::ui {

/// An interface element that can be faded and moved as one: buttons, toggles, tab pages and controls, progress bars.
/// The animation helpers work on any of them.
class IQuillUi {
public:
    virtual ~IQuillUi() = default;
    /// 0 to 1; elements without a canvas group read a fixed value and ignore writes.
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    /// The transform that moves and scales the element.
    virtual engine::Transform& UiTransform() const = 0;
    /// The element's life: animations of it are owned by it and die with it.
    virtual const engine::Lifetime& UiLifetime() const = 0;
};

} // namespace quillora::ui
