#pragma once

#include "engine/canvas/ICanvasRaycastFilter.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;

/// Shows the graphics below only where the graphic on the same object draws (through the stencil), and lets
/// pointers reach them only inside its rectangle. Without a graphic on its object it masks nothing.
class Mask final : public Component, public ICanvasRaycastFilter {
public:
    static void Describe(TypeBuilder<Mask>& type);

    /// Whether the mask's own graphic is visible too (it always shapes the mask).
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value);
    Graphic* GetGraphic() const;
    /// Enabled and with an enabled graphic.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(const Vector2& screenPoint, const ICanvasCamera* camera) const override;

private:
    bool _showMaskGraphic = true;
};

} // namespace engine
