#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "game/items/grid/ShelfOrientation.h"
#include "game/items/places/AbstractShelf.h"

namespace stowly {

class PossibleRotation;

/// A rail with evenly spaced snap points on which hangable items hang (towels on a bar, cups on a row of hooks). Its
/// capsule collider gives the rail's ends; the points are centred on it, `cellLength` apart, and follow the rail
/// when its furniture moves. A snap names the point's index as the area (i, i)-(i, i). Main thread only.
class LineShelf final : public AbstractShelf {
public:
    /// One point of the rail, counted from `_a`; `pos` is in the rail's local space.
    struct SnapPoint {
        int index = 0;
        engine::Vector3 localPos;
        CellState state = CellState::Free;
    };

    static void Describe(engine::TypeBuilder<LineShelf>& type);

    /// (point count, 1).
    engine::Vector2Int SizeInCells() const override;
    float ShelfCellSize() const override { return cellLength; }
    /// The free point closest to `pos`, in the item's first enabled pose of the rail's side orientation; none
    /// behind closed doors (when the settings respect doors), with no free point or one the camera can't see.
    std::shared_ptr<SnapResult> LookForSnap(const engine::Vector3& pos, Stuff& stuff, SnapSettings& settings) override;
    void OccupyCells(const SnapResult& result, Stuff* stuff) override;
    void FreeCells(const SnapResult& result, Stuff* stuff) override;
    /// A hangable item with the rail's hanging name (case ignored; an unnamed rail takes unnamed hangers), dedicated
    /// to it if the rail is dedicated, with a pose that fits.
    bool CanReceiveStuff(Stuff& stuff) override;
    /// The item's allowed places accept the rail.
    bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) override;
    bool ContainsArea(const CellsArea& area) const override;
    std::shared_ptr<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) override;
    bool SuitableForStuff(Stuff& stuff) const override;

    /// The free point nearest `worldPos` (the first on ties); null when every point is taken.
    const SnapPoint* FindClosestFreeSnappingPoint(const engine::Vector3& worldPos) const;
    /// The item's first enabled pose whose side orientation is the rail's; null when none.
    std::shared_ptr<PossibleRotation> GetCorrectRotation(const Stuff& stuff) const;
    /// Sets the point of the area's index; out of range is ignored.
    void SetSnapPointState(const CellsArea& area, CellState state);
    /// Builds the points from the capsule collider; without one the rail has none.
    void BuildSnapPoints();
    /// World position of a point, following the rail wherever it has moved.
    engine::Vector3 PointPosition(const SnapPoint& point) const;
    const std::vector<SnapPoint>& SnapPoints() const { return _snapPoints; }
    /// The rail's world ends as measured when its points were built.
    const engine::Vector3& A() const { return _a; }
    const engine::Vector3& B() const { return _b; }

    ShelfOrientation SideOrientation = ShelfOrientation::Wall_XY;
    float cellLength = CellSize; // world units
    std::string HangleName;
    int HangleNameHash = 0;

protected:
    void HandleCreated() override;

private:
    engine::Vector3 _a;
    engine::Vector3 _b;
    std::vector<SnapPoint> _snapPoints;
};

} // namespace stowly
