#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// A two-sided confetti burst for rewards: a root system and a left and a right emitter whose aim and speed sweep
/// over the root's duration.
class Confetti final : public engine::Component {
public:
    /// Stored as "_rootParticle", "_leftParticle", "_rightParticle", "_leftEndAngle", "_rightEndAngle" (degrees
    /// about z) and "_endVelocity" (units per second).
    static void Describe(engine::TypeBuilder<Confetti>& type);

    /// Over the root system's duration the emitters turn to their end angles (OutSine) and slow to the end velocity;
    /// the root plays and each side emits one particle. Tweens are tagged with the confetti, in scaled time, and die
    /// with it. Missing systems are skipped.
    void Show();

protected:
    void HandleDestroyed() override;

private:
    engine::Ref<engine::ParticleSystem> _rootParticle;
    engine::Ref<engine::ParticleSystem> _leftParticle;
    engine::Ref<engine::ParticleSystem> _rightParticle;
    float _leftEndAngle = 0.0f;
    float _rightEndAngle = 0.0f;
    int _endVelocity = 0;
};

} // namespace stowly
