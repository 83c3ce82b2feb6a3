/*
 * Supplies see-through counterparts for item materials, made by cloning one configurable fallback
 * and giving each clone the item's main texture. Setting the fallback by name loads it and goes on
 * through the direct setter. That setter empties the cache, so later requests clone the new
 * fallback.
 */
#include "game/items/view/StuffMaterials.h"

#include "engine/render/Material.h"

namespace stowly {

namespace {
constexpr const char* TransparentSuffix = "(transparent)";
}

void StuffMaterials::Describe(engine::TypeBuilder<StuffMaterials>& type) {
    type.Property("_fallbackMat", &StuffMaterials::FallbackMaterialName, &StuffMaterials::SetFallbackMaterialName);
}

void StuffMaterials::SetFallbackMaterialName(std::string name) {
    _fallbackMatName = std::move(name);
    // An empty name means no fallback, and opaque materials then get null from
    // GetTransparentMaterial.
    SetFallbackMaterial(_fallbackMatName.empty() ? nullptr : engine::Material::Load(_fallbackMatName));
}

void StuffMaterials::SetFallbackMaterial(std::shared_ptr<engine::Material> material) {
    _fallbackMat = std::move(material);
    _materialsCache.clear();
}

std::shared_ptr<engine::Material>
StuffMaterials::GetTransparentMaterial(const std::shared_ptr<engine::Material>& material) {
    if (material == nullptr) {
        return nullptr;
    }
    if (material->RenderQueue() >= engine::Material::TransparentQueue) {
        return material;
    }
    // Keyed by address, with the original held weakly: a material that died and whose address came back is new.
    const auto cached = _materialsCache.find(material.get());
    if (cached != _materialsCache.end() && cached->second.first.lock() == material) {
        return cached->second.second;
    }
    if (_fallbackMat == nullptr) {
        return nullptr;
    }
    // A clone, because the name and texture set next would otherwise change the fallback itself.
    std::shared_ptr<engine::Material> copy = _fallbackMat->Clone();
    copy->SetName(_fallbackMat->Name() + TransparentSuffix);
    copy->SetMainTexture(material->MainTexture());
    // Assignment through operator[] also replaces a stale entry at the same address, which emplace
    // would leave in place.
    _materialsCache[material.get()] = {material, copy};
    return copy;
}

} // namespace stowly
