#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector4.h"

namespace engine {
class ISprite;
}

namespace quillora::ui {

/// Base of the images that build their mesh in code from one sprite. The texture drawn is the material's, else the
/// sprite's, else white. Texture coordinates are given relative to the sprite (0..1) and mapped onto its outer
/// texture rectangle.
class BaseSpriteImage : public engine::Graphic {
public:
    static void Describe(engine::TypeBuilder<BaseSpriteImage>& type) { type.Base<engine::Graphic>(); }

    const engine::ISprite* Sprite() const { return _sprite; }
    /// A different sprite is stored through `SetSprite`. The sprite must outlive the image or be replaced first.
    void SetSpriteIfChanged(const engine::ISprite* sprite);
    /// Stores the sprite and marks the material dirty.
    virtual void SetSprite(const engine::ISprite* sprite);

    /// The sprite's outer texture rectangle (uMin, vMin, uMax, vMax), zero without a sprite; with `fixBounds` each
    /// side moves half a texel inwards.
    engine::Vector4 GetOuterUvRect(bool fixBounds) const;
    /// `relative` mapped onto `outer` by linear interpolation.
    static engine::Vector2 GetAbsoluteUvFromRelated(const engine::Vector2& relative, const engine::Vector4& outer);
    /// `relative` mapped onto the sprite's outer rectangle; unchanged without a sprite.
    engine::Vector2 GetAbsoluteUvFromRelated(const engine::Vector2& relative) const;

protected:
    const engine::ICanvasTexture* OwnTexture() const override;
    /// Adds a vertex at (x, y) of the graphic's colour with the texture coordinate `uv`.
    void AddVertex(engine::VertexHelper& mesh, float x, float y, const engine::Vector2& uv) const;

private:
    const engine::ISprite* _sprite = nullptr;
};

} // namespace quillora::ui
