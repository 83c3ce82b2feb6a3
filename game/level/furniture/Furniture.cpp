/*
 * Reserves grid cells around a piece of furniture and answers target-place queries for the places
 * below it. The renderers and the places are gathered by tree walks on first use and then kept, so
 * objects added later are not picked up. Occupation shuts the open doors, measures the renderers,
 * and stores what the GridShelf calls return in _occupyAreas, which freeing walks later. The hint
 * search passes the question on to the places in shuffled order.
 */
#include "game/level/furniture/Furniture.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/items/doors/Door.h"
#include "game/items/grid/SnappingGrid.h"
#include "game/items/places/IShelf.h"
#include "toolkit/extensions/ArrayExtensions.h"

namespace stowly {

void Furniture::Describe(engine::TypeBuilder<Furniture>& type) {
    type.Base<AbstractTargetPlace>();
    type.Field("_searchRadius", &Furniture::_searchRadius);
    type.Field("_occupyShelf", &Furniture::_occupyShelf);
    type.Field("_occupyWallShelf", &Furniture::_occupyWallShelf);
    type.Field("_occupyOverlapBounds", &Furniture::_occupyOverlapBounds);
}

void Furniture::AddAllRenderers(engine::Transform& transform, std::vector<engine::Ref<engine::MeshRenderer>>& list) {
    engine::SceneObject& object = transform.GetSceneObject();
    // If the furniture object itself carried a shelf, the list would stay empty and OccupyShelfs
    // would reserve nothing.
    if (object.GetComponent<IShelf>() != nullptr) {
        return;
    }
    // Tests the renderer's own flag, not whether its object is active. CalculateCurrentBounds
    // checks activity at each measurement, so a part switched on later still counts.
    if (engine::MeshRenderer* renderer = object.GetComponent<engine::MeshRenderer>();
        renderer != nullptr && renderer->Enabled()) {
        list.emplace_back(*renderer);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        AddAllRenderers(object.Child(i).GetTransform(), list);
    }
}

const std::vector<engine::Ref<engine::MeshRenderer>>& Furniture::Renderers() {
    if (!_renderersCollected) {
        // The flag, not an empty list, marks the walk as done, so a piece without renderers is not
        // walked again on each call.
        _renderersCollected = true;
        AddAllRenderers(GetTransform(), _renderers);
    }
    return _renderers;
}

const std::vector<engine::Ref<AbstractTargetPlace>>& Furniture::Shelves() {
    if (!_shelvesCollected) {
        _shelvesCollected = true;
        std::vector<AbstractTargetPlace*> found;
        GetSceneObject().GetComponentsInChildren(found, false);
        _shelvesInternal.assign(found.begin(), found.end());
    }
    return _shelvesInternal;
}

bool Furniture::Contains(const AbstractTargetPlace& place) const {
    // The cache is filled on first read; a const query must still see it filled.
    const auto& shelves = const_cast<Furniture*>(this)->Shelves();
    for (const engine::Ref<AbstractTargetPlace>& shelf : shelves) {
        if (shelf.Get() == &place) {
            return true;
        }
    }
    return false;
}

engine::Bounds Furniture::CalculateCurrentBounds() {
    const auto& renderers = Renderers();
    // The box starts from a real renderer, so the list must not be empty. OccupyShelfs returns
    // early in that case.
    engine::Bounds bounds = renderers.front()->GetBounds();
    for (std::size_t i = 1; i < renderers.size(); ++i) {
        const engine::MeshRenderer* renderer = renderers[i].Get();
        if (renderer != nullptr && renderer->GetSceneObject().ActiveInHierarchy() && renderer->Enabled()) {
            bounds.Encapsulate(renderer->GetBounds());
        }
    }
    return bounds;
}

std::vector<Door*> Furniture::CloseOpenDoors() {
    std::vector<Door*> doors;
    GetSceneObject().GetComponentsInChildren(doors, false);
    std::vector<Door*> opened;
    for (Door* door : doors) {
        // Only doors above state 0 are returned, so OccupyShelfs reopens these and leaves the rest
        // shut.
        if (door->CurrentState() > 0) {
            opened.push_back(door);
        }
    }
    for (Door* door : opened) {
        door->Close();
    }
    return opened;
}

void Furniture::OccupyShelfs() {
    if (Renderers().empty()) {
        return;
    }
    // An open door would widen the bounds over cells that the piece, shut, leaves free.
    const std::vector<Door*> opened = CloseOpenDoors();
    // Shutting the doors moved transforms; the sync lets physics queries from here on see the new
    // poses.
    engine::Physics::SyncTransforms();
    const engine::Bounds bounds = CalculateCurrentBounds();
    const engine::Vector3 c = bounds.Center();
    const engine::Vector3 e = bounds.Extents();
    auto append = [this](std::vector<GridShelf::OccupationArea> areas) {
        _occupyAreas.insert(_occupyAreas.end(), areas.begin(), areas.end());
    };
    if (_occupyOverlapBounds) {
        append(GridShelf::OccupyShelfsInBounds(bounds, GetSceneObject()));
    }
    if (_occupyShelf) {
        // Searches from the centre of the underside: centre y 0.5 with half height 0.5 gives y 0.
        append(GridShelf::OccupyClosestShelfInRadius(c - engine::Vector3(0, e.y, 0), _searchRadius, bounds,
                                                     GetSceneObject()));
    }
    if (_occupyWallShelf) {
        // Searches from face centres along world axes. Centre (2, 1, 3) with extents (0.5, 1,
        // 0.25) gives (2.5, 1, 3) here and (2, 1, 3.25) for the next call.
        append(GridShelf::OccupyClosestShelfInRadius(c + engine::Vector3(e.x, 0, 0), _searchRadius, bounds,
                                                     GetSceneObject()));
        append(GridShelf::OccupyClosestShelfInRadius(c + engine::Vector3(0, 0, e.z), _searchRadius, bounds,
                                                     GetSceneObject()));
    }
    for (Door* door : opened) {
        door->Open();
    }
}

void Furniture::FreeShelfs() {
    for (const GridShelf::OccupationArea& area : _occupyAreas) {
        // The shelf may be gone, or have no grid, by the time its cells are freed.
        if (GridShelf* shelf = area.grid.Get(); shelf != nullptr && shelf->Grid() != nullptr) {
            shelf->Grid()->FreeCells(area.area);
        }
    }
}

std::shared_ptr<SnapResult> Furniture::FindHintSnapping(Stuff& stuff, bool checkVisibility, bool checkFreeSpace) {
    // Called to fill the member list, because the returned const reference could not be shuffled.
    Shelves();
    zorn::extensions::ArrayExtensions::Shuffle(_shelvesInternal);
    for (const engine::Ref<AbstractTargetPlace>& ref : _shelvesInternal) {
        AbstractTargetPlace* place = ref.Get();
        // The list contains this piece too; without the test against this, the call below would
        // recurse without end. Activity is checked again because the list dates from the first
        // read.
        if (place == nullptr || place == this || !place->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        if (auto snap = place->FindHintSnapping(stuff, checkVisibility, checkFreeSpace)) {
            return snap;
        }
    }
    return nullptr;
}

} // namespace stowly
