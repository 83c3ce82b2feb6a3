/*
 * Plays pooled effects at a given place and sends them back to their factory. Create takes an
 * effect from the loaded factory, places it, plays it and, for a lifetime of 0 or more, schedules
 * its return. On return the effect moves back under the factory's object, ready for the next
 * request.
 */
#include "game/pools/VfxTyped.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Errors.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/pools/VfxFactory.h"

namespace stowly {

void VfxTyped::Describe(engine::TypeBuilder<VfxTyped>& type) {
    type.Base<TypedFactoryProduct>();
    type.Field("_lifetime", &VfxTyped::_lifetime);
    type.Field("_particleSystem", &VfxTyped::_particleSystem);
    type.Field("_playOnEnable", &VfxTyped::_playOnEnable);
    type.Field("_audioSource", &VfxTyped::_audioSource);
}

VfxTyped& VfxTyped::Create(int index, const engine::Vector3& position, const engine::Vector3& scale) {
    VfxFactory* factory = VfxFactory::Instance();
    if (factory == nullptr) {
        throw engine::InvalidOperationError("No VfxFactory is loaded.");
    }
    VfxTyped* effect = factory->Create(index);
    if (effect == nullptr) {
        throw engine::InvalidOperationError("The factory's product is not a VfxTyped.");
    }
    effect->GetTransform().SetPosition(position);
    effect->GetTransform().SetLocalScale(scale);
    effect->Play();
    // A lifetime of 2 returns the effect after 2 seconds; a negative one, such as -1, leaves it
    // out until something else returns it.
    if (effect->_lifetime >= 0.0f) {
        effect->DestroyWithDelay(effect->_lifetime);
    }
    engine::Tweens::Kill(engine::TweenId(static_cast<const engine::Component*>(effect)));
    return *effect;
}

VfxTyped& VfxTyped::CreateExplosion(const engine::Vector3& position) {
    // Needs a template or a pooled effect with type index 0.
    return Create(0, position, engine::Vector3(1.0f, 1.0f, 1.0f));
}

VfxTyped& VfxTyped::CreateExplosionScaled(const engine::Vector3& position, const engine::Vector3& scale) {
    return Create(0, position, scale);
}

void VfxTyped::Play() {
    if (engine::ParticleSystem* system = _particleSystem.Get()) {
        // Clears old particles first, so a reused effect does not show those of its last run.
        system->Clear(true);
        system->Play(true);
    }
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->Play();
    }
}

void VfxTyped::Stop() {
    if (engine::ParticleSystem* system = _particleSystem.Get()) {
        system->Stop(true);
    }
}

void VfxTyped::SetVelocity(const engine::Vector3& velocity) {
    engine::Transform& transform = GetTransform();
    // The end point is fixed at the call: a velocity of (0, 3, 0) with a lifetime of 2 moves the
    // effect 6 units up in 2 seconds.
    engine::TransformTweens::Move(transform, transform.Position() + velocity * _lifetime, _lifetime)
        .SetId(engine::TweenId(static_cast<const engine::Component*>(this)));
}

void VfxTyped::HandleCreated() {
    // Subscribed once and kept across reuse, while the factory drops its own handler when it pools
    // the effect and adds it again in Create.
    ReturnedToFactory.Subscribe(*this, &VfxTyped::MoveUnderFactory);
}

void VfxTyped::HandleEnabled() {
    if (_playOnEnable) {
        Play();
    }
}

void VfxTyped::MoveUnderFactory(TypedFactoryProduct& self) {
    (void)self;
    if (VfxFactory* factory = VfxFactory::Instance()) {
        // An effect moved under another object meanwhile comes back here, so it does not wait in
        // the pool under that object.
        GetSceneObject().SetParent(&factory->GetSceneObject());
    }
}

} // namespace stowly
