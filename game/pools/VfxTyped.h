#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/pools/TypedFactoryProduct.h"

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace stowly {

/// A short particle-and-sound effect made by the `VfxFactory`: it plays at a position and goes back to the factory
/// after its lifetime. While pooled it always waits under the factory. Main thread only.
class VfxTyped final : public TypedFactoryProduct {
public:
    /// Stored as "_lifetime" (seconds; below 0 it never returns by itself), "_particleSystem", "_playOnEnable"
    /// and "_audioSource".
    static void Describe(engine::TypeBuilder<VfxTyped>& type);

    /// An effect of type `index` from the scene's `VfxFactory`, under the factory, at the world position `position`
    /// with local scale `scale`, playing; it returns itself after its lifetime of scaled time. Throws
    /// `engine::InvalidOperationError` without a factory in the loaded scenes.
    static VfxTyped& Create(int index, const engine::Vector3& position, const engine::Vector3& scale);
    /// `Create(0, position, one)`.
    static VfxTyped& CreateExplosion(const engine::Vector3& position);
    /// `Create(0, position, scale)`.
    static VfxTyped& CreateExplosionScaled(const engine::Vector3& position, const engine::Vector3& scale);

    /// Seconds before it returns by itself; below 0, never.
    float Lifetime() const { return _lifetime; }
    void SetLifetime(float seconds) { _lifetime = seconds; }

    /// Clears and plays the particle system with its children, and plays the sound, where they are set.
    void Play();
    /// Stops the particle system with its children, where it is set.
    void Stop();
    /// Drifts with a moving body: a move to its position + `velocity` x lifetime over the lifetime, tagged with the
    /// effect.
    void SetVelocity(const engine::Vector3& velocity);

protected:
    void HandleCreated() override;
    void HandleEnabled() override;

private:
    void MoveUnderFactory(TypedFactoryProduct& self);

    float _lifetime = 1.0f;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool _playOnEnable = false;
    engine::Ref<engine::AudioSource> _audioSource;
};

} // namespace stowly
