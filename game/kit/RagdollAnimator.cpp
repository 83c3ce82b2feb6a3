/*
 * Moves a character from animation to ragdoll and back. EnableRagdoll stops any blend, turns the
 * animator off and throws the bodies. The way back is either DisableRagdoll, which snaps to an
 * animated pose, or BlendToAnimator, which caches the bones' pose and starts a routine that mixes
 * it with the animation frame by frame. The cached body parts, the stored facing and the blend
 * handle are shared by these steps, so caching must come before the facing is computed and the
 * routine is started.
 */
#include "game/kit/RagdollAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidAvatar.h"
#include "engine/async/Routines.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/kit/Ragdoll.h"
#include "game/kit/RagdollBodyPart.h"
#include "toolkit/extensions/NumericExtensions.h"

namespace stowly {

namespace {

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

/// The way a body faces: from between its feet to its head, on the ground plane.
engine::Vector3 Facing(const engine::Vector3& leftFoot, const engine::Vector3& rightFoot, const engine::Vector3& head) {
    // With feet at (0, 0, 0) and (0.4, 0, 0) and the head at (0.2, 0.1, 1.6), the midpoint is
    // (0.2, 0, 0) and the result (0, 0, 1.6). The length is kept, so callers that need a unit
    // vector must normalize.
    return Flat(head - (leftFoot + rightFoot) * 0.5f);
}

} // namespace

void RagdollAnimator::Describe(engine::TypeBuilder<RagdollAnimator>& type) {
    type.Field("_animator", &RagdollAnimator::_animator);
    type.Field("_ragdoll", &RagdollAnimator::_ragdoll);
    type.Field("_blendTime", &RagdollAnimator::_blendTime);
    type.Field("_bodyPartTag", &RagdollAnimator::_bodyPartTag);
    type.Field("_keepCharacterLookToRagdoll", &RagdollAnimator::_keepCharacterLookToRagdoll);
    type.Field("_defaultController", &RagdollAnimator::_defaultController);
}

void RagdollAnimator::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}

void RagdollAnimator::SetRagdoll(Ragdoll* ragdoll) {
    _ragdoll = ragdoll;
    // The parts belong to the former ragdoll's bones; an empty list makes the next
    // CollectBodyParts search again.
    _bodyParts.clear();
}

bool RagdollAnimator::InitAnimator(std::shared_ptr<const engine::AnimatorController> controller) {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        return false;
    }
    // Noted before the move below, which leaves the pointer null.
    const bool given = controller != nullptr;
    animator->SetEnabled(given);
    if (given) {
        animator->SetController(std::move(controller));
    } else if (!_defaultController.empty()) {
        // The default controller is set while the animator stays disabled, so it is in place but
        // not running.
        animator->SetControllerPath(_defaultController);
    } else {
        animator->SetController(nullptr);
    }
    return given;
}

void RagdollAnimator::EnableRagdoll(const engine::Vector3& startedVelocity) {
    Ragdoll* ragdoll = _ragdoll.Get();
    if (ragdoll == nullptr || ragdoll->IsActive()) {
        return;
    }
    // A blend left running would go on writing bone poses and would enable the animator when it
    // ended.
    engine::Routines::Stop(_blend);
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetEnabled(false);
    }
    // The bodies become simulated first, so that the velocity and the spin act on bodies that
    // physics moves.
    ragdoll->SetActive(true, CollisionsDelay);
    ragdoll->SetVelocity(startedVelocity);
    const engine::Vector3 spin(engine::Random::Range(MinStartSpin, MaxStartSpin),
                               engine::Random::Range(MinStartSpin, MaxStartSpin),
                               engine::Random::Range(MinStartSpin, MaxStartSpin));
    ragdoll->AddTorque(spin, engine::ForceMode::Impulse);
}

void RagdollAnimator::DisableRagdollInner(bool resetRotation) {
    Ragdoll* ragdoll = _ragdoll.Get();
    if (ragdoll == nullptr) {
        return;
    }
    engine::Transform& transform = ragdoll->GetTransform();
    // Moving the ragdoll's object carries its child bones along, so poses cached after this call
    // are those at the new place.
    transform.SetLocalPosition(engine::Vector3());
    if (resetRotation) {
        transform.SetLocalRotation(engine::Quaternion::Identity());
    }
    ragdoll->SetActive(false, 0.0f);
    ragdoll->SetVelocity(engine::Vector3());
}

void RagdollAnimator::DisableRagdoll() {
    Ragdoll* ragdoll = _ragdoll.Get();
    if (ragdoll == nullptr || !ragdoll->IsActive()) {
        return;
    }
    DisableRagdollInner(true);
    // One update by hand writes the animated pose to the bones; the animator is then left off, so
    // the caller decides when it runs again.
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetEnabled(true);
        animator->Update(engine::Time::DeltaTime());
        animator->SetEnabled(false);
    }
}

void RagdollAnimator::CollectBodyParts() {
    // The hierarchy is searched only while the list is empty; later calls just refresh the poses
    // of the parts that still live.
    if (!_bodyParts.empty()) {
        for (const auto& part : _bodyParts) {
            if (RagdollBodyPart* live = part.Get()) {
                live->Cache();
            }
        }
        return;
    }
    const Ragdoll* ragdoll = _ragdoll.Get();
    const engine::Rigidbody* hips = ragdoll != nullptr ? ragdoll->Hips() : nullptr;
    if (hips == nullptr) {
        return;
    }
    std::vector<engine::SceneObject*> bones{&hips->GetSceneObject()};
    for (std::size_t next = 0; next < bones.size(); ++next) {
        // Depth first, in hierarchy order: the children of a bone come right after it.
        engine::SceneObject& bone = *bones[next];
        for (std::size_t i = 0; i < bone.ChildCount(); ++i) {
            // For hips with children A and B the list becomes hips, A, B; a child C of A then goes
            // in at index 2, giving hips, A, C, B. Insertion may move the vector's storage, but
            // the bone reference is to the object itself and stays valid.
            bones.insert(bones.begin() + static_cast<std::ptrdiff_t>(next + 1 + i), &bone.Child(i));
        }
    }
    for (engine::SceneObject* bone : bones) {
        engine::SceneObject& object = *bone;
        if (!object.CompareTag(_bodyPartTag)) {
            continue;
        }
        RagdollBodyPart* part = object.GetComponent<RagdollBodyPart>();
        if (part == nullptr) {
            part = &object.AddComponent<RagdollBodyPart>();
        }
        // True for every bone but the hips, so only the hips have their position blended.
        part->Init(&object != &hips->GetSceneObject());
        part->Cache();
        _bodyParts.emplace_back(part);
    }
}

engine::Vector3 RagdollAnimator::RagdollFacing() const {
    const engine::Animator* animator = _animator.Get();
    const engine::HumanoidAvatar* avatar = animator != nullptr ? engine::HumanoidAvatar::Of(*animator) : nullptr;
    if (avatar == nullptr) {
        return {};
    }
    // Reads the cached pose, not the current one, so CollectBodyParts must have run. A bone that
    // is missing or has no body part counts as the zero vector.
    const auto cached = [avatar](engine::HumanBodyBones bone) {
        const engine::Transform* transform = avatar->GetBoneTransform(bone);
        const RagdollBodyPart* part =
            transform != nullptr ? transform->GetSceneObject().GetComponent<RagdollBodyPart>() : nullptr;
        return part != nullptr ? part->CachedPosition() : engine::Vector3();
    };
    return Facing(cached(engine::HumanBodyBones::LeftFoot), cached(engine::HumanBodyBones::RightFoot),
                  cached(engine::HumanBodyBones::Head));
}

engine::Vector3 RagdollAnimator::AnimatedFacing() const {
    const engine::Animator* animator = _animator.Get();
    const engine::HumanoidAvatar* avatar = animator != nullptr ? engine::HumanoidAvatar::Of(*animator) : nullptr;
    if (avatar == nullptr) {
        return {};
    }
    const auto now = [avatar](engine::HumanBodyBones bone) {
        const engine::Transform* transform = avatar->GetBoneTransform(bone);
        return transform != nullptr ? transform->Position() : engine::Vector3();
    };
    return Facing(now(engine::HumanBodyBones::LeftFoot), now(engine::HumanBodyBones::RightFoot),
                  now(engine::HumanBodyBones::Head));
}

void RagdollAnimator::BlendToAnimator() {
    // The order matters: the ragdoll is placed and frozen, its pose is cached, and the facing is
    // derived from that cache. The old routine is stopped before the new one starts, so two blends
    // never write the same bones.
    DisableRagdollInner(false);
    CollectBodyParts();
    _ragdollFacing = RagdollFacing();
    engine::Routines::Stop(_blend);
    _blend = engine::Routines::Start(*this, BlendRoutine());
}

bool RagdollAnimator::IsBlending() const {
    return engine::Routines::IsRunning(_blend);
}

void RagdollAnimator::KeepLookToRagdoll() {
    engine::Animator* animator = _animator.Get();
    const engine::Vector3 animated = AnimatedFacing().Normalized();
    // A zero facing has no direction to turn from or to, as happens without an avatar, so the
    // rotation is left alone.
    if (animator == nullptr || animated == engine::Vector3() || _ragdollFacing == engine::Vector3()) {
        return;
    }
    engine::Transform& transform = animator->GetTransform();
    transform.SetRotation(transform.Rotation() * engine::Quaternion::FromToRotation(animated, _ragdollFacing));
}

engine::Routine RagdollAnimator::BlendRoutine() {
    float progress = 0.0f;
    // A blend time of zero or less skips the loop, and the routine goes straight to enabling the
    // animator.
    while (progress < _blendTime) {
        const float delta = engine::Time::DeltaTime();
        progress += delta;
        if (engine::Animator* animator = _animator.Get()) {
            // Must precede the blending below: Blend reads each bone's current transform as its
            // animated target.
            animator->Update(delta);
        }
        if (_keepCharacterLookToRagdoll) {
            KeepLookToRagdoll();
        }
        // With a blend time of 0.5 and frames of 0.2 seconds, progress runs 0.2, 0.4, 0.6 and t
        // starts at 0.4, then 0.8; the last step overshoots the end, and Blend limits its weight
        // to 1.
        const float t = zorn::extensions::NumericExtensions::Map(progress, 0.0f, _blendTime, 0.0f, 1.0f);
        // Parents come before children in the list, so a bone already written is not moved by a
        // later write to its parent.
        for (const auto& part : _bodyParts) {
            if (RagdollBodyPart* live = part.Get()) {
                live->Blend(t);
            }
        }
        co_await engine::Routines::NextFrame();
    }
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetEnabled(true);
    }
}

} // namespace stowly
