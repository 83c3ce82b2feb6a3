#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/items/PossibleRotation.h"
#include "game/items/extensions/AbstractStuffExtension.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/library/HashedString.h"
#include "game/items/view/StuffView.h"
#include "game/level/ILevelObjectID.h"
#include "game/level/ISaveable.h"

namespace engine {
class Camera;
class Collider;
} // namespace engine

namespace stowly {

class Box;
class IShelf;
class LevelData;
class PredefinedStuffSnap;
class Room;
class RoomButton;
class PackBox;
class StuffTargetPlaces;

/// An item of a level room that the player drags and snaps: books, plates, pillows, or a furniture piece in its
/// movable form. It lives on the item's root object, which carries the item's mesh, renderer and one box collider.
/// The item knows the poses it may take, decides whether it stands on a valid place, keeps its own record in the
/// level's save, and carries the whole road of a drag: pick up, follow the finger over places, drop. Main thread only.
class Stuff final : public engine::Component, public ILevelObjectID, public ISaveable {
public:
    using PossibleRotation = stowly::PossibleRotation;
    using RotationList = std::vector<std::shared_ptr<PossibleRotation>>;
    using ViewState = StuffView::ViewState;

    /// At most this many rays look for a place per drag step.
    static constexpr std::size_t MaxShelfRays = 3;
    /// A finger that moved less than this many pixels since the last processed step is ignored.
    static constexpr float MinDragStepPixels = 1.0f;
    /// Seconds of the glide from one snap to the next.
    static constexpr float SnapTweenDuration = 0.05f;
    /// World units within which placements by code look for the closest place.
    static constexpr float ClosestShelfRadius = 10.0f;
    /// World units of the search that keeps the item's rotation.
    static constexpr float KeepRotationSearchRadius = 5.0f;

    static void Describe(engine::TypeBuilder<Stuff>& type);

    /// True while the level or the home map replays saved records; listeners tell replays from play by it.
    static bool LoadingFromSaveIsInProgress;
    /// While true, a newly created item skips its whole creation sequence (copies made into interface icons).
    static bool DoNotIntialise;

    /// The item on `t`'s own object, else on its parent's; null when neither has one or the one found is disabled.
    static Stuff* TryGetStuffFromTransform(const engine::Transform* t);

    // Identity and saving (the level calls these) ---------------------------------------------------------------

    /// The object path set by `InitID`; empty before.
    const std::string& ID() const override { return _id; }
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    const engine::Lifetime& GetLifetime() const override { return engine::Component::GetLifetime(); }
    void InitID() override;
    /// The ID of the level object on the item's direct parent; none without parent or when it carries no ID.
    std::optional<std::string> ParentID() const;
    /// The ID of the level object on the parent the item had when its last drag began; empty when there was none.
    std::string GetParentBeforeDragID() const;

    /// Writes the item's record under its ID, replacing any. Needs a current snap (it follows `Snapped`).
    void SaveToSaveData(LevelData& data) override;
    void RemoveFromSaveData(LevelData& data) override;
    /// True without a record; otherwise the saved parent must be a live level object that is a place holding the
    /// saved cells, and not the item itself or something below it.
    bool SaveDataIsValid(const LevelData& data, const LevelObjectsIndex& levelObjects) override;
    /// Puts the item back on its saved place exactly where it stood, as a placement by code (no feedbacks).
    void LoadFromSaveData(LevelData& data, const LevelObjectsIndex& levelObjects) override;

    /// The item's GUID, parsed at first use; `GuidFormatError` when the string is not one.
    const engine::Guid& GetGuid();
    const std::string& GuidString() const { return _guidString; }
    /// The item object's name.
    std::string AnalyticsId() const;
    /// The name of the mesh on the item's own object, hashed for matching items to slots.
    const HashedString& MeshNameHash() const { return _meshNameHash; }

    // Poses -----------------------------------------------------------------------------------------------------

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
    /// Empties the pose list; extensions that replace the poses call it while the item is created.
    void ClearPossibleRotations() { _possibleRotations.clear(); }
    /// Appends a pose at the item's present world rotation, sized by `sizeView`'s bounds (zero when null), indexed
    /// by its place in the list. Extensions add their own poses with it while the item is created.
    void AddPossibleRotation(ShelfOrientation orientation, ShelfOrientation sideOrientation, StuffView* sizeView) {
        AddPose(orientation, sideOrientation, sizeView);
    }

    /// Where the item stands; null while it has never been placed (or after `RemoveFromLevel`).
    const std::shared_ptr<SnapResult>& CurrentSnap() const { return _currentSnap; }
    bool IsSnapped() const { return _currentSnap != nullptr; }
    /// Replaces the current snap; code that then drops the item with `StopDrag` places it there.
    void SetCurrentSnap(std::shared_ptr<SnapResult> snap) { _currentSnap = std::move(snap); }
    /// The current snap's pose lies on its side; false when unsnapped.
    bool IsSideOriented() const;
    /// The current snap's side orientation; `InvalidOperationError` without a snap.
    ShelfOrientation GetCurrentSideOrientation() const;

    void ApplyDefaultRotation();
    void RestoreStartLevelRotation();
    void RestoreStartLevelPosition();
    void ApplyDefaultScale();
    /// Keeps the local scale and world rotation, which `LoadSavedTransform` puts back.
    void SaveCurrentTransform();
    void LoadSavedTransform();
    /// Stands this item where `other` stands, in the pose of its own closest to other's (pose 0 when none is within
    /// 5 degrees): wall items centred on other's bounds, others on the bottom of them.
    void MoveToTheSamePlace(Stuff& other);

    /// The current view's world bounds; a point at the item's position before the views exist.
    engine::Bounds GetVisibleBounds() const;
    /// The default view's offset from the visual centre to the pivot, in world axes.
    engine::Vector3 GetCenterOffset() const;
    /// A box centred on the item's position sized by the current pose's `selfSize` (pose 0 when unsnapped). Logs and
    /// throws `InvalidOperationError` for an item without poses.
    engine::Bounds GetSnappingBounds();

    const engine::Vector3& DefaultRotation() const { return _defaultRotation; }
    const engine::Quaternion& StartLevelRotation() const { return _startLevelRotation; }
    const engine::Vector3& StartLevelPosition() const { return _startLevelPosition; }

    // Validity and display --------------------------------------------------------------------------------------

    /// Whether the item stands on a valid place now; stores the answer in `IsOnValidPlace`.
    bool CalculateIsOnValidPlace();
    bool IsOnValidPlace() const { return _isOnValidPlace; }
    /// Snapped on a place, and premium or valid for that place; ignores the always-valid mode and the extensions.
    bool IsValidPlaceForAnalytics() const;
    void ShowAsInvalid();
    void ShowAsValid();
    ViewState CurrentViewState() const;
    void UpdateViewIfNeeded(ViewState state);
    /// The current view's main renderer was drawn by some camera in the last drawn frame.
    bool IsVisibleByAnyCamera() const;

    // Boxes and views -------------------------------------------------------------------------------------------

    /// A box presents the item: its touch collider grows, its extensions hear `JustShown`, then `ShownFromBox`.
    void JustShownFromBox();
    /// The views' touch colliders return to their normal size.
    void SnappedForTheFirstTime();
    /// The scale jumps to `afterBounceScale` times the settings' bounce scale and eases back to it; `onComplete`
    /// when that ends. Nothing at all, not even `onComplete`, without `UseBounce`.
    void BounceAnimationTo(const engine::Vector3& afterBounceScale, std::function<void()> onComplete = {});
    /// Shows the default view (`horizontal`) or the vertical one when the item has one; the shown one is current.
    void SetVisibleView(bool horizontal);
    /// Puts the views' own objects (not their children) on the named layer.
    void SetLayer(std::string_view layer);
    /// Deactivates the item's object (items the remote configuration leaves out).
    void ExcludeFromLevel();

    StuffView* DefaultView() const { return _defaultView.Get(); }
    StuffView* VerticalView() const { return _verticalView.Get(); }
    StuffView* CurrentView() const { return _currentView.Get(); }
    /// The room above the item after its last drop; null before.
    Room* GetRoom() const { return _room.Get(); }

    // Extensions ------------------------------------------------------------------------------------------------

    /// The extension registered under exactly class T; null when there is none.
    template <class T>
    T* GetExtension() const;
    template <class T>
    bool HasExtension() const {
        return GetExtension<T>() != nullptr;
    }

    // Level -----------------------------------------------------------------------------------------------------

    /// Frees the cells of the current place, clears the snap and asks the level to drop the record. The object
    /// stays; the caller hides or destroys it.
    void RemoveFromLevel();
    /// Raises `Snapped(item, true)` without moving the item.
    void InvokeSnappedEvent();
    /// The room of the item's first allowed place; null without target places.
    Room* DetermineTargetRoom() const;

    // Drag ------------------------------------------------------------------------------------------------------

    /// Picks the item up under the finger at `screenPos` (pixels); `fingerOffset` is a world offset added to the
    /// finger's world point so that the item floats above it; `cam` is the room camera.
    void StartDrag(const engine::Vector2& screenPos, const engine::Vector3& fingerOffset, const engine::Camera& cam);
    /// Follows the finger: shows the item on the best place under it, or floating when there is none. A finger that
    /// moved under one pixel since the last processed step changes nothing. `button` is unused by the item.
    void DragUpdate(const engine::Vector2& screenPos, const engine::Vector3& fingerOffset, const engine::Camera& cam,
                    RoomButton* button);
    /// Drops the item on its current snap (the last place found, or the one it came from), or back where it was
    /// when it never had one. `bounceAnimation` is true for a player's drop: it bounces and tells `Snapped`
    /// listeners to play their feedbacks. Placements by code pass null, null, false.
    void StopDrag(const engine::Camera* cam, RoomButton* roomButton, bool bounceAnimation);
    /// Whether a finger may pick the item up now (doors, furniture mode and the component's state decide).
    bool CanBeDraggedNow() const;
    bool IsDragged() const { return _isDragged; }
    /// Game time of the last drop, seconds.
    float LastSnapTime() const { return _lastSnapTime; }

    // Placements by code: each that finds a snap drops the item there as `StopDrag(null, null, false)` --------------

    /// Applies a non-empty snap; an empty one changes nothing.
    void SnapToResult(const std::shared_ptr<SnapResult>& snap);
    /// Applies the closest place's predefined-snap search when it answers.
    void SnapToClosestPossibleShelf();
    std::shared_ptr<SnapResult> GetClosestPossibleSnap(SnapSettings& settings);
    /// None without a shelf or when it refuses the item; else the shelf's answer at the item's position.
    std::shared_ptr<SnapResult> TryGetSnap(IShelf* shelf, SnapSettings& settings);
    /// The closest place that accepts the item within `radius` of its bottom centre (visual centre for wall
    /// items), by closest point; null when none.
    IShelf* FindClosestShelf(float radius);
    /// The nearest grid place within 5 units that fits the item in its present rotation.
    std::shared_ptr<SnapResult> FindClosestPossibleSnapWithCurrentRotation();
    /// Places the item on that snap (at its present visual centre with `keepPosition`); false and nothing else when
    /// none is found, which leaves the item without a current snap.
    bool SnapToClosestPossibleShelfAndKeepRotation(bool keepPosition);
    /// Applies an authored predefined place; nothing when it, its place object or its place is missing.
    void ApplyPredefinedSnap(const PredefinedStuffSnap* predefined);
    /// Developer auto-complete: a valid free visible place from the item's target places; false when none.
    bool Debug_TrySnapToAnyValidPlace();
    /// Developer auto-complete: packs the item into `box`; false (and the item back where it was) when it refuses.
    bool Debug_TryPackToTheBox(IShelf& box);
    /// Makes every view collider on and below the item a trigger, so touch rays no longer find it.
    void DisableStuffDrag();
    /// Undoes `DisableStuffDrag`: the view colliders answer touch rays again (an item taken out of a container).
    void EnableStuffDrag();

    // Events ----------------------------------------------------------------------------------------------------

    /// A drop or a placement by code ended on a snap; the flag says whether listeners play their feedbacks.
    engine::Event<Stuff&, bool> Snapped;
    engine::Event<Stuff&> DragStarted;
    /// A drag ended without any place, after the item went back.
    engine::Event<Stuff&> FailedToSnap;
    engine::Event<Stuff&> ShownFromBox;

    // Fields set on the scene object (authored) and by the code that holds the item -----------------------------

    bool ForWall = false;
    bool AllowSideRotation = false;
    bool UseFingerOffset = true;
    bool UseBounce = true;
    /// Heights of the place rays below the visual centre, in half-heights of the item; at most three each.
    std::vector<float> SearchShelfRaycastOffsetsHorizontalView{1.0f, 0.5f, 0.0f};
    std::vector<float> SearchShelfRaycastOffsetsVerticalView{0.0f, 0.5f, 1.0f};
    bool EnableExtensionValidations = false;
    bool AlwaysCanBeDragged = false;
    bool DisableDrag = false;
    /// Written by the box that holds the item: it always counts as validly placed.
    bool PremiumStuff = false;

    /// The moving box the item comes out of; null when none.
    Box* GetBox() const { return _box.Get(); }
    void SetBox(Box* box);
    /// The pack box this item must be packed into (packing stage); null for an item that is not to be packed.
    stowly::PackBox* GetPackBox() const { return _packBox.Get(); }
    void SetPackBox(stowly::PackBox* box);
    /// The settings every drag search of this item uses; the stages and extensions write into them.
    SnapSettings& SearchSnapSettings() { return _searchSnapSettings; }
    /// The item's allowed and forbidden places; null before creation.
    StuffTargetPlaces* TargetPlaces() const { return _targetPlaces.Get(); }
    bool AlwaysValidMode() const { return _alwaysValidMode; }
    void SetAlwaysValidMode(bool value) { _alwaysValidMode = value; }
    bool InvalidStateCanBeShown() const { return _invalidStateCanBeShown; }
    void SetInvalidStateCanBeShown(bool value) { _invalidStateCanBeShown = value; }
    bool HintIsShownRightNow() const { return _hintIsShownRightNow; }
    void SetHintIsShownRightNow(bool value) { _hintIsShownRightNow = value; }
    /// A touch on this item drags the container it stands in.
    bool DraggedWithRootStuff() const { return _draggedWithRootStuff; }
    void SetDraggedWithRootStuff(bool value) { _draggedWithRootStuff = value; }

    /// The last ray and hit of each ray index, for debug drawing.
    const std::array<engine::Ray, MaxShelfRays>& DebugDrawRays() const { return _debugDrawRays; }
    const std::array<engine::Vector3, MaxShelfRays>& DebugDrawHits() const { return _debugDrawHits; }

protected:
    void HandleCreated() override;

private:
    struct ExtensionEntry {
        std::type_index type;
        engine::Ref<AbstractStuffExtension> extension;
    };

    void SetUpViews();
    void CalculatePossibleRotations();
    void AddPose(ShelfOrientation orientation, ShelfOrientation sideOrientation, StuffView* sizeView);
    void InitExtensions();

    void EnableViewColliders(bool value);
    void FollowPlaceSinceDrop(SnapResult& snap) const;
    /// The finger's world point under `screenPos`, finger offset included, deep enough in front of the camera that
    /// the floating item is drawn whole.
    engine::Vector3 FingerPoint(const engine::Vector2& screenPos, const engine::Vector3& fingerOffset,
                                const engine::Camera& cam) const;
    IShelf* ShelfUnderRay(const engine::Vector3& rayPoint, std::size_t rayIndex, const engine::Camera& cam,
                          engine::Vector3& hitPoint);
    void PlaceAtSnap(const SnapResult& snap, bool animate);
    engine::Quaternion SnapRotation(const SnapResult& snap) const;
    void KillSnapTweens();
    void ApplySnap(std::shared_ptr<SnapResult> snap);
    void SetCurrentViewState(ViewState state);
    engine::Vector3 BottomOrCentreSearchPoint() const;

    // Authored
    engine::Vector3 _defaultRotation;
    std::string _guidString;

    // Written by others
    engine::Ref<Box> _box;
    engine::Ref<StuffTargetPlaces> _targetPlaces;
    engine::Ref<stowly::PackBox> _packBox;
    SnapSettings _searchSnapSettings;
    bool _alwaysValidMode = false;
    bool _invalidStateCanBeShown = true;
    bool _hintIsShownRightNow = false;
    bool _draggedWithRootStuff = false;
    std::shared_ptr<SnapResult> _currentSnap;

    // Run time
    std::vector<ExtensionEntry> _extensions;
    engine::Ref<StuffView> _defaultView;
    engine::Ref<StuffView> _verticalView;
    engine::Ref<StuffView> _currentView;
    engine::Ref<Room> _room;
    bool _isDragged = false;
    bool _isFirstDrag = true;
    RotationList _possibleRotations;
    engine::Vector3 _defaultScale = engine::Vector3::One();
    HashedString _meshNameHash;
    engine::Quaternion _startLevelRotation;
    engine::Vector3 _startLevelPosition;
    std::optional<engine::Guid> _guid;

    engine::Vector3 _positionBeforeDrag;
    engine::Ref<engine::SceneObject> _parentBeforeDrag;
    engine::Vector2 _dragScreenOffset;
    bool _wasNotSnappedBeforeDrag = false;
    engine::Vector3 _visibleHalfSizeBeforeDrag;
    engine::Vector3 _offsetToCenterBeforeDrag;
    engine::Vector2 _lastProcessedScreenPos;
    std::vector<engine::Ref<engine::Collider>> _disabledColliders;
    std::vector<StuffView*> _viewsBuffer;
    std::vector<IShelf*> _shelvesBuffer;
    engine::RaycastHit _reusableHit;
    engine::Tween _moveStuffTweener;
    engine::Tween _rotateStuffTweener;
    std::array<engine::Ray, MaxShelfRays> _debugDrawRays{};
    std::array<engine::Vector3, MaxShelfRays> _debugDrawHits{};

    engine::Vector3 _snapTimeShelfPosition;
    engine::Quaternion _snapTimeShelfRotation;
    float _lastSnapTime = 0;
    engine::Bounds _snappingBounds;
    bool _isOnValidPlace = false;
    engine::Vector3 _savedLocalScale = engine::Vector3::One();
    engine::Quaternion _savedRotation;
    std::string _id;
};

template <class T>
T* Stuff::GetExtension() const {
    for (const ExtensionEntry& entry : _extensions) {
        if (entry.type == std::type_index(typeid(T))) {
            return static_cast<T*>(entry.extension.Get());
        }
    }
    return nullptr;
}

} // namespace stowly
