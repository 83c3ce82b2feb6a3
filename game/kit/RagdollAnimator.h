#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AnimatorController;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

class Ragdoll;
class RagdollBodyPart;

/// Hands a character between its animator and its ragdoll: the ragdoll falls with the animator off, and on the way
/// back the bones blend from where they lay to the animation over `BlendTime` seconds, the character turned to face
/// where the ragdoll lay. The animator needs a `HumanoidAvatar` naming the feet and head. Main thread only.
class RagdollAnimator final : public engine::Component {
public:
    static constexpr float CollisionsDelay = 0.5f; // seconds before a fallen ragdoll takes its layer back
    static constexpr float MinStartSpin = 60.0f;   // impulse torque per axis when the ragdoll falls
    static constexpr float MaxStartSpin = 180.0f;

    /// "_animator", "_ragdoll", "_blendTime", "_bodyPartTag", "_keepCharacterLookToRagdoll", "_defaultController"
    /// (a controller path).
    static void Describe(engine::TypeBuilder<RagdollAnimator>& type);

    /// The animator runs with `controller`, or stops with the default controller when null; true when one was
    /// given.
    bool InitAnimator(std::shared_ptr<const engine::AnimatorController> controller);
    void SetBlendTime(float seconds) { _blendTime = seconds; }
    float BlendTime() const { return _blendTime; }

    /// The character falls with `startedVelocity` and a random spin; nothing while the ragdoll is already down.
    void EnableRagdoll(const engine::Vector3& startedVelocity);
    /// The character takes its animated pose at once; nothing while the ragdoll is not down.
    void DisableRagdoll();
    /// Puts the ragdoll back under the object (rotation kept unless `resetRotation`) and makes it kinematic.
    void DisableRagdollInner(bool resetRotation);
    /// The bones blend from the ragdoll's pose to the animation; the animator runs again when the blend ends.
    void BlendToAnimator();
    /// A blend started by `BlendToAnimator` is still running.
    bool IsBlending() const;

    engine::Animator* Animator() const { return _animator.Get(); }
    void SetAnimator(engine::Animator* animator);
    Ragdoll* GetRagdoll() const { return _ragdoll.Get(); }
    void SetRagdoll(Ragdoll* ragdoll);
    const std::vector<engine::Ref<RagdollBodyPart>>& BodyParts() const { return _bodyParts; }

private:
    void CollectBodyParts();
    engine::Vector3 RagdollFacing() const;
    engine::Vector3 AnimatedFacing() const;
    engine::Routine BlendRoutine();
    void KeepLookToRagdoll();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<Ragdoll> _ragdoll;
    float _blendTime = 0.5f;
    std::string _bodyPartTag = "BodyPart";
    bool _keepCharacterLookToRagdoll = true;
    std::string _defaultController;
    std::vector<engine::Ref<RagdollBodyPart>> _bodyParts;
    engine::Vector3 _ragdollFacing;
    engine::RoutineHandle _blend;
};

} // namespace stowly
