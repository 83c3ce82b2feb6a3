/*
 * Switches a skin's picture objects on and off and measures them for display. `Show`, `Hide`,
 * `GetRenderers` and `GetWorldBounds` all work on the list from `IconObjects`, which is built anew
 * on each call, so children added later are included.
 */
#include "game/maps/home/MapObjectSkinIcon.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace stowly::home {

void MapObjectSkinIcon::Describe(engine::TypeBuilder<MapObjectSkinIcon>& type) {
    type.Field("_rotation", &MapObjectSkinIcon::_rotation);
    type.Field("_modelIndependent", &MapObjectSkinIcon::_modelIndependent);
    type.Field("_objects", &MapObjectSkinIcon::_objects);
}

engine::Quaternion MapObjectSkinIcon::Rotation() const {
    // Takes the stored pose out of the world rotation. If both are a quarter turn about the same
    // axis, the result is no rotation. The order of the factors matters, since quaternion products
    // do not commute.
    return engine::Quaternion::Inverse(_rotation) * GetTransform().Rotation();
}

std::vector<engine::SceneObject*> MapObjectSkinIcon::IconObjects() const {
    std::vector<engine::SceneObject*> objects;
    if (_objects.empty()) {
        const engine::SceneObject& self = GetSceneObject();
        for (std::size_t i = 0; i < self.ChildCount(); ++i) {
            objects.push_back(&self.Child(i));
        }
        return objects;
    }
    // Once the list has entries the children are no longer used, even if every listed object is
    // gone; the result is then empty.
    for (const engine::Ref<engine::SceneObject>& object : _objects) {
        if (object) {
            objects.push_back(object.Get());
        }
    }
    return objects;
}

void MapObjectSkinIcon::Show() {
    SetIconObjectsActive(true);
}

void MapObjectSkinIcon::Hide() {
    SetIconObjectsActive(false);
}

void MapObjectSkinIcon::SetIconObjectsActive(bool active) {
    for (engine::SceneObject* object : IconObjects()) {
        object->SetActive(active);
    }
}

void MapObjectSkinIcon::GetRenderers(std::vector<engine::Renderer*>& found, bool includeInactive) const {
    for (engine::SceneObject* object : IconObjects()) {
        object->GetComponentsInChildren<engine::Renderer>(found, includeInactive);
    }
}

engine::Bounds MapObjectSkinIcon::GetWorldBounds() const {
    std::vector<engine::Renderer*> renderers;
    // Inactive objects are left out, so a hidden icon measures as zero bounds.
    GetRenderers(renderers, false);
    engine::Bounds total;
    bool any = false;
    for (const engine::Renderer* renderer : renderers) {
        if (!any) {
            total = renderer->GetBounds();
            any = true;
        } else {
            total.Encapsulate(renderer->GetBounds());
        }
    }
    return total;
}

} // namespace stowly::home
