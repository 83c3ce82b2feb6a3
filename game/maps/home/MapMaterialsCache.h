#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Texture;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly::home {

enum class MapZoneTheme : int;

/// A lit texture and the one that stands in for it in a closed, dark room. Authored as paths under assets.
class TexturesPair {
public:
    /// "LightTexture" and "DarkTexture": ".png" paths under assets.
    static void Describe(engine::TypeBuilder<TexturesPair>& type);

    std::shared_ptr<engine::Texture> LightTexture;
    std::shared_ptr<engine::Texture> DarkTexture;
};

/// Light and dark versions of the house's materials. A dark material is a copy of the light one whose main texture
/// is the registered dark counterpart; it is made once per source material and shared by every renderer that uses
/// that material, so a dark room batches as well as a lit one. Main thread only.
class MapMaterialsCache {
public:
    /// Light and dark materials of one source material.
    struct Entity {
        std::shared_ptr<engine::Material> LightMaterial;
        std::shared_ptr<engine::Material> DarkMaterial;
    };

    /// Registers a pair; a light texture registered twice throws `std::invalid_argument`.
    void AddTextures(std::shared_ptr<engine::Texture> lightTexture, std::shared_ptr<engine::Texture> darkTexture);

    /// The material itself, or its light entry. Null gives null.
    std::shared_ptr<engine::Material> GetLightMaterial(const std::shared_ptr<engine::Material>& material);
    /// The dark copy; the material itself when it has no main texture or one that is not registered (warned once).
    std::shared_ptr<engine::Material> GetDarkMaterial(const std::shared_ptr<engine::Material>& material);
    /// Light or Dark; any other theme throws `std::logic_error` (not implemented).
    std::shared_ptr<engine::Material> GetMaterial(const std::shared_ptr<engine::Material>& material,
                                                  MapZoneTheme theme);
    /// One lookup per element, in order.
    std::vector<std::shared_ptr<engine::Material>>
    GetMaterials(const std::vector<std::shared_ptr<engine::Material>>& materials, MapZoneTheme theme);

    /// Collects a line for `DumpLog`.
    void AppendLog(std::string_view text);
    /// Writes the collected lines to the log at info level and forgets them; nothing when none were collected.
    void DumpLog();

    /// Registered light textures.
    std::size_t TexturesCount() const { return _textures.size(); }
    /// Source materials looked up so far that have an entry.
    std::size_t MaterialsCount() const { return _materials.size(); }

private:
    /// Null when the material gets no dark copy.
    const Entity* FindOrMake(const std::shared_ptr<engine::Material>& material);

    std::map<const engine::Texture*, std::shared_ptr<engine::Texture>> _textures;
    std::vector<std::shared_ptr<engine::Texture>> _keptTextures;
    std::map<const engine::Material*, Entity> _materials;
    /// Source materials known to have no entry, so a miss is warned about once.
    std::map<const engine::Material*, std::weak_ptr<engine::Material>> _misses;
    std::string _log;
};

} // namespace stowly::home
