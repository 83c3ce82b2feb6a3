/*
 * Animates two side emitters while a root particle system plays. Showing starts a turning and a
 * slowing tween for each side that exists, all lasting as long as the root system, then plays the
 * root and emits from the sides. The tweens share one id, the confetti's address, by which
 * destruction kills them together.
 */
#include "game/effects/Confetti.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace stowly {

namespace {

void TurnEmitter(const Confetti& owner, engine::ParticleSystem& system, float endAngle, float duration) {
    // The tween functions hold a Ref rather than a plain reference, so a system destroyed midway
    // is simply no longer written to.
    engine::Ref<engine::ParticleSystem> target(system);
    engine::Tweens::To(
        owner, [target] { return target ? target->Shape().rotation.z : 0.0f; },
        [target](float angle) {
            if (target) {
                target->Shape().rotation.z = angle;
            }
        },
        endAngle, duration)
        .SetEase(engine::Ease::OutSine)
        .SetId(engine::TweenId(static_cast<const void*>(&owner)));
}

void SlowEmitter(const Confetti& owner, engine::ParticleSystem& system, float endSpeed, float duration) {
    engine::Ref<engine::ParticleSystem> target(system);
    // The sweep starts from the top of the speed range and writes a constant, so a range of 5 to
    // 10 becomes a single speed falling from 10.
    engine::Tweens::To(
        owner, [target] { return target ? target->StartSpeed().max : 0.0f; },
        [target](float speed) {
            if (target) {
                target->SetStartSpeed(engine::ParticleRange::Constant(speed));
            }
        },
        endSpeed, duration)
        .SetId(engine::TweenId(static_cast<const void*>(&owner)));
}

} // namespace

void Confetti::Describe(engine::TypeBuilder<Confetti>& type) {
    type.Field("_rootParticle", &Confetti::_rootParticle);
    type.Field("_leftParticle", &Confetti::_leftParticle);
    type.Field("_rightParticle", &Confetti::_rightParticle);
    type.Field("_leftEndAngle", &Confetti::_leftEndAngle);
    type.Field("_rightEndAngle", &Confetti::_rightEndAngle);
    type.Field("_endVelocity", &Confetti::_endVelocity);
}

void Confetti::Show() {
    engine::ParticleSystem* root = _rootParticle.Get();
    // Without a root the duration is 0, leaving the side emitters no time to sweep.
    const float duration = root != nullptr ? root->Duration() : 0.0f;
    const auto endSpeed = static_cast<float>(_endVelocity);
    if (engine::ParticleSystem* left = _leftParticle.Get()) {
        TurnEmitter(*this, *left, _leftEndAngle, duration);
        SlowEmitter(*this, *left, endSpeed, duration);
    }
    if (engine::ParticleSystem* right = _rightParticle.Get()) {
        TurnEmitter(*this, *right, _rightEndAngle, duration);
        SlowEmitter(*this, *right, endSpeed, duration);
    }
    if (root != nullptr) {
        root->Play(true);
    }
    for (engine::ParticleSystem* side : {_leftParticle.Get(), _rightParticle.Get()}) {
        if (side != nullptr) {
            side->Emit(1);
        }
    }
}

void Confetti::HandleDestroyed() {
    // The id must be built from the same pointer as in the two helpers, or the tweens would not be
    // found.
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(this)));
}

} // namespace stowly
