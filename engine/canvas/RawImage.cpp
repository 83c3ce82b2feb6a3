/*
 * Draws one textured quad over the rectangle, with separate dirty marks for texture and geometry
 * changes.
 */
#include "engine/canvas/RawImage.h"

#include "engine/canvas/RectTransform.h"

namespace engine {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>();
    type.Property("_uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

void RawImage::SetTexture(const ICanvasTexture* texture) {
    if (_texture != texture) {
        // Only the pointer is stored; the image does not own the texture.
        _texture = texture;
        SetMaterialDirty();
    }
}

void RawImage::SetUvRect(const Rect& rect) {
    if (_uvRect != rect) {
        _uvRect = rect;
        SetVerticesDirty();
    }
}

// Corners run lower left, upper left, upper right, lower right, each paired with the same corner
// of the UV rectangle. A UV rectangle of (0.5, 0, 0.5, 1) stretches the texture's right half over
// the whole quad.
void RawImage::PopulateMesh(VertexHelper& mesh) {
    const Rect r = GetRectTransform().GetRect();
    const Color32 color(_color);
    mesh.AddQuad(UIVertex{{r.XMin(), r.YMin(), 0.0f}, color, {_uvRect.XMin(), _uvRect.YMin()}},
                 UIVertex{{r.XMin(), r.YMax(), 0.0f}, color, {_uvRect.XMin(), _uvRect.YMax()}},
                 UIVertex{{r.XMax(), r.YMax(), 0.0f}, color, {_uvRect.XMax(), _uvRect.YMax()}},
                 UIVertex{{r.XMax(), r.YMin(), 0.0f}, color, {_uvRect.XMax(), _uvRect.YMin()}});
}

} // namespace engine
