#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/types/TypeBuilder.h"
#include "toolkit/singletons/ScriptableSingleton.h"

namespace engine {
class Material;
}

namespace stowly {

/// The settings asset "StuffMaterials": the see-through material that a floating item is drawn with, and the
/// see-through copies made from it, one per item material and shared by every item. Main thread only.
class StuffMaterials final : public quillora::ScriptableSingleton<StuffMaterials> {
public:
    /// Stored as "_fallbackMat": the name of the material file of the see-through base.
    static void Describe(engine::TypeBuilder<StuffMaterials>& type);

    /// The see-through counterpart of `material`: the material itself when it already draws as transparent (queue
    /// 3000 or more); else a copy of the fallback, named after it with "(transparent)", carrying `material`'s main
    /// texture, made once per material. Null for a null material or without a fallback.
    std::shared_ptr<engine::Material> GetTransparentMaterial(const std::shared_ptr<engine::Material>& material);

    const std::string& FallbackMaterialName() const { return _fallbackMatName; }
    void SetFallbackMaterialName(std::string name);
    /// Sets the fallback directly (tests, materials made in code); clears the cache.
    void SetFallbackMaterial(std::shared_ptr<engine::Material> material);

private:
    std::string _fallbackMatName;
    std::shared_ptr<engine::Material> _fallbackMat;
    std::map<const engine::Material*, std::pair<std::weak_ptr<engine::Material>, std::shared_ptr<engine::Material>>>
        _materialsCache;
};

} // namespace stowly
