/*
 * Decides whether a mask is in effect and whether a pointer may pass it, using the graphic and the
 * rectangle found on its own object at each call.
 */
#include "engine/canvas/Mask.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Property("_showMaskGraphic", &Mask::ShowMaskGraphic, &Mask::SetShowMaskGraphic);
}

void Mask::SetShowMaskGraphic(bool value) {
    if (_showMaskGraphic != value) {
        _showMaskGraphic = value;
        // Showing or hiding the graphic changes how it is drawn and not its shape, so only its
        // material is marked.
        if (Graphic* graphic = GetGraphic()) {
            graphic->SetMaterialDirty();
        }
    }
}

Graphic* Mask::GetGraphic() const {
    return GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const {
    const Graphic* graphic = GetGraphic();
    return IsActiveAndEnabled() && graphic != nullptr && graphic->IsActiveAndEnabled();
}

// Tests the rectangle and not the graphic's drawn shape. Without a rectangle no point is rejected.
bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, const ICanvasCamera* camera) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect == nullptr || RectTransform::ContainsScreenPoint(*rect, screenPoint, camera);
}

} // namespace engine
