/*
 * Switches a room's cover and its bound objects on and off as one, and gives access to the cover's
 * mesh parts. Show and Hide both go through SetShown, so the two directions can't drift apart.
 */
#include "game/maps/home/MapZoneShade.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace stowly::home {

void MapZoneShade::Describe(engine::TypeBuilder<MapZoneShade>& type) {
    type.Field("_bindToObjects", &MapZoneShade::_bindToObjects);
}

// Only a successful lookup is stored; after a miss the next call searches again. The engine::
// prefix is needed because inside this class the plain name means the method.
engine::MeshFilter* MapZoneShade::MeshFilter() {
    if (!_meshFilter) {
        if (engine::MeshFilter* found = GetSceneObject().GetComponent<engine::MeshFilter>()) {
            _meshFilter = engine::Ref<engine::MeshFilter>(*found);
        }
    }
    return _meshFilter.Get();
}

engine::MeshRenderer* MapZoneShade::MeshRenderer() {
    if (!_meshRenderer) {
        if (engine::MeshRenderer* found = GetSceneObject().GetComponent<engine::MeshRenderer>()) {
            _meshRenderer = engine::Ref<engine::MeshRenderer>(*found);
        }
    }
    return _meshRenderer.Get();
}

void MapZoneShade::Show() {
    SetShown(true);
}

void MapZoneShade::Hide() {
    SetShown(false);
}

void MapZoneShade::SetShown(bool shown) {
    GetSceneObject().SetActive(shown);
    for (const engine::Ref<engine::SceneObject>& object : _bindToObjects) {
        // Empty entries in the list are skipped.
        if (object) {
            object->SetActive(shown);
        }
    }
}

} // namespace stowly::home
