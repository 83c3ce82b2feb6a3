/*
 * Keeps a fixed object's cells on a grid reserved from its start until it is disabled, and again
 * whenever it is enabled. _reserved, not _snap, tells whether a reservation is held, because the
 * result outlives the freeing of its cells.
 */
#include "game/level/furniture/StaticFurniture.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/places/GridShelf.h"

namespace stowly {

void StaticFurniture::Describe(engine::TypeBuilder<StaticFurniture>& type) {
    type.Field("Orientation", &StaticFurniture::Orientation);
}

void StaticFurniture::HandleStarted() {
    _wasStarted = true;
    OccupyShelfArea();
}

// Enabling before the start is skipped, so the first reservation is made by HandleStarted and
// later ones here.
void StaticFurniture::HandleEnabled() {
    if (_wasStarted) {
        OccupyShelfArea();
    }
}

void StaticFurniture::HandleDisabled() {
    FreeShelfArea();
}

void StaticFurniture::FreeShelfArea() {
    if (_reserved) {
        GridShelf::TryToFreeArea(_snap);
        _reserved = false;
    }
}

// A held result whose cells were freed (the room was switched away and back) reserves them again: leaving them
// free would let items snap into the fixed object.
void StaticFurniture::OccupyShelfArea() {
    if (_reserved) {
        return;
    }
    const engine::Collider* collider = GetSceneObject().GetComponent<engine::Collider>();
    if (collider == nullptr) {
        return;
    }
    const engine::Bounds bounds = collider->GetBounds();
    const engine::Vector3 c = bounds.Center();
    const engine::Vector3 e = bounds.Extents();
    const engine::Vector3 s = bounds.Size();
    const engine::Vector3 wallSize(s.y, 0, s.x);
    std::vector<engine::Vector3> points;
    engine::Vector3 size = wallSize;
    switch (Orientation) {
    case ShelfOrientation::Floor:
        // The floor is searched from the centre of the underside: a centre at y 1 with a half
        // height of 1 gives a point at y 0.
        points = {c - engine::Vector3(0, e.y, 0)};
        size = s;
        break;
    case ShelfOrientation::Wall_XY:
        points = {c + engine::Vector3(0, 0, e.z)};
        break;
    case ShelfOrientation::Wall_ZY:
        points = {c + engine::Vector3(e.x, 0, 0)};
        break;
    case ShelfOrientation::Wall:
        points = {c + engine::Vector3(0, 0, e.z), c + engine::Vector3(e.x, 0, 0)};
        break;
    default:
        return;
    }
    // The first point that yields a result wins and the rest are not tried, so Wall takes the +z
    // face before the +x face and holds one reservation at most. When no point succeeds, _reserved
    // stays false and a later call searches again.
    for (const engine::Vector3& point : points) {
        if (auto snap =
                GridShelf::TryToOccupyAreaInCloseShelf(GetSceneObject(), point, size, SearchRadius, Orientation)) {
            _snap = std::move(snap);
            _reserved = true;
            return;
        }
    }
}

} // namespace stowly
