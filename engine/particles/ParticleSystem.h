#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/canvas/ICanvasEmbeddedRenderer.h"
#include "engine/core/Event.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticleCurve.h"
#include "engine/particles/ParticleGradient.h"
#include "engine/particles/ParticleRange.h"
#include "engine/particles/ParticleShape.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Where live particles are kept: moving with the system's object, or left where they were born.
enum class ParticleSimulationSpace { Local, World };

/// What `Stop` does with the particles already out.
enum class ParticleStopBehavior {
    StopEmitting,         ///< they live on until their lifetime ends
    StopEmittingAndClear, ///< they vanish at once
};

void DescribeEnum(EnumBuilder<ParticleSimulationSpace>& type);
void DescribeEnum(EnumBuilder<ParticleStopBehavior>& type);

/// A particle effect simulated on the CPU: particles emitted at a rate and in bursts from a shape, each with a
/// drawn lifetime, speed, size and rotation, pulled by gravity, tinted and sized over their life. Child systems on
/// the objects below play, stop and clear with it when asked `withChildren`. The systems step in the frame loop
/// after the animators (Update, order 400), by scaled or unscaled time. Draws come from the system's own generator,
/// seeded from the engine's `Random` at each play (or from `RandomSeed`), so a run replays exactly. The renderer
/// draws `Particles()` as camera-facing quads with `Material()`. Once its buffer has grown to `MaxParticles`, a
/// step allocates nothing. Main thread only.
class ParticleSystem final : public Component, public ICanvasEmbeddedRenderer {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    static void Describe(TypeBuilder<ParticleSystem>& type);

    // Control ------------------------------------------------------------------------------------------------------
    /// Starts emitting from the start of a cycle; a system that already plays goes on unchanged.
    void Play(bool withChildren = true);
    /// Stops emitting; particles already out live on or vanish as `behavior` says. `Stopped` follows once this
    /// system and its children have no particles left.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Removes every live particle at once; emission goes on if it plays.
    void Clear(bool withChildren = true);
    /// Emits `count` particles at once (also while stopped), up to `MaxParticles`.
    void Emit(int count);
    /// Emitting, or (for a system that doesn't loop) done emitting with particles still alive; false after `Stop`.
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    /// Playing or holding live particles, children included when asked.
    bool IsAlive(bool withChildren = true) const;
    /// Raised once after a stop or the end of a system that doesn't loop, on the step that finds this system and its
    /// children without particles.
    Event<>& Stopped() { return _stopped; }

    /// Inside an interface canvas: whether there are live particles to draw there.
    bool IsVisibleInCanvas() const override { return IsActiveAndEnabled() && !_particles.empty(); }
    /// Live particles, in the simulation space (see `ToWorld`).
    std::span<const Particle> Particles() const { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// A particle's position in the world.
    Vector3 ToWorld(const Vector3& simulationPosition) const;
    /// Seconds into the current cycle.
    float SystemTime() const { return _time; }

    // Main settings ------------------------------------------------------------------------------------------------
    float Duration() const { return _duration; }
    void SetDuration(float seconds);
    bool Looping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    float StartDelay() const { return _startDelay; }
    void SetStartDelay(float seconds) { _startDelay = seconds; }
    const ParticleRange& StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(const ParticleRange& seconds) { _startLifetime = seconds; }
    const ParticleRange& StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(const ParticleRange& unitsPerSecond) { _startSpeed = unitsPerSecond; }
    const ParticleRange& StartSize() const { return _startSize; }
    void SetStartSize(const ParticleRange& size) { _startSize = size; }
    const ParticleRange& StartRotation() const { return _startRotation; }
    void SetStartRotation(const ParticleRange& degrees) { _startRotation = degrees; }
    /// The colour that new particles start with; particles already out keep theirs.
    Color StartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    /// Multiples of the world's gravity (9.81 units per second squared, downwards).
    float GravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float modifier) { _gravityModifier = modifier; }
    ParticleSimulationSpace SimulationSpace() const { return _simulationSpace; }
    void SetSimulationSpace(ParticleSimulationSpace space) { _simulationSpace = space; }
    float SimulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed; }
    bool UseUnscaledTime() const { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }
    /// Plays whenever the component is enabled.
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count);
    /// With auto seeding every play draws its seed from `Random`; otherwise every play starts from `RandomSeed`.
    bool AutoRandomSeed() const { return _autoRandomSeed; }
    void SetAutoRandomSeed(bool automatic) { _autoRandomSeed = automatic; }
    std::uint32_t RandomSeed() const { return _randomSeed; }
    void SetRandomSeed(std::uint32_t seed);

    // Modules ------------------------------------------------------------------------------------------------------
    float RateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float particlesPerSecond) { _rateOverTime = particlesPerSecond; }
    std::vector<ParticleBurst>& Bursts() { return _bursts; }
    ParticleShape& Shape() { return _shape; }
    /// Turns the emitting shape (Euler degrees), as effects aimed at run time need.
    void SetShapeRotation(const Vector3& degrees) { _shape.rotation = degrees; }
    /// Units per second added to every particle's own velocity, in the simulation space.
    Vector3 VelocityOverLifetime() const { return _velocityOverLifetime; }
    void SetVelocityOverLifetime(const Vector3& velocity) { _velocityOverLifetime = velocity; }
    ParticleGradient& ColorOverLifetime() { return _colorOverLifetime; }
    ParticleCurve& SizeOverLifetime() { return _sizeOverLifetime; }
    /// The material (and through it the texture) that the renderer draws the quads with.
    const std::string& Material() const { return _material; }
    void SetMaterial(std::string name) { _material = std::move(name); }

    /// The active and enabled systems, in the order they were enabled, into `systems` (cleared first): what the
    /// renderer walks to draw particles in the world.
    static void CollectEnabled(std::vector<ParticleSystem*>& systems);

    /// Advances by `deltaSeconds` (times `SimulationSpeed`): ages and moves particles, emits, and raises `Stopped`
    /// when due. The frame loop calls it for active and enabled systems; code that steps one itself may too.
    void Simulate(float deltaSeconds);

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    friend class ParticleSystemRunner;

    void StepFromFrameLoop();
    void Restart();
    void AgeParticles(float delta, const Vector3& gravity);
    void EmitOverStep(float from, float to, bool includeFrom, float delta);
    void FireBursts(float from, float to, bool includeFrom);
    void EmitOne();
    void RaiseStoppedWhenDone();
    /// This system and the systems below it (active ones), into `_family`.
    std::vector<ParticleSystem*>& Family(bool withChildren) const;

    std::vector<Particle> _particles;
    RandomGenerator _random;
    Event<> _stopped;
    mutable std::vector<ParticleSystem*> _family;

    float _duration = 5.0f;
    bool _looping = true;
    float _startDelay = 0.0f;
    ParticleRange _startLifetime = ParticleRange::Constant(5.0f);
    ParticleRange _startSpeed = ParticleRange::Constant(5.0f);
    ParticleRange _startSize = ParticleRange::Constant(1.0f);
    ParticleRange _startRotation = ParticleRange::Constant(0.0f);
    Color _startColor = Color::White();
    float _gravityModifier = 0.0f;
    ParticleSimulationSpace _simulationSpace = ParticleSimulationSpace::Local;
    float _simulationSpeed = 1.0f;
    bool _useUnscaledTime = false;
    bool _playOnAwake = true;
    int _maxParticles = 1000;
    bool _autoRandomSeed = true;
    std::uint32_t _randomSeed = 0;
    float _rateOverTime = 10.0f;
    std::vector<ParticleBurst> _bursts;
    ParticleShape _shape;
    Vector3 _velocityOverLifetime;
    ParticleGradient _colorOverLifetime;
    ParticleCurve _sizeOverLifetime;
    std::string _material;

    bool _playing = false;
    bool _emitting = false;
    bool _freshCycle = true;     // the next step reports bursts at the cycle's start time too
    bool _stopPending = false;   // `Stopped` is due once nothing is alive
    float _time = 0.0f;          // seconds into the current cycle
    float _delayLeft = 0.0f;     // seconds of start delay still to wait
    float _emissionCarry = 0.0f; // the fraction of a particle that the rate owes
    int _listIndex = -1;         // place in the frame loop's list while enabled
};

} // namespace engine
