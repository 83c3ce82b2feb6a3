#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "game/items/PossibleRotation.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/grid/SnapSettings.h"

namespace stowly {

class StuffTargetPlaces;

/// An item of a level room that the player drags and snaps: books, plates, pillows, or a furniture piece in its
/// movable form. It lives on the item's root object, which carries the item's mesh, renderer and one box collider;
/// the collider's world box stands for the item's visible bounds. Main thread only.
class Stuff final : public engine::Component {
public:
    using PossibleRotation = stowly::PossibleRotation;
    using RotationList = std::vector<std::shared_ptr<PossibleRotation>>;

    static void Describe(engine::TypeBuilder<Stuff>& type);

    /// While true, a newly created item skips its whole creation sequence (copies made into interface icons).
    static bool DoNotIntialise;

    /// The poses the item may take, indexed from 0: the default rotation, the same turned -90 degrees about world
    /// up, then (with `AllowSideRotation`) the two side poses and (with `ForWall`) the wall pose last.
    const RotationList& PossibleRotations() const { return _possibleRotations; }
    /// Switches off every side pose, every upright pose, or sets every pose to `value`; grids offer enabled poses
    /// only.
    void DisablePossibleSideRotations();
    void DisablePossibleNotSideRotations();
    void EnableAllPossibleRotations(bool value);
    /// Turns the item to pose `index`; an index outside the list is ignored.
    void RotateToPossibleRotation(int index);

    /// Where the item stands; null while it has never been placed.
    const std::shared_ptr<SnapResult>& CurrentSnap() const { return _currentSnap; }
    bool IsSnapped() const { return _currentSnap != nullptr; }
    /// Replaces the current snap; the drag and the placements by code call it before they drop the item there.
    void SetCurrentSnap(std::shared_ptr<SnapResult> snap) { _currentSnap = std::move(snap); }

    /// The settings every drag search of this item uses; the stages and extensions write into them.
    SnapSettings& SearchSnapSettings() { return _searchSnapSettings; }
    /// The item's allowed and forbidden places; null before creation.
    StuffTargetPlaces* TargetPlaces() const { return _targetPlaces.Get(); }

    /// The world box of what is drawn: the box collider's bounds; a point at the item's position without one.
    engine::Bounds GetVisibleBounds() const;
    /// The pivot minus the visual centre, in world axes.
    engine::Vector3 GetCenterOffset() const;
    /// A box centred on the item's position sized by the current pose's `selfSize` (pose 0 when unsnapped). Throws
    /// `InvalidOperationError` for an item without poses.
    engine::Bounds GetSnappingBounds();

    const engine::Vector3& DefaultRotation() const { return _defaultRotation; }
    const engine::Quaternion& StartLevelRotation() const { return _startLevelRotation; }
    const engine::Vector3& StartLevelPosition() const { return _startLevelPosition; }

    bool ForWall = false;
    bool AllowSideRotation = false;

protected:
    void HandleCreated() override;

private:
    void CalculatePossibleRotations();
    void AddPose(ShelfOrientation orientation, ShelfOrientation sideOrientation);
    void ApplyDefaultRotation();

    engine::Vector3 _defaultRotation;
    RotationList _possibleRotations;
    std::shared_ptr<SnapResult> _currentSnap;
    SnapSettings _searchSnapSettings;
    engine::Ref<StuffTargetPlaces> _targetPlaces;
    engine::Quaternion _startLevelRotation;
    engine::Vector3 _startLevelPosition;
    engine::Vector3 _defaultScale = engine::Vector3::One();
    engine::Bounds _snappingBounds;
};

} // namespace stowly
