#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/items/grid/CellAddress.h"
#include "game/items/grid/ShelfOrientation.h"
#include "game/items/places/AbstractShelf.h"

namespace stowly {

class PossibleRotation;

/// A single spot for one item: a hook on the wall or on a hanger, a place on top of a base item. A point carried by
/// an item follows it, and is a valid place exactly while that item is on one. A snap's area is (0, 0)-(0, 0).
class PointShelf final : public AbstractShelf {
public:
    /// `MaximumStuffSize` at or above this takes any size.
    static constexpr int NoSizeLimit = 100;

    static void Describe(engine::TypeBuilder<PointShelf>& type);

    std::shared_ptr<SnapResult> LookForSnap(const engine::Vector3& pos, Stuff& stuff, SnapSettings& settings) override;
    void OccupyCells(const SnapResult&, Stuff*) override { _occupied = true; }
    void FreeCells(const SnapResult&, Stuff*) override { _occupied = false; }
    /// Free, the hanging name matches when the point has one, dedicated to the item if dedicated, with a pose.
    bool CanReceiveStuff(Stuff& stuff) override;
    bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) override;
    bool ContainsArea(const CellsArea&) const override { return true; }
    std::shared_ptr<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) override;

    /// The item's first enabled pose of the point's orientation, or of its side orientation (the base item's
    /// current one when the point is carried and its own is `None`); null when none.
    std::shared_ptr<PossibleRotation> GetCorrectRotation(const Stuff& stuff) const;
    /// A size in 0.25 cells (floored) measured in the plane of `ForOrientation`; `__invalidSize` for other ones.
    CellAddress CalculateSizeInCells(const engine::Vector3& size) const;
    bool Occupied() const { return _occupied; }
    /// The item carrying the point; null for a free-standing point.
    Stuff* BaseStuff() const { return _baseStuff.Get(); }

    std::string HangleName;
    int HangleNameHash = 0;
    ShelfOrientation ForOrientation = ShelfOrientation::None;
    ShelfOrientation ForSideOrientation = ShelfOrientation::None;
    bool PlaceOnTop = false;
    int MaximumStuffSize = NoSizeLimit; // cells

protected:
    void HandleCreated() override;

private:
    void OnBaseDragStarted(Stuff& stuff);
    bool BaseStandsBehindDoors() const;
    bool BaseShelfRespectsVisibility() const;

    engine::Ref<Stuff> _baseStuff;
    bool _occupied = false;
    CellAddress __invalidSize{1000, 1000};
};

} // namespace stowly
