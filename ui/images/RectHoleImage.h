#pragma once

#include "engine/core/math/Rect.h"
#include "engine/tween/Tween.h"
#include "ui/images/BaseSpriteImage.h"

namespace quillora::ui {

/// A shade over its rectangle with a hole where `FocusedRect` is (less `Padding` on every side), edged by a soft band
/// `Margin` wide that runs from the sprite's edge to its centre. `RectLerp` moves the hole from the whole rectangle
/// (0) to the focused one (1), which is how tutorials open and close it. Rectangles are in local canvas units.
class RectHoleImage final : public BaseSpriteImage {
public:
    static constexpr float DefaultMargin = 100.0f;

    /// Stored under "_rect" ([x, y, width, height]), "_margin", "_padding" and "_rectLerp".
    static void Describe(engine::TypeBuilder<RectHoleImage>& type);

    engine::Rect FocusedRect() const { return _rect; }
    void SetFocusedRect(const engine::Rect& rect);
    engine::Vector2 FocusedRectCenter() const { return _rect.Center(); }
    void SetFocusedRectCenter(const engine::Vector2& center);
    engine::Vector2 FocusedRectSize() const { return _rect.Size(); }
    void SetFocusedRectSize(const engine::Vector2& size);
    float Margin() const { return _margin; }
    void SetMargin(float margin);
    float Padding() const { return _padding; }
    void SetPadding(float padding);
    float RectLerp() const { return _rectLerp; }
    void SetRectLerp(float value);
    /// The focused rectangle shrunk by the padding on every side.
    engine::Rect PaddingRect() const;
    /// The focused rectangle grown by the margin on every side.
    engine::Rect MarnigRect() const;
    /// A tween of `RectLerp` to `value` over `duration` seconds (default ease, scaled time), owned by the image.
    engine::Tween DoLerpRect(float value, float duration);

protected:
    void PopulateMesh(engine::VertexHelper& mesh) override;

private:
    engine::Rect _rect;
    float _margin = DefaultMargin;
    float _padding = 0.0f;
    float _rectLerp = 1.0f;
};

} // namespace quillora::ui
