/*
 * Holds the sprite an image draws and maps relative texture coordinates onto it. The sprite comes
 * either from a path, in which case the image shares ownership of the raster, or from code as a
 * plain pointer that it does not own.
 */
#include "ui/images/BaseSpriteImage.h"

#include "engine/canvas/ISprite.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/SpriteLibrary.h"

namespace quillora::ui {
namespace {
constexpr float HalfTexel = 0.5f;
}

void BaseSpriteImage::Describe(engine::TypeBuilder<BaseSpriteImage>& type) {
    type.Base<engine::Graphic>();
    type.Property("_sprite", &BaseSpriteImage::SpritePath, &BaseSpriteImage::SetSpritePath);
}

void BaseSpriteImage::SetSpritePath(std::string path) {
    // Loading comes first, so a drawing that throws leaves the present sprite and path untouched.
    std::shared_ptr<const engine::ISprite> drawn =
        path.empty() ? nullptr : engine::SpriteLibrary::Load(path, SpritePixelHeight);
    // Owner and path are stored after this call because `SetSprite` clears both when it meets a
    // sprite other than the owned one.
    SetSpriteIfChanged(drawn.get());
    _ownedSprite = std::move(drawn);
    _spritePath = std::move(path);
}

void BaseSpriteImage::SetSpriteIfChanged(const engine::ISprite* sprite) {
    if (sprite != _sprite) {
        SetSprite(sprite);
    }
}

void BaseSpriteImage::SetSprite(const engine::ISprite* sprite) {
    // Setting the owned sprite again keeps its raster and path.
    if (sprite != _ownedSprite.get()) {
        _ownedSprite = nullptr;
        _spritePath.clear();
    }
    _sprite = sprite;
    SetMaterialDirty();
}

const engine::ICanvasTexture* BaseSpriteImage::OwnTexture() const {
    return _sprite != nullptr ? _sprite->Texture() : nullptr;
}

engine::Vector4 BaseSpriteImage::GetOuterUvRect(bool fixBounds) const {
    if (_sprite == nullptr) {
        return {};
    }
    engine::Vector4 outer = _sprite->OuterUv();
    const engine::ICanvasTexture* texture = _sprite->Texture();
    // Without a texture the texel size is unknown, so the rectangle stays as it is. For a texture
    // 256 wide, half a texel is 0.5 / 256, about 0.002, and a span of 0 to 1 becomes 0.002 to
    // 0.998.
    if (fixBounds && texture != nullptr) {
        const float halfU = HalfTexel / static_cast<float>(texture->Width());
        const float halfV = HalfTexel / static_cast<float>(texture->Height());
        outer = {outer.x + halfU, outer.y + halfV, outer.z - halfU, outer.w - halfV};
    }
    return outer;
}

engine::Vector2 BaseSpriteImage::GetAbsoluteUvFromRelated(const engine::Vector2& relative,
                                                          const engine::Vector4& outer) {
    // Not clamped: on a span of 0.25 to 0.75, 0.5 gives 0.5 and 1.5 gives 1.0, beyond the sprite.
    return {engine::LerpUnclamped(outer.x, outer.z, relative.x), engine::LerpUnclamped(outer.y, outer.w, relative.y)};
}

engine::Vector2 BaseSpriteImage::GetAbsoluteUvFromRelated(const engine::Vector2& relative) const {
    return _sprite != nullptr ? GetAbsoluteUvFromRelated(relative, _sprite->OuterUv()) : relative;
}

void BaseSpriteImage::AddVertex(engine::VertexHelper& mesh, float x, float y, const engine::Vector2& uv) const {
    mesh.AddVert(engine::Vector3{x, y, 0.0f}, engine::Color32(GetColor()), uv);
}

} // namespace quillora::ui
