/*
 * Swaps house materials between their lit and dark versions by way of their main textures. Light
 * textures are first registered with their dark counterparts; a lookup then finds the pair by the
 * material's main texture, clones the material once and keeps the clone. Results are remembered by
 * address, hits in _materials and misses in _misses. Register pairs before looking up materials
 * that use them, because a remembered miss is not retried while its material lives.
 */
#include "game/maps/home/MapMaterialsCache.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialTextures.h"
#include "engine/render/Texture2D.h"
#include "game/maps/home/MapZone.h"

namespace stowly::home {
namespace {

// A starting reserve, not a limit: longer text makes the string grow.
constexpr std::size_t LogCapacity = 256;

std::string TexturePathOf(const std::shared_ptr<engine::Texture>& texture) {
    return texture != nullptr ? engine::MaterialTexturePath(*texture) : std::string();
}

// An empty path clears the slot, matching TexturePathOf, which gives an empty path for no texture.
void LoadInto(std::shared_ptr<engine::Texture>& slot, const std::string& path) {
    slot = path.empty() ? nullptr : engine::LoadMaterialTexture(path);
}

} // namespace

void TexturesPair::Describe(engine::TypeBuilder<TexturesPair>& type) {
    type.Property(
        "LightTexture", [](const TexturesPair& pair) { return TexturePathOf(pair.LightTexture); },
        [](TexturesPair& pair, std::string path) { LoadInto(pair.LightTexture, path); });
    type.Property(
        "DarkTexture", [](const TexturesPair& pair) { return TexturePathOf(pair.DarkTexture); },
        [](TexturesPair& pair, std::string path) { LoadInto(pair.DarkTexture, path); });
}

void MapMaterialsCache::AddTextures(std::shared_ptr<engine::Texture> lightTexture,
                                    std::shared_ptr<engine::Texture> darkTexture) {
    // The key is the texture's address, so two texture objects loaded from one path would count as
    // different keys.
    const engine::Texture* key = lightTexture.get();
    if (!_textures.emplace(key, std::move(darkTexture)).second) {
        throw std::invalid_argument("An item with the same key has already been added: " + TexturePathOf(lightTexture));
    }
    // Keeps the light texture alive while it is a key.
    _keptTextures.push_back(std::move(lightTexture));
}

// The returned pointer stays valid while the cache lives, since std::map does not move its
// elements on insertion and no entry is erased here.
const MapMaterialsCache::Entity* MapMaterialsCache::FindOrMake(const std::shared_ptr<engine::Material>& material) {
    if (material == nullptr) {
        return nullptr;
    }
    if (auto found = _materials.find(material.get()); found != _materials.end()) {
        return &found->second;
    }
    // An expired miss belongs to a destroyed material whose address may have been reused, so the
    // lookup goes on as for a new one.
    if (auto miss = _misses.find(material.get()); miss != _misses.end() && !miss->second.expired()) {
        return nullptr;
    }
    const std::shared_ptr<engine::Texture> texture = material->MainTexture();
    if (texture == nullptr) {
        _misses[material.get()] = material;
        return nullptr;
    }
    auto pair = _textures.find(texture.get());
    if (pair == _textures.end()) {
        engine::Log::Warning("Texture {} is not declared in MapMaterialsCache.", TexturePathOf(texture));
        _misses[material.get()] = material;
        return nullptr;
    }
    std::shared_ptr<engine::Material> dark = material->Clone();
    dark->SetName(material->Name() + " (dark)");
    dark->SetMainTexture(pair->second);
    // The entry shares ownership of the source material, so its address cannot pass to another
    // material while it is a key.
    return &_materials.emplace(material.get(), Entity{material, std::move(dark)}).first->second;
}

// Gives back the pointer it was passed in either case, but the first lookup also makes the dark
// copy or records the miss.
std::shared_ptr<engine::Material>
MapMaterialsCache::GetLightMaterial(const std::shared_ptr<engine::Material>& material) {
    const Entity* entity = FindOrMake(material);
    return entity != nullptr ? entity->LightMaterial : material;
}

std::shared_ptr<engine::Material>
MapMaterialsCache::GetDarkMaterial(const std::shared_ptr<engine::Material>& material) {
    const Entity* entity = FindOrMake(material);
    return entity != nullptr ? entity->DarkMaterial : material;
}

std::shared_ptr<engine::Material> MapMaterialsCache::GetMaterial(const std::shared_ptr<engine::Material>& material,
                                                                 MapZoneTheme theme) {
    switch (theme) {
    case MapZoneTheme::Dark:
        return GetDarkMaterial(material);
    case MapZoneTheme::Light:
        return GetLightMaterial(material);
    }
    // Reached by a value that is neither Dark nor Light; the switch has no default.
    throw std::logic_error("The theme " + std::to_string(static_cast<int>(theme)) + " is not implemented");
}

std::vector<std::shared_ptr<engine::Material>>
MapMaterialsCache::GetMaterials(const std::vector<std::shared_ptr<engine::Material>>& materials, MapZoneTheme theme) {
    std::vector<std::shared_ptr<engine::Material>> result;
    result.reserve(materials.size());
    for (const std::shared_ptr<engine::Material>& material : materials) {
        // Null or unregistered materials keep their place, so result[i] always belongs to
        // materials[i].
        result.push_back(GetMaterial(material, theme));
    }
    return result;
}

void MapMaterialsCache::AppendLog(std::string_view text) {
    if (_log.capacity() < LogCapacity) {
        _log.reserve(LogCapacity);
    }
    _log.append(text);
    _log.push_back('\n');
}

void MapMaterialsCache::DumpLog() {
    if (_log.empty()) {
        return;
    }
    // Passed as an argument rather than as the format, so braces in the collected text are not
    // read as placeholders.
    engine::Log::Info("{}", _log);
    _log.clear();
}

} // namespace stowly::home
