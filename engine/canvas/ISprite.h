#pragma once

#include "engine/canvas/ICanvasTexture.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector4.h"

namespace engine {

/// A region of a texture that an `Image` shows, with the nine-slice border that sliced images keep unstretched.
/// Sprites from any source implement it. The helpers turn the texel rectangle into texture coordinates.
class ISprite {
public:
    virtual ~ISprite() = default;
    /// Null: the sprite is drawn plain white (as with no sprite at all).
    virtual const ICanvasTexture* Texture() const = 0;
    /// The sprite's texels in its texture, from the bottom left.
    virtual Rect TextureRect() const = 0;
    /// Texels kept at their size on each side when sliced: x left, y bottom, z right, w top.
    virtual Vector4 Border() const = 0;
    /// Texels per canvas unit at the reference resolution; sliced borders are divided by it.
    virtual float PixelsPerUnit() const = 0;

    /// Size in texels.
    Vector2 Size() const { return TextureRect().Size(); }
    /// Texture coordinates of the whole sprite: x, y the lower-left corner, z, w the upper right.
    Vector4 OuterUv() const;
    /// Texture coordinates of the part inside the border.
    Vector4 InnerUv() const;
};

inline Vector4 ISprite::OuterUv() const {
    const ICanvasTexture* texture = Texture();
    if (texture == nullptr) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const Rect rect = TextureRect();
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    return {rect.XMin() / width, rect.YMin() / height, rect.XMax() / width, rect.YMax() / height};
}

inline Vector4 ISprite::InnerUv() const {
    const ICanvasTexture* texture = Texture();
    if (texture == nullptr) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const Rect rect = TextureRect();
    const Vector4 border = Border();
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    return {(rect.XMin() + border.x) / width, (rect.YMin() + border.y) / height, (rect.XMax() - border.z) / width,
            (rect.YMax() - border.w) / height};
}

} // namespace engine
