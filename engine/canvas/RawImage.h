#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/core/math/Rect.h"

namespace engine {

/// A texture drawn as it is (no sprite, no slicing): the part `UvRect` of it, stretched over the rectangle. For
/// render targets and pictures made at run time, such as room photos.
class RawImage final : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const ICanvasTexture* Texture() const { return _texture; }
    /// The texture must outlive the image or be replaced first; null draws white.
    void SetTexture(const ICanvasTexture* texture);
    /// In texture fractions from the lower left; (0, 0, 1, 1) is the whole texture.
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect);

protected:
    void PopulateMesh(VertexHelper& mesh) override;
    const ICanvasTexture* OwnTexture() const override { return _texture; }

private:
    const ICanvasTexture* _texture = nullptr;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
