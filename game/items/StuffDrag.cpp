// The road of an item from pick-up to drop, and the placements that code makes without a finger.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "framework/hosting/AppHost.h"
#include "game/cameras/RoomCamera.h"
#include "game/items/PredefinedStuffSnap.h"
#include "game/items/Stuff.h"
#include "game/items/placement/PhysicsHelper.h"
#include "game/items/places/GridShelf.h"
#include "game/items/places/IShelf.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/level/Level.h"
#include "game/level/Room.h"
#include "toolkit/haptics/HapticService.h"

namespace stowly {
namespace {

/// How far beyond its own size a floating item keeps from the near plane: room for the pick-up bounce.
constexpr float FloatingDepthReserve = 2.0f;

void PlayPickUpHaptic() {
    // Without a host (a test scene) there is no haptic service to ask.
    if (vantor::AppHost::Instance() == nullptr) {
        return;
    }
    quillora::HapticService::Instance().DoFeedback(quillora::HapticFeedbackType::SoftLightImpact);
}

} // namespace

// Picking up ----------------------------------------------------------------------------------------------------

void Stuff::StartDrag(const engine::Vector2& screenPos, const engine::Vector3& fingerOffset,
                      const engine::Camera& cam) {
    // Cleared so that the last position of an earlier drag can't make DragUpdate take the first
    // step of this one for a repeat.
    _lastProcessedScreenPos = engine::Vector2::Zero();
    if (!PremiumStuff && !_alwaysValidMode) {
        for (StuffView* view : {_defaultView.Get(), _verticalView.Get()}) {
            if (view != nullptr) {
                view->CalculateOutlineNormalsIfNeeded();
            }
        }
    }
    // The views of the dragged item must stay out of the way of the rays in ShelfUnderRay; an item
    // that carries places of its own could otherwise be offered them. StopDrag switches the
    // colliders on again.
    EnableViewColliders(false);
    engine::Transform& transform = GetTransform();
    _isDragged = true;
    // The world position and the parent are kept for StopDrag, which puts the item back there when
    // no place can take it. Both must be read before the item leaves its parent.
    _positionBeforeDrag = transform.Position();
    _dragScreenOffset = engine::Vector2::Zero();
    _parentBeforeDrag = GetSceneObject().Parent();
    GetSceneObject().SetParent(nullptr, true);
    // With no parent the local scale is the world scale, so the default size is restored here
    // whatever the old parent's scale was. The bounds two lines down depend on it: measured in the
    // middle of a bounce they would be off for the whole drag.
    transform.SetLocalScale(_defaultScale);
    // FingerPoint and DragUpdate work from these two values until the drop, so they have to be set
    // before the first FingerPoint call below.
    _visibleHalfSizeBeforeDrag = GetVisibleBounds().Extents();
    _offsetToCenterBeforeDrag = GetCenterOffset();
    _wasNotSnappedBeforeDrag = !_currentSnap;
    // The snap itself survives the pick-up; just its cells are released, so the item can find them
    // free again. A drop without a new snap returns the item to this one.
    if (_currentSnap) {
        if (IShelf* shelf = _currentSnap->shelf.Get()) {
            shelf->FreeCells(*_currentSnap, this);
        }
        FollowPlaceSinceDrop(*_currentSnap);
    }
    if (UseFingerOffset) {
        transform.SetPosition(FingerPoint(screenPos, fingerOffset, cam));
        SetCurrentViewState(ViewState::NoSnap);
    } else {
        // Without a finger offset the item keeps its distance to the finger instead of jumping
        // under it. An item at screen point (400, 300) touched at (380, 290) stores (20, 10), and
        // FingerPoint adds that to each later finger position.
        const engine::Vector3 screen = cam.WorldToScreenPoint(transform.Position());
        _dragScreenOffset = engine::Vector2(screen.x, screen.y) - screenPos;
    }
    // Listeners may still read the old snap here: ContainerStuff looks at its rotation to widen
    // the footprint before the first search for a place.
    DragStarted.Raise(*this);
    BounceAnimationTo(_defaultScale);
    if (_isFirstDrag) {
        _isFirstDrag = false;
    } else {
        PlayPickUpHaptic();
    }
}

// Rewrites the position and rotation inside the given snap, comparing the place's pose now with
// the one StopDrag recorded. A snap whose place is gone is left as it is.
void Stuff::FollowPlaceSinceDrop(SnapResult& snap) const {
    const IShelf* shelf = snap.shelf.Get();
    if (shelf == nullptr) {
        return;
    }
    // Carry the snap along the whole move of the place, turn included: a drawer that slid or a door that swung
    // takes its cells with it, so the item returns onto them and not beside them.
    const engine::Transform& place = shelf->GetTransform();
    // The turn the place has made since the drop. Example: the place stood at (5, 0, 0), the snap
    // at (7, 0, 0), and the place is now at (6, 0, 0), turned 180 degrees about the up axis. The
    // offset (2, 0, 0) becomes (-2, 0, 0) and the snap ends at (4, 0, 0).
    const engine::Quaternion turn = place.Rotation() * engine::Quaternion::Inverse(_snapTimeShelfRotation);
    snap.snapPosition = place.Position() + turn * (snap.snapPosition - _snapTimeShelfPosition);
    snap.snapRotation = (turn * engine::Quaternion::Euler(snap.snapRotation)).EulerAngles();
}

// Following the finger ------------------------------------------------------------------------------------------

engine::Vector3 Stuff::FingerPoint(const engine::Vector2& screenPos, const engine::Vector3& fingerOffset,
                                   const engine::Camera& cam) const {
    // The room camera is orthographic, so the depth of the finger's point changes nothing on screen; it only has to
    // keep the whole floating item in front of the near plane, finger offset included, or the item is clipped away.
    const engine::Vector3 offset = UseFingerOffset ? fingerOffset : engine::Vector3::Zero();
    // Half the size plus the distance from pivot to centre bounds how far the item can stretch
    // from its pivot in any direction, so its pose doesn't matter here.
    const float reach =
        (_visibleHalfSizeBeforeDrag.Magnitude() + _offsetToCenterBeforeDrag.Magnitude()) * FloatingDepthReserve;
    // The offset is added after the projection, so its share along the view direction is taken off
    // first. With a near plane of 0.3, a reach of 3 and an offset of -1 along the view, the depth
    // is 4.3, and adding the offset brings the item to 3.3, which is near plane plus reach.
    const float depth = cam.NearClipPlane() + reach - engine::Vector3::Dot(offset, cam.GetTransform().Forward());
    const engine::Vector2 point = UseFingerOffset ? screenPos : screenPos + _dragScreenOffset;
    return cam.ScreenToWorldPoint({point.x, point.y, depth}) + offset;
}

// Looks for a place under the item with one ray after another and takes the first snap found;
// without one the item floats at the finger. _currentSnap is not cleared in that case, so letting
// go over nothing sends the item to the last snap it had.
void Stuff::DragUpdate(const engine::Vector2& screenPos, const engine::Vector3& fingerOffset, const engine::Camera& cam,
                       [[maybe_unused]] RoomButton* button) {
    if (engine::Vector2::Distance(_lastProcessedScreenPos, screenPos) < MinDragStepPixels) {
        return;
    }
    _lastProcessedScreenPos = screenPos;
    const engine::Vector3 finger = FingerPoint(screenPos, fingerOffset, cam);
    // A drag respects what the player sees: a ContainerStuff, for one, refuses slots marked as not
    // visible when RespectVisibility is set.
    _searchSnapSettings.RespectVisibility = true;
    _searchSnapSettings.RespectLockDoors = true;
    // The pose of the last snap decides which set of ray offsets fits the item, since an upright
    // item reaches its shelf at other heights than a lying one.
    const bool vertical = _currentSnap && _currentSnap->rotation && _currentSnap->rotation->IsVertical();
    const std::vector<float>& offsets =
        vertical ? SearchShelfRaycastOffsetsVerticalView : SearchShelfRaycastOffsetsHorizontalView;
    // The ray index also addresses the debug arrays in ShelfUnderRay, so this cap limits that
    // index too.
    const std::size_t rays = std::min(offsets.size(), MaxShelfRays);
    const engine::Vector3 centre = finger - _offsetToCenterBeforeDrag;
    for (std::size_t i = 0; i < rays; ++i) {
        // Offsets count in half heights, downwards from the centre. With a half height of 0.5,
        // offset 0 aims at the centre and offset 1 at a point 0.5 below it, the lower edge of the
        // item.
        const engine::Vector3 rayPoint = centre - engine::Vector3::Up() * (_visibleHalfSizeBeforeDrag.y * offsets[i]);
        engine::Vector3 hitPoint;
        IShelf* shelf = ShelfUnderRay(rayPoint, i, cam, hitPoint);
        std::shared_ptr<SnapResult> snap =
            shelf != nullptr ? shelf->LookForSnap(hitPoint, *this, _searchSnapSettings) : nullptr;
        if (!snap) {
            continue;
        }
        // Has to be asked before _currentSnap is replaced below, because an empty one is the sign
        // that the item had no place yet.
        if (!_currentSnap) {
            SnappedForTheFirstTime();
        }
        // Read before the state changes. An item already shown on a place glides to the next
        // cells, while one coming from the finger is put there at once.
        const bool wasShownSnapped = CurrentViewState() == ViewState::Normal;
        _currentSnap = std::move(snap);
        PlaceAtSnap(*_currentSnap, wasShownSnapped);
        SetCurrentViewState(ViewState::Normal);
        return;
    }
    // A tween still running towards the last snap would pull the item away from the finger.
    KillSnapTweens();
    GetTransform().SetPosition(finger);
    SetCurrentViewState(ViewState::NoSnap);
}

// Returns the first place along the ray that accepts this item, or null. Colliders that must be
// looked through are disabled for the next cast and restored before returning, so every way out of
// the loop has to pass the restoring code below.
IShelf* Stuff::ShelfUnderRay(const engine::Vector3& rayPoint, std::size_t rayIndex, const engine::Camera& cam,
                             engine::Vector3& hitPoint) {
    const engine::Ray ray = cam.ScreenPointToRay(cam.WorldToScreenPoint(rayPoint));
    IShelf* place = nullptr;
    _disabledColliders.clear();
    // Each pass either ends the loop or disables the collider it hit, which the next cast then no
    // longer finds, so the loop comes to an end.
    while (true) {
        const auto hit =
            engine::Physics::Raycast(ray, engine::Physics::Unlimited, PhysicsHelper::StuffLookForShelfMask(),
                                     engine::QueryTriggerInteraction::Collide);
        if (!hit) {
            break;
        }
        _reusableHit = *hit;
        _debugDrawRays[rayIndex] = ray;
        _debugDrawHits[rayIndex] = hit->point;
        hitPoint = hit->point;
        engine::Collider& collider = *hit->collider;
        engine::SceneObject& object = collider.GetSceneObject();
        _shelvesBuffer.clear();
        object.GetComponents<IShelf>(_shelvesBuffer);
        // One object can carry several places; the first that accepts the item wins, in the order
        // GetComponents gives them.
        const auto accepting = std::find_if(_shelvesBuffer.begin(), _shelvesBuffer.end(),
                                            [this](IShelf* shelf) { return shelf->CanReceiveStuff(*this); });
        if (accepting != _shelvesBuffer.end()) {
            place = *accepting;
            break;
        }
        // Anything that is neither an item view nor a place blocks the ray, so a shelf behind a
        // wall is not offered.
        if (object.GetComponent<StuffView>() == nullptr && _shelvesBuffer.empty()) {
            break;
        }
        // Look through other items and through places that refuse this one.
        collider.SetEnabled(false);
        _disabledColliders.emplace_back(collider);
    }
    // The list holds references and not bare pointers, so a collider that has gone in the meantime
    // is skipped.
    for (const engine::Ref<engine::Collider>& collider : _disabledColliders) {
        if (engine::Collider* alive = collider.Get()) {
            alive->SetEnabled(true);
        }
    }
    _disabledColliders.clear();
    return place;
}

// Placing -------------------------------------------------------------------------------------------------------

void Stuff::PlaceAtSnap(const SnapResult& snap, bool animate) {
    // The view must be chosen before the offset to the centre is read from _currentView below. A
    // snap without a rotation shows the default view.
    SetVisibleView(!(snap.rotation && snap.rotation->IsVertical()));
    engine::Transform& transform = GetTransform();
    const engine::Quaternion rotation = engine::Quaternion::Euler(snap.snapRotation);
    // The offset to the visual centre turns with the item, so it is measured in the pose the item is going to take;
    // measured before the turn, the item would end beside its cells.
    const engine::Quaternion before = transform.Rotation();
    transform.SetRotation(rotation);
    const engine::Vector3 target =
        snap.snapPosition + (_currentView ? _currentView->OffsetToCenter() : engine::Vector3{});
    if (!animate) {
        KillSnapTweens();
        transform.SetPosition(target);
        return;
    }
    // The turn above served just for measuring. The old pose comes back so that the rotation tween
    // starts from what the player sees.
    transform.SetRotation(before);
    // A running tween is given a new goal instead of a rival; two tweens on one transform would
    // fight over its position.
    if (_moveStuffTweener.IsActive()) {
        _moveStuffTweener.ChangeEndValue(target, true);
    } else {
        _moveStuffTweener = engine::TransformTweens::Move(transform, target, SnapTweenDuration);
    }
    if (_rotateStuffTweener.IsActive()) {
        _rotateStuffTweener.ChangeEndValue(rotation, true);
    } else {
        _rotateStuffTweener = engine::TransformTweens::Rotate(transform, rotation, SnapTweenDuration);
    }
}

void Stuff::KillSnapTweens() {
    _moveStuffTweener.Kill();
    _rotateStuffTweener.Kill();
}

void Stuff::SetCurrentViewState(ViewState state) {
    UpdateViewIfNeeded(state);
}

// Reaches all views below this object. StopDrag parents an item under its place, so the contents
// of a carried container are switched together with it.
void Stuff::EnableViewColliders(bool value) {
    _viewsBuffer.clear();
    GetSceneObject().GetComponentsInChildren<StuffView>(_viewsBuffer, true);
    for (StuffView* view : _viewsBuffer) {
        view->EnableCollider(value);
    }
}

// Dropping ------------------------------------------------------------------------------------------------------

namespace {

/// The object a snap puts the item under; null when the place is gone or lies inside the item itself.
engine::SceneObject* DropParent(const SnapResult& snap, const engine::SceneObject& item) {
    const IShelf* shelf = snap.shelf.Get();
    if (shelf == nullptr) {
        return nullptr;
    }
    engine::SceneObject& object = shelf->GetTransform().GetSceneObject();
    // Putting the item under its own descendant would close a loop in the hierarchy, and a place
    // being destroyed would take the item with it.
    if (object.IsChildOf(item) || object.IsDestroying()) {
        engine::Log::Error("'{}' can't be put on a place inside itself", item.Path());
        return nullptr;
    }
    return &object;
}

} // namespace

// The common end of finger drags and of placements by code, which arrive through ApplySnap without
// a camera and without a bounce. It settles pose, cells and parent first and raises the events
// last, so listeners see the finished state.
void Stuff::StopDrag([[maybe_unused]] const engine::Camera* cam, [[maybe_unused]] RoomButton* roomButton,
                     bool bounceAnimation) {
    engine::Transform& transform = GetTransform();
    // The pick-up bounce may still be under way, so the scale is reset before the new parent fixes
    // the local scale.
    if (bounceAnimation) {
        transform.SetLocalScale(_defaultScale);
    }
    engine::SceneObject* place = _currentSnap ? DropParent(*_currentSnap, GetSceneObject()) : nullptr;
    const bool snapped = place != nullptr;
    if (snapped) {
        IShelf& shelf = *_currentSnap->shelf;
        // The snap holds world coordinates, so the item is posed while it has no new parent yet;
        // SetParent then keeps that world pose. No animation here, as the bounds and the parenting
        // need the final pose at once.
        PlaceAtSnap(*_currentSnap, false);
        shelf.OccupyCells(*_currentSnap, this);
        GetSceneObject().SetParent(place, true);
        // The reference for FollowPlaceSinceDrop at the next pick-up. It has to be the pose of the
        // place at the same moment the item was set on it.
        _snapTimeShelfPosition = shelf.GetTransform().Position();
        _snapTimeShelfRotation = shelf.GetTransform().Rotation();
    } else {
        KillSnapTweens();
        transform.SetPosition(_positionBeforeDrag);
        engine::SceneObject* parent = _parentBeforeDrag.Get();
        // The old parent may have been moved under this item during the drag; the item then goes
        // to the top level instead of forming a loop.
        GetSceneObject().SetParent(parent != nullptr && !parent->IsChildOf(GetSceneObject()) ? parent : nullptr, true);
    }
    // Cleared before the events, so that a listener calling ApplySnap has the cells occupied above
    // released properly.
    _isDragged = false;
    _lastSnapTime = static_cast<float>(engine::Time::TimeSinceStart());
    // The lookup climbs the parents, so it must follow the reparenting above.
    _room = GetSceneObject().GetComponentInParent<Room>(true);
    EnableViewColliders(true);
    SetCurrentViewState(ViewState::Normal);
    if (snapped) {
        // Extensions hear of a first placement before Snapped is raised, and just when the pick-up
        // found the item without a snap.
        if (_wasNotSnappedBeforeDrag) {
            for (const ExtensionEntry& entry : _extensions) {
                if (AbstractStuffExtension* extension = entry.extension.Get()) {
                    extension->SnappedForTheFirstTime();
                }
            }
        }
        Snapped.Raise(*this, bounceAnimation);
        ShouldSave.Raise(*this);
    } else {
        FailedToSnap.Raise(*this);
    }
    if (bounceAnimation) {
        // The scale is taken from the transform because it is now relative to the new parent:
        // under a parent scaled by 2, an item of world scale 1 has a local scale of 0.5.
        BounceAnimationTo(transform.LocalScale());
    }
}

bool Stuff::CanBeDraggedNow() const {
    if (!Enabled() || DisableDrag) {
        return false;
    }
    // Doors matter just for an item that sits on a place within a running level.
    // AlwaysCanBeDragged overrides the doors, but not DisableDrag above.
    if (AlwaysCanBeDragged || !_currentSnap || Level::Current() == nullptr) {
        return true;
    }
    const IShelf* shelf = _currentSnap->shelf.Get();
    return shelf == nullptr || !shelf->LockedByDoors();
}

// Placements by code --------------------------------------------------------------------------------------------

void Stuff::ApplySnap(std::shared_ptr<SnapResult> snap) {
    // A placed item that code moves elsewhere gives its old cells back first; a drag already did.
    if (_currentSnap && _currentSnap != snap && !_isDragged) {
        if (IShelf* shelf = _currentSnap->shelf.Get()) {
            shelf->FreeCells(*_currentSnap, this);
        }
    }
    // Passing the snap the item already has skips the release above, and StopDrag then occupies
    // the same cells again.
    _currentSnap = std::move(snap);
    StopDrag(nullptr, nullptr, false);
}

void Stuff::SnapToResult(const std::shared_ptr<SnapResult>& snap) {
    if (snap) {
        ApplySnap(snap);
    }
}

// Standing items search from the middle of their underside, wall items from their centre. A centre
// at height 1 with a half height of 0.4 gives a floor search point at height 0.6.
engine::Vector3 Stuff::BottomOrCentreSearchPoint() const {
    const engine::Bounds bounds = GetVisibleBounds();
    if (ForWall) {
        return bounds.Center();
    }
    return bounds.Center() - engine::Vector3::Up() * bounds.Extents().y;
}

// Picks the accepting place whose collider surface is nearest to the search point, or null if none
// lies within the radius. Just the first count entries of the shared buffer belong to this query.
IShelf* Stuff::FindClosestShelf(float radius) {
    const engine::Vector3 point = BottomOrCentreSearchPoint();
    auto& buffer = PhysicsHelper::RequestColliders();
    const std::size_t count = engine::Physics::OverlapSphere(
        point, radius, buffer, PhysicsHelper::LookForStuffAnySnap(), engine::QueryTriggerInteraction::Collide);
    IShelf* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < count; ++i) {
        IShelf* shelf = buffer[i]->GetSceneObject().GetComponent<IShelf>();
        if (shelf == nullptr || !shelf->CanReceiveStuff(*this)) {
            continue;
        }
        // Measured to the nearest point of the collider, not to its origin: a long shelf touching
        // the item beats a small one nearby even if its middle is farther off. On a tie the
        // earlier hit stays.
        const float distance = engine::Vector3::Distance(buffer[i]->ClosestPoint(point), point);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = shelf;
        }
    }
    return best;
}

// Asks without moving the item; a null or refusing shelf gives null. The acceptance check is
// repeated here because the shelf may come from any caller.
std::shared_ptr<SnapResult> Stuff::TryGetSnap(IShelf* shelf, SnapSettings& settings) {
    if (shelf == nullptr || !shelf->CanReceiveStuff(*this)) {
        return nullptr;
    }
    return shelf->LookForSnap(GetTransform().Position(), *this, settings);
}

std::shared_ptr<SnapResult> Stuff::GetClosestPossibleSnap(SnapSettings& settings) {
    return TryGetSnap(FindClosestShelf(ClosestShelfRadius), settings);
}

// Finds and applies in one go. With no snap in reach, SnapToResult does nothing and the item keeps
// its present place.
void Stuff::SnapToClosestPossibleShelf() {
    SnapToResult(TryGetSnap(FindClosestShelf(ClosestShelfRadius), *SnapSettings::LookForPredefinedSnap()));
}

// Searches the grids around the item with its visible size as it stands now, instead of choosing
// one shelf first as FindClosestShelf does.
std::shared_ptr<SnapResult> Stuff::FindClosestPossibleSnapWithCurrentRotation() {
    const engine::Bounds bounds = GetVisibleBounds();
    const SnapSettings& settings = *SnapSettings::LookForPredefinedSnap();
    const engine::Vector3 centre = bounds.Center();
    const engine::Vector3 extents = bounds.Extents();
    if (!ForWall) {
        const engine::Vector3 bottom = centre - engine::Vector3::Up() * extents.y;
        return GridShelf::LookForClosestValidSnapInRadius(GetSceneObject(), bottom, bounds.Size(),
                                                          KeepRotationSearchRadius, ShelfOrientation::Floor, settings);
    }
    const engine::Vector3 size = bounds.Size();
    // The axes are reordered for a wall grid: a size of (2, 1, 0.3) is passed on as (1, 0.3, 2).
    const engine::Vector3 wallSize(size.y, size.z, size.x);
    // The face along the forward axis is tried first, the one along the right axis just if that
    // gave nothing, so the order decides when both would fit.
    for (const engine::Vector3& point :
         {centre + engine::Vector3::Forward() * extents.z, centre + engine::Vector3::Right() * extents.x}) {
        if (auto snap = GridShelf::LookForClosestValidSnapInRadius(
                GetSceneObject(), point, wallSize, KeepRotationSearchRadius, ShelfOrientation::Wall, settings)) {
            return snap;
        }
    }
    return nullptr;
}

bool Stuff::SnapToClosestPossibleShelfAndKeepRotation(bool keepPosition) {
    std::shared_ptr<SnapResult> snap = FindClosestPossibleSnapWithCurrentRotation();
    if (!snap) {
        // Failure also ends the old placement: the cells are given back, unless a drag already did
        // so, and the snap is dropped. The item stays where it stands and no event is raised.
        if (_currentSnap && !_isDragged) {
            if (IShelf* shelf = _currentSnap->shelf.Get()) {
                shelf->FreeCells(*_currentSnap, this);
            }
        }
        _currentSnap.reset();
        return false;
    }
    if (keepPosition) {
        // PlaceAtSnap adds the centre offset back, so the item remains where it is as long as the
        // snap's pose has the same offset. The cells are still those the search found.
        snap->snapPosition = GetTransform().Position() - GetCenterOffset();
    }
    ApplySnap(std::move(snap));
    return true;
}

// Rebuilds a snap from stored data and applies it. Validity comes first because the shelf is
// dereferenced right after; a rotation index past the item's own rotations, such as 2 with two of
// them, leaves the item untouched.
void Stuff::ApplyPredefinedSnap(const PredefinedStuffSnap* predefined) {
    if (predefined == nullptr || !predefined->IsValid()) {
        return;
    }
    IShelf* shelf = predefined->shelf->GetComponent<IShelf>();
    const int index = predefined->rotationIndex;
    if (shelf == nullptr || index >= static_cast<int>(_possibleRotations.size())) {
        return;
    }
    auto snap = std::make_shared<SnapResult>();
    snap->shelf = engine::Ref<IShelf>(shelf);
    snap->rotation = _possibleRotations[static_cast<std::size_t>(index)];
    snap->snapRotation = predefined->snapRotation;
    // Stored positions include the centre offset, while a SnapResult holds the position without
    // it, since PlaceAtSnap adds it.
    snap->snapPosition = predefined->snapPosition - predefined->centerOffset;
    snap->cellsArea = predefined->snapArea;
    ApplySnap(std::move(snap));
}

bool Stuff::Debug_TrySnapToAnyValidPlace() {
    StuffTargetPlaces* places = _targetPlaces.Get();
    std::shared_ptr<SnapResult> snap = places != nullptr ? places->FindValidSnap(*this, nullptr, true, false) : nullptr;
    if (!snap) {
        return false;
    }
    ApplySnap(std::move(snap));
    return true;
}

// Plays a whole drag without a finger: pick up, ask the box for a snap, drop. The camera is
// checked before anything is touched because StartDrag needs one.
bool Stuff::Debug_TryPackToTheBox(IShelf& box) {
    Level* level = Level::Current();
    const RoomCamera* roomCamera = level != nullptr ? level->GetRoomCamera() : nullptr;
    const engine::Camera* cam = roomCamera != nullptr ? roomCamera->RealCamera() : nullptr;
    if (cam == nullptr) {
        return false;
    }
    const std::shared_ptr<SnapResult> before = _currentSnap;
    // The pick-up frees the old cells and marks the item as dragged, so ApplySnap below won't free
    // them a second time.
    StartDrag(engine::Vector2::Zero(), engine::Vector3::Zero(), *cam);
    if (auto snap = box.LookForSnap(engine::Vector3::Zero(), *this, *SnapSettings::LookForHint())) {
        ApplySnap(std::move(snap));
        return true;
    }
    // StartDrag released the cells, so a refusal has to end in StopDrag as well: it occupies them
    // again and restores parent and colliders.
    _currentSnap = before;
    StopDrag(nullptr, nullptr, false);
    return false;
}

// Works through the colliders of all views below this object and leaves DisableDrag, which
// CanBeDraggedNow reads, as it was. EnableStuffDrag is the counterpart.
void Stuff::DisableStuffDrag() {
    _viewsBuffer.clear();
    GetSceneObject().GetComponentsInChildren<StuffView>(_viewsBuffer, true);
    for (StuffView* view : _viewsBuffer) {
        view->MarkColliderAsTrigger();
    }
}

void Stuff::EnableStuffDrag() {
    _viewsBuffer.clear();
    GetSceneObject().GetComponentsInChildren<StuffView>(_viewsBuffer, true);
    for (StuffView* view : _viewsBuffer) {
        view->MarkColliderAsNotTrigger();
    }
}

} // namespace stowly
