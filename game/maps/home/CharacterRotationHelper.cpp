/*
 * Turns a transform's local rotation to a goal, either in one write or as a coroutine that blends
 * over several frames. The routine overloads all end in the quaternion form of
 * RotateObjectRoutine, which gets its length from TurnSeconds and its progress from game delta
 * time. Nothing is shared between turns, so two turns running on one transform overwrite each
 * other's rotation.
 */
#include "game/maps/home/CharacterRotationHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/async/Routines.h"
#include "engine/core/Time.h"
#include "engine/core/math/MathUtils.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/navigation/INavMeshCharacter.h"
#include "game/maps/home/MapPoint.h"

namespace stowly::home {

namespace {

constexpr float RadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

engine::Ref<engine::Transform> TransformOf(INavMeshCharacter& character) {
    return engine::Ref<engine::Transform>(character.CharacterObject().GetTransform());
}

} // namespace

void CharacterRotationHelper::SetCharacterRotation(INavMeshCharacter& character, const engine::Vector3& direction) {
    character.CharacterObject().GetTransform().SetLocalRotation(engine::Quaternion::LookRotation(direction));
}

void CharacterRotationHelper::SetCharacterRotation(INavMeshCharacter& character, const engine::Quaternion& rotation) {
    character.CharacterObject().GetTransform().SetLocalRotation(rotation);
}

// Gives 0 for equal rotations and for a speed of zero or less, which also keeps the division
// valid; the routine then skips its loop and sets the goal at once.
float CharacterRotationHelper::TurnSeconds(const engine::Quaternion& from, const engine::Quaternion& to, float speed) {
    const float dot = engine::Quaternion::Dot(from, to);
    if (from == to || speed <= 0.0f) {
        return 0.0f;
    }
    // A quaternion and its negative are the same rotation, so abs picks the shorter angle, and min
    // keeps a dot rounded above 1 from making acos return NaN. A dot of 0.7071 gives 2 * 45 = 90
    // degrees, or 0.3 s at speed 300.
    const float angle = 2.0f * std::acos(std::min(std::abs(dot), 1.0f)) * RadiansToDegrees;
    return angle / speed;
}

engine::Routine CharacterRotationHelper::RotateObjectRoutine(engine::Ref<engine::Transform> transform,
                                                             engine::Quaternion rotation, float speed) {
    if (!transform) {
        co_return;
    }
    // Every blend starts from this one sample, so the progress stays linear in time and a rotation
    // written by other code during the turn is lost.
    const engine::Quaternion start = transform->LocalRotation();
    const float duration = TurnSeconds(start, rotation, speed);
    float t = 0.0f;
    while (t < duration) {
        // The transform can die while the routine waits for a frame, so the reference is tested
        // again on each pass.
        if (!transform) {
            co_return;
        }
        transform->SetLocalRotation(engine::Quaternion::Lerp(start, rotation, engine::Clamp01(t / duration)));
        co_await engine::Routines::NextFrame();
        t += engine::Time::DeltaTime();
    }
    // The last blend usually stops short: with a duration of 0.3 s and frames of 0.125 s it is
    // made at 0.25 s, and this write covers the rest.
    if (transform) {
        transform->SetLocalRotation(rotation);
    }
}

engine::Routine CharacterRotationHelper::RotateObjectRoutine(engine::Ref<engine::Transform> transform,
                                                             engine::Vector3 direction, float speed) {
    return RotateObjectRoutine(transform, engine::Quaternion::LookRotation(direction), speed);
}

engine::Routine CharacterRotationHelper::RotateCharacterRoutine(INavMeshCharacter& character,
                                                                engine::Vector3 direction) {
    // This is a plain function, not a coroutine: the character is resolved before it returns, so
    // the routine never holds the character reference across frames.
    return RotateObjectRoutine(TransformOf(character), engine::Quaternion::LookRotation(direction), CharacterTurnSpeed);
}

engine::Routine CharacterRotationHelper::RotateCharacterRoutine(INavMeshCharacter& character,
                                                                engine::Quaternion rotation) {
    return RotateObjectRoutine(TransformOf(character), rotation, CharacterTurnSpeed);
}

engine::Routine CharacterRotationHelper::RotateCharacterRoutine(INavMeshCharacter& character, const MapPoint& point) {
    return RotateObjectRoutine(TransformOf(character), engine::Quaternion::LookRotation(point.Direction()),
                               CharacterTurnSpeed);
}

} // namespace stowly::home
