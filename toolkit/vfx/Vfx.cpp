/*
 * Plays a particle system and a sound as one effect and tells listeners when the particles have
 * stopped. While the component is enabled it listens to the main system's own stop event, and
 * HandleSystemStopped raises that again as ParticleStopped. A callback given to Stop hangs on the
 * same event, so it depends on this chain being subscribed. ApplyVelocityFrom runs beside all this
 * as a tween that HandleDestroyed ends.
 */
#include "toolkit/vfx/Vfx.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "toolkit/extensions/ArrayExtensions.h"

namespace quillora {

void Vfx::Describe(engine::TypeBuilder<Vfx>& type) {
    type.Field("_particleSystem", &Vfx::_particleSystem);
    type.Field("_playOnEnable", &Vfx::_playOnEnable);
    type.Field("_customClips", &Vfx::_customClips);
    type.Field("_audioSource", &Vfx::_audioSource);
}

engine::ParticleSystem* Vfx::MainSystem() const {
    return _particleSystem.Get();
}

void Vfx::HandleCreated() {
    // A system wired in content wins; only an empty reference falls back to the one on this
    // object.
    if (!_particleSystem) {
        _particleSystem = GetComponent<engine::ParticleSystem>();
    }
}

void Vfx::HandleEnabled() {
    if (engine::ParticleSystem* system = MainSystem()) {
        system->Stopped().Subscribe(*this, &Vfx::HandleSystemStopped);
    }
    // Play comes after the subscription, so that a stop reported from the very start of the effect
    // is already heard.
    if (_playOnEnable) {
        Play();
    }
}

void Vfx::HandleDisabled() {
    if (engine::ParticleSystem* system = MainSystem()) {
        system->Stopped().UnsubscribeAll(*this);
    }
}

void Vfx::HandleDestroyed() {
    // The id is this component's address, the same one that ApplyVelocityFrom gives its tween. The
    // tween's lambdas hold a reference to the transform, so it must not outlive this object.
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(this)));
}

void Vfx::HandleSystemStopped() {
    ParticleStopped.Raise();
}

void Vfx::Play() {
    if (engine::ParticleSystem* system = MainSystem()) {
        system->Clear(true);
        system->Play(true);
    }
    if (engine::AudioSource* source = _audioSource.Get()) {
        if (!_customClips.empty()) {
            source->SetClipPath(zorn::extensions::ArrayExtensions::GetRandom(_customClips));
        }
        source->Play();
    }
}

void Vfx::Stop(std::function<void()> callback) {
    engine::ParticleSystem* system = MainSystem();
    if (system == nullptr) {
        return;
    }
    system->Stop(true, engine::ParticleStopBehavior::StopEmitting);
    if (!callback) {
        return;
    }
    // The handler removes itself after its one run, so that each stop's callback runs exactly once.
    auto token = std::make_shared<engine::SubscriptionToken>();
    *token = ParticleStopped.Subscribe(*this, [this, token, callback = std::move(callback)] {
        ParticleStopped.Unsubscribe(*token);
        callback();
    });
}

void Vfx::SetStartedColorRecurcively(const engine::Color& color) {
    // The main system may be wired from outside this object's subtree, so it is coloured on its
    // own; if the search below finds it as well, it just gets the same colour twice.
    if (engine::ParticleSystem* system = MainSystem()) {
        system->SetStartColor(color);
    }
    std::vector<engine::ParticleSystem*> systems;
    GetComponentsInChildren<engine::ParticleSystem>(systems, true);
    for (engine::ParticleSystem* system : systems) {
        system->SetStartColor(color);
    }
}

void Vfx::ApplyVelocityFrom(const engine::Vector3& bodyVelocity) {
    engine::ParticleSystem* system = MainSystem();
    if (system == nullptr) {
        return;
    }
    // The shortest start lifetime sets both distance and duration: at 0.5 seconds, a body velocity
    // of (4, 0, 0) moves the effect 2 units in 0.5 seconds. The target is fixed at the call, so
    // later changes of the body's velocity do not bend the path.
    const float lifetime = system->StartLifetime().min;
    engine::Transform& transform = GetTransform();
    engine::Tweens::To(
        *this, [&transform] { return transform.Position(); },
        [&transform](const engine::Vector3& position) { transform.SetPosition(position); },
        transform.Position() + bodyVelocity * lifetime, lifetime)
        .SetId(engine::TweenId(static_cast<const void*>(this)));
}

} // namespace quillora
