#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Transform;
}
namespace stowly {
class INavMeshCharacter;
}

namespace stowly::home {

class MapPoint;

/// Turns characters toward a direction, at once or smoothly on game time.
class CharacterRotationHelper {
public:
    /// Degrees per second of a character's turn.
    static constexpr float CharacterTurnSpeed = 300.0f;

    CharacterRotationHelper() = delete;

    /// Local rotation = the look rotation of `direction` with world up.
    static void SetCharacterRotation(INavMeshCharacter& character, const engine::Vector3& direction);
    static void SetCharacterRotation(INavMeshCharacter& character, const engine::Quaternion& rotation);

    /// Turns the transform's local rotation to `rotation` at `speed` degrees per second (straight-line blend), then
    /// sets it exactly; ends at once when already there, and when the transform dies.
    static engine::Routine RotateObjectRoutine(engine::Ref<engine::Transform> transform, engine::Quaternion rotation,
                                               float speed);
    static engine::Routine RotateObjectRoutine(engine::Ref<engine::Transform> transform, engine::Vector3 direction,
                                               float speed);
    /// The character's turn at 300 degrees per second toward a direction, a rotation or a point's direction.
    static engine::Routine RotateCharacterRoutine(INavMeshCharacter& character, engine::Vector3 direction);
    static engine::Routine RotateCharacterRoutine(INavMeshCharacter& character, engine::Quaternion rotation);
    static engine::Routine RotateCharacterRoutine(INavMeshCharacter& character, const MapPoint& point);

    /// The duration of a turn between two rotations at `speed` degrees per second.
    static float TurnSeconds(const engine::Quaternion& from, const engine::Quaternion& to, float speed);
};

} // namespace stowly::home
