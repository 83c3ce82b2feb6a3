#pragma once

#include <memory>
#include <string>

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
    /// Raster height of a drawing named in content: a quarter of it covers a 128-unit corner without magnifying.
    static constexpr int SpritePixelHeight = 256;

    /// Stored under "_sprite": the drawing under the assets folder ("sprites/ui/disc.svg"); empty for none.
    static void Describe(engine::TypeBuilder<BaseSpriteImage>& type);

    const engine::ISprite* Sprite() const { return _sprite; }
    /// A different sprite is stored through `SetSprite`. The sprite must outlive the image or be replaced first.
    void SetSpriteIfChanged(const engine::ISprite* sprite);
    /// Stores the sprite and marks the material dirty. A drawing set by path is released.
    virtual void SetSprite(const engine::ISprite* sprite);

    /// The drawing that content named, empty when none was named or the sprite was since set from code.
    const std::string& SpritePath() const { return _spritePath; }
    /// Draws the picture at `path` at `SpritePixelHeight` and shows it, keeping the raster alive with the image;
    /// empty shows none. A missing or broken drawing throws `engine::ContentError` naming it.
    void SetSpritePath(std::string path);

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
    std::shared_ptr<const engine::ISprite> _ownedSprite;
    std::string _spritePath;
};

} // namespace quillora::ui
