#pragma once

#include <memory>

#include "engine/core/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/geometry/Mesh.h"

namespace engine {

template <class T>
class TypeBuilder;
class Texture2D;

/// An image on a quad in its object's XY plane, centred on the object and facing along its forward axis (turn the
/// object to face the camera), seen from both sides. Its size in world units is the image's size over
/// `PixelsPerUnit`. Draws with the "sprite" material unless given another.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    SpriteRenderer();

    const std::shared_ptr<Texture2D>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Texture2D> sprite);
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float pixels);
    /// As authored (sRGB-encoded): multiplies the image.
    Color GetColor() const { return _color; }
    void SetColor(const Color& color);

    const Mesh* DrawnMesh() const override;

private:
    void Rebuild() const;

    std::shared_ptr<Texture2D> _sprite;
    float _pixelsPerUnit = 100.0f;
    Color _color = Color::White();
    mutable Mesh _mesh{"sprite"};
    mutable bool _dirty = true;
};

} // namespace engine
