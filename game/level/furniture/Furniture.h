#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/GridShelf.h"

namespace engine {
class MeshRenderer;
class Transform;
} // namespace engine

namespace stowly {

class Door;

/// A piece of furniture standing on the floor and against walls. On demand it reserves the grid cells under it and
/// beside it, measured with its doors closed. As a target place it stands for every shelf it carries, so that an
/// item's places can name a whole piece of furniture. Main thread only.
class Furniture final : public AbstractTargetPlace {
public:
    static void Describe(engine::TypeBuilder<Furniture>& type);

    /// The enabled mesh renderers of the subtree, shelves' subtrees left out; collected once, on first read.
    const std::vector<engine::Ref<engine::MeshRenderer>>& Renderers();
    /// Appends the enabled mesh renderers under `transform` to `list`, skipping every subtree whose root carries a
    /// shelf (the starting transform included).
    static void AddAllRenderers(engine::Transform& transform, std::vector<engine::Ref<engine::MeshRenderer>>& list);
    /// Every target place on the object and its descendants active when first read, this one included; kept.
    const std::vector<engine::Ref<AbstractTargetPlace>>& Shelves();
    /// Whether `place` is one of `Shelves`.
    bool Contains(const AbstractTargetPlace& place) const override;
    /// World bounds of the first renderer grown by every later active, enabled one. Needs a renderer.
    engine::Bounds CalculateCurrentBounds();
    /// Reserves the cells under the furniture and at its +x and +z faces (as configured) with its doors closed,
    /// and records them; nothing without a renderer.
    void OccupyShelfs();
    /// Frees every recorded reservation; the records stay.
    void FreeShelfs();
    /// The first hint snap one of its shelves offers, shelves taken in a fresh random order.
    std::shared_ptr<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibility, bool checkFreeSpace) override;
    const std::vector<GridShelf::OccupationArea>& OccupiedAreas() const { return _occupyAreas; }

private:
    /// Shuts the open doors on the piece and its active descendants at once; the doors that were open, in order.
    std::vector<Door*> CloseOpenDoors();

    float _searchRadius = 0.25f; // world units
    bool _occupyShelf = true;
    bool _occupyWallShelf = true;
    bool _occupyOverlapBounds = false;
    std::vector<engine::Ref<AbstractTargetPlace>> _shelvesInternal;
    bool _shelvesCollected = false;
    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
    bool _renderersCollected = false;
    std::vector<GridShelf::OccupationArea> _occupyAreas;
};

} // namespace stowly
