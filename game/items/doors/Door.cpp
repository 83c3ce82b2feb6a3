/*
 * Keeps a door's pose in index-based arrays, with entry 0 closed and entry 1 open, and moves the
 * transform between them. InitStates builds the arrays from the authored poses and has to run
 * before a click or a load, both of which use their size. A click advances the state index and
 * MoveToCurrentState starts three tweens towards it. While an opening runs, the position tween
 * calls IsBlocked on its updates, and a hit sends the door back. Animated and immediate moves both
 * end in OnStateReached, which raises ShouldSave.
 */
#include "game/items/doors/Door.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Pose.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/feedbacks/Feedback.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/items/Stuff.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/placement/PhysicsHelper.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/GridShelf.h"
#include "game/records/level/LevelData.h"

namespace stowly {
namespace {

constexpr int StatesCount = 2;

// Grows only and never shortens, so authored entries beyond index 1 survive InitStates.
template <class T>
void GrowTo(std::vector<T>& values, std::size_t size) {
    if (values.size() < size) {
        values.resize(size);
    }
}

float Distance(const engine::Vector3& a, const engine::Vector3& b) {
    return (a - b).Magnitude();
}

/// Euler angles compared by the rotation they stand for, so 359 and 0 lie one degree apart.
float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Quaternion::Angle(engine::Quaternion::Euler(a), engine::Quaternion::Euler(b));
}

} // namespace

void Door::Describe(engine::TypeBuilder<Door>& type) {
    type.Field("positions", &Door::positions);
    type.Field("rotations", &Door::rotations);
    type.Field("scale", &Door::scale);
    type.Field("times", &Door::times);
    type.Field("easings", &Door::easings);
    type.Field("_currentState", &Door::_currentState);
    type.Field("closePosition", &Door::closePosition);
    type.Field("closeRotation", &Door::closeRotation);
    type.Field("closeScale", &Door::closeScale);
    type.Field("openPosition", &Door::openPosition);
    type.Field("openRotation", &Door::openRotation);
    type.Field("openScale", &Door::openScale);
    type.Field("openTime", &Door::openTime);
    type.Field("closeTime", &Door::closeTime);
    type.Field("openEasing", &Door::openEasing);
    type.Field("closeEasing", &Door::closeEasing);
    type.Field("lockDoors", &Door::lockDoors);
    type.Field("_autoAddLockDoors", &Door::_autoAddLockDoors);
    type.Field("_checkPenetration", &Door::_checkPenetration);
    type.Field("CanBeBlockedByOtherDynamicObject", &Door::CanBeBlockedByOtherDynamicObject);
    type.Field("CanBeBlockedByStuffAndBox", &Door::CanBeBlockedByStuffAndBox);
}

void Door::HandleCreated() {
    GetSceneObject().SetLayer(engine::Layers::NameToLayer(GameLayers::DynamicObjects));
    // The state arrays are filled here, so that a later click or load finds them with at least two
    // entries.
    InitStates();
    if (_autoAddLockDoors) {
        std::vector<GridShelf*> shelves;
        GetSceneObject().GetComponentsInChildren<GridShelf>(shelves, false);
        // Each shelf found below the door learns that this door closes it off, without the scene
        // having to list the pair.
        for (GridShelf* shelf : shelves) {
            shelf->AddLockDoor(*this);
        }
    }
}

void Door::InitStates() {
    GrowTo(positions, StatesCount);
    GrowTo(rotations, StatesCount);
    GrowTo(scale, StatesCount);
    GrowTo(times, StatesCount);
    GrowTo(easings, StatesCount);
    // The authored close and open fields win over whatever the first two array entries held, so a
    // change to an entry 0 or 1 is lost on the next call.
    positions[0] = closePosition;
    rotations[0] = closeRotation;
    scale[0] = closeScale;
    times[0] = closeTime;
    easings[0] = closeEasing;
    positions[1] = openPosition;
    rotations[1] = openRotation;
    scale[1] = openScale;
    times[1] = openTime;
    easings[1] = openEasing;
    // A pose that matches neither state, such as a door left half open in the scene, reads as
    // open.
    _currentState = IsInState(0) ? 0 : 1;
    // A part that only slides keeps its orientation, so the overlap of boxes is enough and the
    // exact penetration test is dropped. Rotations 0 and 90 degrees keep the test; 0 and 0.5
    // degrees switch it off. Nothing here switches it on again.
    if (AngleBetween(rotations[0], rotations[1]) < SlidingRotationTolerance) {
        _checkPenetration = false;
    }
}

bool Door::IsInState(int stateIdx) const {
    if (stateIdx < 0 || static_cast<std::size_t>(stateIdx) >= positions.size() ||
        static_cast<std::size_t>(stateIdx) >= rotations.size() || static_cast<std::size_t>(stateIdx) >= scale.size()) {
        return false;
    }
    const engine::Transform& transform = GetTransform();
    const auto i = static_cast<std::size_t>(stateIdx);
    // One tolerance of 0.1 serves units of distance, degrees and scale alike: a hinge 0.05 degrees
    // off still matches, one 0.5 degrees off does not.
    return Distance(transform.LocalPosition(), positions[i]) <= StateTolerance &&
           AngleBetween(transform.LocalEulerAngles(), rotations[i]) <= StateTolerance &&
           Distance(transform.LocalScale(), scale[i]) <= StateTolerance;
}

bool Door::IsMovingRightNow() const {
    return _tweenMove.IsActive() || _tweenRot.IsActive() || _tweenScale.IsActive();
}

void Door::OnClick(const engine::Vector2&) {
    if (IsMovingRightNow()) {
        return;
    }
    // An empty reference in the list counts as no lock.
    if (std::any_of(lockDoors.begin(), lockDoors.end(),
                    [](const engine::Ref<Door>& door) { return door && door->IsOpen(); })) {
        return;
    }
    // With two states this toggles 0 to 1 and 1 to 0. The index changes before the animation
    // starts, so IsOpen and a save made during the move already report the target.
    _currentState = (_currentState + 1) % static_cast<int>(positions.size());
    MoveToCurrentState(true, true);
    if (const std::shared_ptr<FeedbacksLibrary> library = FeedbacksLibrary::Instance()) {
        library->BoxClick().Play();
    }
}

void Door::KillTweens() {
    _tweenMove.Kill();
    _tweenRot.Kill();
    _tweenScale.Kill();
}

// The entry for the target state supplies the timing, so an opening uses openTime and a closing
// closeTime. The clamp needs at least one position, and the other arrays are read with the same
// index.
void Door::MoveToCurrentState(bool withAnimation, bool checkCollisions) {
    const auto state = static_cast<std::size_t>(std::clamp(_currentState, 0, static_cast<int>(positions.size()) - 1));
    engine::Transform& transform = GetTransform();
    if (!withAnimation) {
        KillTweens();
        transform.SetLocalPosition(positions[state]);
        transform.SetLocalEulerAngles(rotations[state]);
        transform.SetLocalScale(scale[state]);
        OnStateReached();
        return;
    }
    // The old tweens go first; otherwise they would pull the transform towards the former state
    // along with the new ones.
    KillTweens();
    const float duration = times[state];
    const engine::Ease ease = easings[state];
    _tweenMove = engine::TransformTweens::LocalMove(transform, positions[state], duration).SetEase(ease);
    _tweenRot = engine::TransformTweens::LocalRotate(transform, engine::Quaternion::Euler(rotations[state]), duration)
                    .SetEase(ease);
    _tweenScale = engine::TransformTweens::Scale(transform, scale[state], duration).SetEase(ease);

    const bool canBeBlocked = CanBeBlockedByOtherDynamicObject || CanBeBlockedByStuffAndBox;
    // Only a move to a state above 0 is watched, so closing is never interrupted, even though
    // OnClick asks for the check both ways.
    if (state > 0 && checkCollisions && canBeBlocked) {
        const int mask =
            static_cast<int>(CanBeBlockedByOtherDynamicObject ? PhysicsHelper::Doors_CollisionsWithDoorsMask()
                                                              : PhysicsHelper::Doors_CollisionsWithoutDoorsMask());
        // Whatever touches the door as the move begins, such as its frame, is remembered and later
        // ignored. Without this list a door resting against its cabinet would turn back on its
        // first update.
        std::array<engine::Collider*, OverlapsBufferSize> before{};
        _overlapsBeforeMoveCount = RecordOverlaps(before, mask);
        for (std::size_t i = 0; i < OverlapsBufferSize; ++i) {
            // Slots past the count are cleared, so that colliders from an earlier opening are not
            // kept.
            _overlapsBeforeMove[i] = i < static_cast<std::size_t>(_overlapsBeforeMoveCount) ? before[i] : nullptr;
        }
        _tweenMove.OnUpdate([this, mask] { OnPositionTweenUpdate(mask); });
    }
    // The three tweens share one duration, so completion of the position tween stands for all of
    // them.
    _tweenMove.OnComplete([this] { OnStateReached(); });
}

void Door::OnPositionTweenUpdate(int mask) {
    if (!IsBlocked(mask)) {
        return;
    }
    // A blocked opening steps from 1 back to 0. The return runs without the collision check, so it
    // sets no update callback and the door cannot bounce between the two states.
    _currentState = _currentState == 0 ? static_cast<int>(positions.size()) - 1 : _currentState - 1;
    MoveToCurrentState(true, false);
}

// Dropping the tween handles makes IsMovingRightNow false, which lets clicks through again.
// Immediate moves come here too, so Open, Close and a load also raise ShouldSave.
void Door::OnStateReached() {
    _tweenMove = {};
    _tweenRot = {};
    _tweenScale = {};
    ShouldSave.Raise(*this);
}

int Door::RecordOverlaps(std::array<engine::Collider*, OverlapsBufferSize>& buffer, int mask) const {
    const engine::Collider* own = Collider();
    if (own == nullptr) {
        return 0;
    }
    // The bounds are aligned to the world axes, hence the identity rotation. For a door halfway
    // through its swing this box is larger than the door itself, so a hit is only a candidate
    // until IsBlocked has measured it.
    const engine::Bounds bounds = own->GetBounds();
    const std::size_t count =
        engine::Physics::OverlapBox(bounds.Center(), bounds.Extents(), engine::Quaternion::Identity(), buffer,
                                    static_cast<std::uint32_t>(mask), engine::QueryTriggerInteraction::Ignore);
    return static_cast<int>(count);
}

// Filters the candidates in order: the door itself, what it touched at the start, shallow
// contacts, and then items that do not count. The first one left over blocks the move.
bool Door::IsBlocked(int mask) {
    engine::Collider* own = Collider();
    if (own == nullptr) {
        return false;
    }
    const int count = RecordOverlaps(_overlaps, mask);
    const auto before = _overlapsBeforeMove.begin();
    const auto beforeEnd = before + _overlapsBeforeMoveCount;
    for (int i = 0; i < count; ++i) {
        engine::Collider* other = _overlaps[static_cast<std::size_t>(i)];
        if (other == own || std::any_of(before, beforeEnd,
                                        [other](const engine::Ref<engine::Collider>& c) { return c.Get() == other; })) {
            continue;
        }
        // Stands in for a measured depth when the penetration test is off. Being above
        // BlockingDepth, it lets any new overlap of a sliding part go on to the item test.
        float depth = 1;
        if (_checkPenetration) {
            const engine::Transform& a = own->GetTransform();
            const engine::Transform& b = other->GetTransform();
            const auto penetration = engine::Physics::ComputePenetration(*own, {a.Position(), a.Rotation()}, *other,
                                                                         {b.Position(), b.Rotation()});
            if (!penetration) {
                continue;
            }
            depth = penetration->distance;
        }
        // A measured depth of 0.06 is a graze and passes; 0.3 goes on to the checks below.
        if (std::abs(depth) <= BlockingDepth) {
            continue;
        }
        const Stuff* stuff = Stuff::TryGetStuffFromTransform(&other->GetTransform());
        // Colliders that belong to no item, for instance another door admitted by the mask, block
        // at once.
        if (stuff == nullptr) {
            return true;
        }
        // The search starts at the item's parent. An item placed inside this or another door rides
        // along with it and must not stop it.
        const bool insideDoor = stuff->GetSceneObject().Parent() != nullptr &&
                                stuff->GetSceneObject().Parent()->GetComponentInParent<Door>(true) != nullptr;
        // An item blocks only when it is snapped, lies outside every door and can be dragged now.
        if (stuff->IsSnapped() && !insideDoor && stuff->CanBeDraggedNow()) {
            return true;
        }
    }
    return false;
}

// Moves the real transform to the open pose to read the collider's bounds there, then puts it back
// before returning. The box tested encloses the present and the open pose together, so an already
// open door is tested with its open box alone.
bool Door::WillOverlapInOpenState(const engine::Bounds& bb) {
    const engine::Collider* own = Collider();
    if (own == nullptr || positions.size() < StatesCount) {
        return false;
    }
    engine::Transform& transform = GetTransform();
    engine::Bounds swept = own->GetBounds();
    const engine::Vector3 position = transform.LocalPosition();
    const engine::Quaternion rotation = transform.LocalRotation();
    transform.SetLocalPositionAndRotation(positions[1], engine::Quaternion::Euler(rotations[1]));
    swept.Encapsulate(own->GetBounds());
    transform.SetLocalPositionAndRotation(position, rotation);
    // The plain intersection test comes first and spares the volume calculation for distant
    // pieces. A shared volume of 1 by 1 by 0.4 gives 0.4 and is allowed; 1 by 1 by 0.5 reaches the
    // threshold.
    return swept.Intersects(bb) && Utils::GetBoundsIntersectionVolume(swept, bb) >= OverlapVolumeThreshold;
}

void Door::Open() {
    InitStates();
    // Has to follow InitStates, which sets the index from the current pose and would overwrite
    // this one.
    _currentState = 1;
    MoveToCurrentState(false, false);
}

void Door::Close() {
    InitStates();
    _currentState = 0;
    MoveToCurrentState(false, false);
}

void Door::SaveOpenState() {
    const engine::Transform& transform = GetTransform();
    openPosition = transform.LocalPosition();
    openRotation = transform.LocalEulerAngles();
    openScale = transform.LocalScale();
}

void Door::SaveCloseState() {
    const engine::Transform& transform = GetTransform();
    closePosition = transform.LocalPosition();
    closeRotation = transform.LocalEulerAngles();
    closeScale = transform.LocalScale();
}

// Looked up on first use and then kept. While the object has no collider the lookup is repeated on
// each call.
engine::Collider* Door::Collider() const {
    if (!_doNotUseCollider) {
        _doNotUseCollider = GetSceneObject().GetComponent<engine::Collider>();
    }
    return _doNotUseCollider.Get();
}

void Door::DisableTaps() {
    if (engine::Collider* collider = Collider()) {
        collider->SetEnabled(false);
    }
}

void Door::EnableTaps() {
    if (engine::Collider* collider = Collider()) {
        collider->SetEnabled(true);
    }
}

std::string Door::GetNameForEditor() const {
    const engine::SceneObject* parent = GetSceneObject().Parent();
    return (parent != nullptr ? parent->Name() : std::string()) + ": " + GetSceneObject().Name();
}

// The path is the key under which the save and load methods below file the door, so it has to be
// set before either runs, and renaming or moving the object detaches it from older records.
void Door::InitID() {
    _id = Utils::GetObjectPath(GetSceneObject());
}

void Door::SaveToSaveData(LevelData& data) {
    DoorData record;
    record.state = _currentState;
    data.Doors[_id] = record;
}

void Door::LoadFromSaveData(LevelData& data, const LevelObjectsIndex&) {
    const auto found = data.Doors.find(_id);
    if (found == data.Doors.end()) {
        return;
    }
    // With two states a saved 5 becomes 1 and a saved -1 becomes 0.
    _currentState = std::clamp(found->second.state, 0, static_cast<int>(positions.size()) - 1);
    MoveToCurrentState(false, false);
}

} // namespace stowly
