/*
 * Switches a skin's model on and off, gathers its renderers and mesh filters, and records its
 * purchase. `Initialize` has to come first, because it stores the home data and the owner that
 * `SetSkinPurchased` later updates. `SwitchState` and `ModelRoots` make the same choice between
 * the skin's own object and its parts, so a change to one needs the other changed too.
 */
#include "game/maps/home/MapObjectSkin.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapObjectSkinIcon.h"
#include "game/records/GameSaveData.h"
#include "game/records/home/HomeData.h"

namespace stowly::home {

void MapObjectSkin::Describe(engine::TypeBuilder<MapObjectSkin>& type) {
    type.Field("_id", &MapObjectSkin::_id);
    type.Field("_isDefault", &MapObjectSkin::_isDefault);
    type.Field("_objects", &MapObjectSkin::_objects);
}

void MapObjectSkin::Initialize(HomeMap& map, MapObject& mapObject) {
    _mapObject = engine::Ref<MapObject>(mapObject);
    _data = map.Data();
    const MapObjectSkinData* record = _data != nullptr ? _data->GetObjectSkinData(_id, false) : nullptr;
    // A skin without a record counts as not bought. The flag is a copy, so a later
    // `SetIsPurchased` does not reach the record.
    _isPurchased = record != nullptr && record->IsPurchased;
    MapObjectSkinIcon* icon = Icon();
    // Other icons are left alone, as their objects may also belong to the model.
    if (icon != nullptr && icon->IsModelIndependent()) {
        icon->Hide();
    }
}

bool MapObjectSkin::IsVisible() const {
    return GetSceneObject().ActiveSelf();
}

MapObjectSkinIcon* MapObjectSkin::Icon() const {
    return GetComponent<MapObjectSkinIcon>();
}

void MapObjectSkin::SwitchState(bool state) {
    if (IsSelfContained()) {
        GetSceneObject().SetActive(state);
        return;
    }
    for (const engine::Ref<engine::SceneObject>& part : _objects) {
        if (part) {
            part->SetActive(state);
        }
    }
}

// The record and the flag change before the owner's count is reset, and the save comes last so
// that it includes the purchase.
void MapObjectSkin::SetSkinPurchased() {
    if (_data != nullptr) {
        _data->GetObjectSkinData(_id, true)->IsPurchased = true;
    }
    _isPurchased = true;
    if (_mapObject) {
        _mapObject->ResetPurchasedSkinsCount();
    }
    if (GameSaveData* save = GameSaveData::Instance()) {
        save->Save();
    }
}

std::vector<engine::SceneObject*> MapObjectSkin::ModelRoots() const {
    std::vector<engine::SceneObject*> roots;
    if (IsSelfContained()) {
        roots.push_back(&GetSceneObject());
        return roots;
    }
    for (const engine::Ref<engine::SceneObject>& part : _objects) {
        if (part) {
            roots.push_back(part.Get());
        }
    }
    return roots;
}

void MapObjectSkin::GetRenderers(std::vector<engine::Renderer*>& found, bool includeInactive) const {
    for (engine::SceneObject* root : ModelRoots()) {
        root->GetComponentsInChildren<engine::Renderer>(found, includeInactive);
    }
}

void MapObjectSkin::GetMeshFilters(std::vector<engine::MeshFilter*>& found, bool includeInactive) const {
    for (engine::SceneObject* root : ModelRoots()) {
        root->GetComponentsInChildren<engine::MeshFilter>(found, includeInactive);
    }
}

void MapObjectSkin::ShowIcon() {
    MapObjectSkinIcon* icon = Icon();
    if (icon == nullptr) {
        SwitchState(true);
        return;
    }
    engine::SceneObject& self = GetSceneObject();
    // An inactive parent would keep icon objects below it from showing, so the skin's own object
    // goes on first.
    self.SetActive(true);
    if (IsSelfContained()) {
        for (std::size_t i = 0; i < self.ChildCount(); ++i) {
            self.Child(i).SetActive(false);
        }
    } else {
        for (const engine::Ref<engine::SceneObject>& part : _objects) {
            if (part) {
                part->SetActive(false);
            }
        }
    }
    // This must come last: the icon's objects can be among the children or parts just switched
    // off.
    icon->Show();
}

engine::Bounds MapObjectSkin::CalculateWorldBounds() const {
    std::vector<engine::Renderer*> renderers;
    GetSceneObject().GetComponentsInChildren<engine::Renderer>(renderers, false);
    engine::Bounds total;
    bool any = false;
    for (const engine::Renderer* renderer : renderers) {
        if (!renderer->Enabled()) {
            continue;
        }
        // The first enabled renderer sets the box instead of growing an empty one, which would
        // pull in the world origin. Boxes spanning 4 to 5 and 7 to 8 on x give 4 to 8, not 0 to 8.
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
