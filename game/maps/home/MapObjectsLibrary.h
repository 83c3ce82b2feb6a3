#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "toolkit/singletons/ScriptableSingleton.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

class MapObject;

/// The settings asset "MapObjectsLibrary": the house's purchasable objects by id. The house fills it with its own
/// objects when it is built, so that code away from the map finds an object by the id its records use. The entries
/// are handles: they read as missing once the house is gone. Main thread only.
class MapObjectsLibrary final : public quillora::ScriptableSingleton<MapObjectsLibrary> {
public:
    /// "_mapObjects".
    static void Describe(engine::TypeBuilder<MapObjectsLibrary>& type);

    /// The live object with that id, or null. The table is built on the first lookup after the list changed; of
    /// two objects with one id the first is kept, and entries without an object or an id are passed over.
    MapObject* GetMapObject(const std::string& id);
    /// Replaces the list.
    void _SetMapObjects(std::vector<engine::Ref<MapObject>> objects);

    const std::vector<engine::Ref<MapObject>>& MapObjects() const { return _mapObjects; }

private:
    std::vector<engine::Ref<MapObject>> _mapObjects;
    std::map<std::string, engine::Ref<MapObject>, std::less<>> _objectIdCache;
    bool _cacheBuilt = false;
};

} // namespace stowly::home
