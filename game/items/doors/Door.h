#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/input/IClickable.h"
#include "game/level/ILevelObjectID.h"
#include "game/level/ISaveable.h"

namespace engine {
class Collider;
}

namespace stowly {

/// A moving part of the furniture (a cabinet door, a drawer, a lid) with a closed state 0 and an open state 1,
/// each a local position, rotation and scale. A tap moves it to the other state with a short animation; an opening
/// that runs into a placed item or a box goes back. Shelves behind doors are locked while all of their doors are
/// closed. The door's state is saved with the level. Main thread only.
class Door final : public engine::Component, public IClickable, public ISaveable, public ILevelObjectID {
public:
    /// Colliders a move's overlap test sees; the ones beyond are ignored.
    static constexpr std::size_t OverlapsBufferSize = 20;
    /// Poses closer than this (distance of positions, of Euler angles, of scales) count as equal.
    static constexpr float StateTolerance = 0.1f;
    /// Penetrations up to this depth do not block an opening.
    static constexpr float BlockingDepth = 0.1f;
    /// Degrees under which the two rotations count as equal: the part only slides (a drawer).
    static constexpr float SlidingRotationTolerance = 1.0f;
    /// World cubic units of overlap between an open door and a piece of furniture that make the piece invalid.
    static constexpr float OverlapVolumeThreshold = 0.5f;

    static void Describe(engine::TypeBuilder<Door>& type);

    // IClickable ------------------------------------------------------------------------------------------------

    void OnPointerDown(const engine::Vector2&) override {}
    void OnPointerUp(const engine::Vector2&) override {}
    /// Toggles the door; ignored while it moves or while one of its lock doors is open.
    void OnClick(const engine::Vector2& screenPos) override;
    bool CanBeClicked() const override { return true; }
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    const engine::Lifetime& GetLifetime() const override { return engine::Component::GetLifetime(); }

    // ISaveable, ILevelObjectID ---------------------------------------------------------------------------------

    /// Writes `{"state": current state}` under the door's id.
    void SaveToSaveData(LevelData& data) override;
    /// Doors keep their record: nothing.
    void RemoveFromSaveData(LevelData&) override {}
    bool SaveDataIsValid(const LevelData&, const LevelObjectsIndex&) override { return true; }
    /// Jumps to the saved state (clamped into range) without animation or collision test; a missing record leaves
    /// the door as the scene set it.
    void LoadFromSaveData(LevelData& data, const LevelObjectsIndex& levelObjects) override;
    const std::string& ID() const override { return _id; }
    /// The id is the door's object path.
    void InitID() override;

    // States ----------------------------------------------------------------------------------------------------

    /// Whether the door stands in its open state.
    bool IsOpen() const { return _currentState > 0; }
    /// The state the door is in or moving to: 0 closed, 1 open.
    int CurrentState() const { return _currentState; }
    /// Whether the door's local pose lies within 0.1 of state `stateIdx`; false for an index out of range.
    bool IsInState(int stateIdx) const;
    /// Fills the state arrays from the authored close and open poses and reads the current state from the pose.
    void InitStates();
    /// Goes to the current state: at once, or animated; `checkCollisions` lets an opening be blocked and return.
    /// Raises `ShouldSave` when the state is reached.
    void MoveToCurrentState(bool withAnimation, bool checkCollisions);
    /// Whether the door, swept from where it stands to its open pose, would take at least 0.5 cubic units of `bb`.
    bool WillOverlapInOpenState(const engine::Bounds& bb);
    /// Jump to state 1 or 0 without animation.
    void Open();
    void Close();
    /// Copy the current local pose into the authored open or close pose.
    void SaveOpenState();
    void SaveCloseState();
    /// Switch the door's own collider off and on, so touches pass through it.
    void DisableTaps();
    void EnableTaps();
    /// A state change is animating.
    bool IsMovingRightNow() const;
    /// "parent name: own name".
    std::string GetNameForEditor() const;
    /// The collider on the door's own object; null when it has none.
    engine::Collider* Collider() const;

    /// Doors that hold this one while any of them is open.
    const std::vector<engine::Ref<Door>>& LockDoors() const { return lockDoors; }
    void SetLockDoors(std::vector<engine::Ref<Door>> doors) { lockDoors = std::move(doors); }

    // Authored poses and timing
    engine::Vector3 closePosition;
    engine::Vector3 closeRotation; // local Euler degrees
    engine::Vector3 closeScale = engine::Vector3::One();
    engine::Vector3 openPosition;
    engine::Vector3 openRotation; // local Euler degrees
    engine::Vector3 openScale = engine::Vector3::One();
    float openTime = 0.25f;  // seconds
    float closeTime = 0.15f; // seconds
    engine::Ease openEasing = engine::Ease::OutBack;
    engine::Ease closeEasing = engine::Ease::Linear;
    bool CanBeBlockedByOtherDynamicObject = false;
    bool CanBeBlockedByStuffAndBox = true;

protected:
    void HandleCreated() override;

private:
    bool IsBlocked(int mask);
    void OnPositionTweenUpdate(int mask);
    void OnStateReached();
    void KillTweens();
    int RecordOverlaps(std::array<engine::Collider*, OverlapsBufferSize>& buffer, int mask) const;

    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> rotations;
    std::vector<engine::Vector3> scale;
    std::vector<float> times;
    std::vector<engine::Ease> easings;
    int _currentState = 0;
    std::vector<engine::Ref<Door>> lockDoors;
    mutable engine::Ref<engine::Collider> _doNotUseCollider;
    bool _autoAddLockDoors = true;
    bool _checkPenetration = true;

    engine::Tween _tweenMove;
    engine::Tween _tweenRot;
    engine::Tween _tweenScale;
    std::array<engine::Collider*, OverlapsBufferSize> _overlaps{};
    std::array<engine::Ref<engine::Collider>, OverlapsBufferSize> _overlapsBeforeMove{};
    int _overlapsBeforeMoveCount = 0;
    std::string _id;
};

} // namespace stowly
