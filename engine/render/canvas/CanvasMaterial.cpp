/*
 * Wraps a shared renderer material for use by canvas graphics; the null check in the constructor
 * lets the accessors dereference it without testing.
 */
#include "engine/render/canvas/CanvasMaterial.h"

#include "engine/core/Errors.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

CanvasMaterial::CanvasMaterial(std::shared_ptr<Material> material) : _material(std::move(material)) {
    if (_material == nullptr) {
        throw ArgumentNullError("material");
    }
}

const ICanvasTexture* CanvasMaterial::MainTexture() const {
    return _material->MainTexture().get();
}

} // namespace engine
