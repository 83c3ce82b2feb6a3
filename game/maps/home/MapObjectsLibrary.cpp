/*
 * Finds a house object by its id through a table built from the list on demand.
 */
#include "game/maps/home/MapObjectsLibrary.h"

#include "engine/core/types/TypeBuilder.h"
#include "game/maps/home/MapObject.h"

namespace stowly::home {

void MapObjectsLibrary::Describe(engine::TypeBuilder<MapObjectsLibrary>& type) {
    type.Field("_mapObjects", &MapObjectsLibrary::_mapObjects);
}

MapObject* MapObjectsLibrary::GetMapObject(const std::string& id) {
    if (!_cacheBuilt) {
        _objectIdCache.clear();
        for (const engine::Ref<MapObject>& object : _mapObjects) {
            if (object && !object->Id().empty()) {
                // `emplace` does not overwrite an existing key, which is what keeps the first of
                // two equal ids.
                _objectIdCache.emplace(object->Id(), object);
            }
        }
        _cacheBuilt = true;
    }
    const auto found = _objectIdCache.find(id);
    return found != _objectIdCache.end() ? found->second.Get() : nullptr;
}

void MapObjectsLibrary::_SetMapObjects(std::vector<engine::Ref<MapObject>> objects) {
    _mapObjects = std::move(objects);
    // Only marks the table as stale; the next lookup rebuilds it, even if an earlier one ran on an
    // empty list.
    _cacheBuilt = false;
}

} // namespace stowly::home
