/*
 * Shows an image on a four-vertex quad whose mesh is built lazily. The setters store their value
 * and mark the mesh dirty; the next request for the drawn mesh rebuilds it, so several changes in
 * a row cost one rebuild. The image reaches the shader through the property block, apart from the
 * mesh.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Property("_pixelsPerUnit", &SpriteRenderer::PixelsPerUnit, &SpriteRenderer::SetPixelsPerUnit);
    type.Property("_color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor);
}

SpriteRenderer::SpriteRenderer() {
    SetSharedMaterial(Material::Load("sprite"));
    SetCastShadows(false);
}

void SpriteRenderer::SetSprite(std::shared_ptr<Texture2D> sprite) {
    _sprite = std::move(sprite);
    MaterialPropertyBlock block = GetPropertyBlock();
    block.SetTexture("_MainTex", _sprite);
    SetPropertyBlock(block);
    _dirty = true;
}

void SpriteRenderer::SetPixelsPerUnit(float pixels) {
    // Zero, negative and NaN all become 1, as Rebuild divides by this.
    _pixelsPerUnit = pixels > 0.0f ? pixels : 1.0f;
    _dirty = true;
}

void SpriteRenderer::SetColor(const Color& color) {
    _color = color;
    _dirty = true;
}

const Mesh* SpriteRenderer::DrawnMesh() const {
    if (_sprite == nullptr) {
        return nullptr;
    }
    if (_dirty) {
        Rebuild();
    }
    return &_mesh;
}

void SpriteRenderer::Rebuild() const {
    // An image 200 pixels wide at 100 pixels per unit gives a half width of 1, so x runs from -1
    // to 1.
    const float halfWidth = static_cast<float>(_sprite->Width()) / _pixelsPerUnit * 0.5f;
    const float halfHeight = static_cast<float>(_sprite->Height()) / _pixelsPerUnit * 0.5f;
    _mesh.SetPositions({{-halfWidth, -halfHeight, 0},
                        {-halfWidth, halfHeight, 0},
                        {halfWidth, halfHeight, 0},
                        {halfWidth, -halfHeight, 0}});
    _mesh.SetNormals(std::vector<Vector3>(4, Vector3::Back()));
    _mesh.SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // The tint travels in the vertices, which is why a new colour needs a rebuild too.
    _mesh.SetColors(std::vector<Color>(4, _color.ToLinear()));
    _mesh.SetTriangles({0, 1, 2, 2, 3, 0});
    _dirty = false;
}

} // namespace engine
