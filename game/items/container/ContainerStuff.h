#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/items/library/HashedString.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/IShelf.h"

namespace stowly {

/// An item that holds other items in fixed slots (a tray with cups, a toolbox): it sits beside the item's `Stuff`
/// and makes the item a place with one slot per authored child. An item fits a slot modelled with the same mesh.
/// What a container holds travels with it, and no longer stacks. A snap encodes slot index i as the area
/// (i, i)-(i, i). Main thread only.
class ContainerStuff final : public AbstractTargetPlace, public IShelf {
public:
    /// One slot: the item in it, the name hash of the mesh it was modelled with, where and how that item sits.
    struct Content {
        static void Describe(engine::TypeBuilder<Content>& type);

        engine::Ref<Stuff> occupiedStuff;
        HashedString meshNameHash;
        engine::Ref<engine::Transform> transfrom;
        bool isVisible = true;
    };

    static void Describe(engine::TypeBuilder<ContainerStuff>& type);

    // IShelf ------------------------------------------------------------------------------------------------------

    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    const engine::Lifetime& GetLifetime() const override { return engine::Component::GetLifetime(); }
    engine::Vector2Int SizeInCells() const override { return {1, 1}; }
    float ShelfCellSize() const override { return 1; }
    /// The item's slot (`pos` is not used); none without one, behind a hidden slot when the settings respect
    /// visibility, or when either the item or the container carries a stack of more than one.
    std::shared_ptr<SnapResult> LookForSnap(const engine::Vector3& pos, Stuff& stuff, SnapSettings& settings) override;
    /// Fills the slot of the area's index (ignored out of range); the item then moves with the container during a
    /// level, and neither it nor the container stacks any more.
    void OccupyCells(const SnapResult& result, Stuff* stuff) override;
    void FreeCells(const SnapResult& result, Stuff* stuff) override;
    /// A free slot for the item exists.
    bool CanReceiveStuff(Stuff& stuff) override;
    /// Whether the container item itself stands on a valid place.
    bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) override;
    bool LockedByDoors() const override { return false; }
    bool RespectesVisibility() const override { return false; }
    /// 0 <= the area's bottom-left column < the slot count.
    bool ContainsArea(const CellsArea& area) const override;
    bool ShouldUpdateConstrainsWhenStuffMovedFromIt() const { return false; }

    // Target place ------------------------------------------------------------------------------------------------

    /// The room of the container item's own target places.
    Room* GetTargetRoom() const override;
    /// None without a free slot; else the slot found as a hint would.
    std::shared_ptr<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) override;

    /// Marks each slot visible when its position can be seen from the camera.
    void CalculateCellsConstrains(bool visibility, bool cellsHeight);
    /// The slot that takes the item (the first with its mesh that is free or holds it already); null and -1 when
    /// none, or when `SingleContentMode` is on and a slot is taken.
    Content* GetFreeContentForStuff(const Stuff& stuff, int& index);
    /// Fills the slot list from the direct children that carry a mesh, in child order.
    void BakeContentData();

    const std::vector<Content>& Contents() const { return contents; }
    /// The item on the same object; null when there is none.
    Stuff* BaseStuff() const;

    bool SingleContentMode = false;
    bool ExpandBoundsWithContent = true;

protected:
    void HandleCreated() override;

private:
    void OnDragStarted(Stuff& stuff);
    void OnSnapped(Stuff& stuff, bool withFeedback);
    void ExpandFootprint(Stuff& stuff);

    std::vector<Content> contents;
    mutable engine::Ref<Stuff> _cachedBaseStuff;
    engine::Vector3 _defaultRotation;
};

} // namespace stowly
