#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/items/library/HashedString.h"
#include "game/items/places/AbstractShelf.h"

namespace engine {
class ParticleSystem;
}

namespace stowly {

/// A fixed set of slots, each shaped for one item by its mesh (a cutlery tray, a tool board, a drawer's insert).
/// A snap names the slot's index as the area (i, i)-(i, i). An effect plays when the container fills. Main thread
/// only.
class ContainerShelf final : public AbstractShelf {
public:
    /// Scales closer than this count as equal for `RespectContentScale`.
    static constexpr float ScaleTolerance = 0.01f;

    /// One slot: the mesh it was modelled with, where and how its item sits, and the item in it.
    struct Content {
        static void Describe(engine::TypeBuilder<Content>& type);

        bool IsFree() const { return !currentStuff; }
        /// The item's mesh name hash is the slot's; with `checkScale` its world scale is within 0.01 of the slot's.
        bool IsValidForStuff(const Stuff& stuff, bool checkScale) const;

        HashedString meshNameHash;
        engine::Ref<engine::Transform> transfrom;
        engine::Ref<Stuff> currentStuff;
    };

    static void Describe(engine::TypeBuilder<ContainerShelf>& type);

    std::shared_ptr<SnapResult> LookForSnap(const engine::Vector3& pos, Stuff& stuff, SnapSettings& settings) override;
    /// Fills the slot of the area's index (ignored out of range). An item valid here is held (its drag disabled)
    /// unless the player may take it out again; no item in a container stacks.
    void OccupyCells(const SnapResult& result, Stuff* stuff) override;
    /// Empties the slot and gives the item its drag back.
    void FreeCells(const SnapResult& result, Stuff* stuff) override;
    /// Some slot is shaped for the item, even one another item took.
    bool CanReceiveStuff(Stuff& stuff) override;
    bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) override;
    bool ContainsArea(const CellsArea& area) const override;
    std::shared_ptr<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) override;
    bool SuitableForStuff(Stuff& stuff) const override;

    /// The free slot nearest `pos` (first on ties); null and -1 when all are taken.
    Content* GetClosestFreeContent(const engine::Vector3& pos, int& contentIdx);
    /// The first valid slot that is free or holds this item, else the first valid one taken by another; null and -1
    /// when no slot is shaped for it.
    Content* GetContentForStuff(const Stuff& stuff, int& idx);
    /// A snap into the slot; none for a missing or taken slot.
    std::shared_ptr<SnapResult> CreateSnapResultFromContent(Content* content, int contentIdx, Stuff& stuff,
                                                            const SnapSettings& settings);
    /// Every slot holds an item.
    bool IsCompleted() const;
    /// Fills the slots from the direct children that carry a named mesh and no grid shelf, in child order.
    void FillShelfContent();

    const std::vector<Content>& Contents() const { return contents; }

    int StuffCountToPlayFx = -1;
    int StuffIdxToPlayFx = -1;
    bool AllowUserChoice = false;
    bool RespectContentScale = false;
    bool UserCanDragContent = false;

protected:
    void HandleCreated() override;

private:
    void PlayFxIfFilled();
    bool HoldsItems() const;

    std::vector<Content> contents;
    engine::Ref<engine::ParticleSystem> FX;
};

} // namespace stowly
