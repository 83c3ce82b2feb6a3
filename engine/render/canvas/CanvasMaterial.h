#pragma once

#include <memory>

#include "engine/canvas/ICanvasMaterial.h"

namespace engine {

class Material;

/// A renderer material offered to interface graphics (`Graphic::SetMaterial`): the canvas then draws the graphic
/// with the material's shader and values, in batches of its own. The shader must read what the canvas shader reads
/// (see assets/shaders/canvas.glsl). The adapter must outlive the graphics that use it.
class CanvasMaterial final : public ICanvasMaterial {
public:
    /// A null material throws `ArgumentNullError`.
    explicit CanvasMaterial(std::shared_ptr<Material> material);

    Material& GetMaterial() const { return *_material; }
    /// The material's "_MainTex", or null.
    const ICanvasTexture* MainTexture() const override;

private:
    std::shared_ptr<Material> _material;
};

} // namespace engine
