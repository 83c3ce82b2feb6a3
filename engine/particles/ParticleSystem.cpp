/*
 * Emits, ages and retires particles, driven once a frame by a runner that holds the enabled
 * systems. `Simulate` ages the particles already alive, uses up the start delay, then walks the
 * elapsed time cycle by cycle, emitting bursts and a steady rate. `Play` and `Stop` just set
 * state, for the system alone or with its children; `Simulate` acts on it and raises the stopped
 * event once the whole family is done. Each system has its own random generator, so the order of
 * draws decides what a given seed produces.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

constexpr float StandardGravity = 9.81f;
/// The shortest cycle a system may have, so that a loop always advances.
constexpr float MinimumDuration = 0.05f;
/// Cycles of a looping system that one step may run through; a longer step skips the emission of the rest.
constexpr int MaxCyclesPerStep = 16;
// Keeps the division by `lifetime` in `AgeParticles` away from zero.
constexpr float ShortestLifetime = 1e-4f;

} // namespace

/// Steps every active and enabled particle system once a frame, in the order they were enabled.
class ParticleSystemRunner final : public FrameSystem {
public:
    static constexpr int UpdateOrder = 400;

    static ParticleSystemRunner& Instance() {
        static ParticleSystemRunner runner;
        return runner;
    }

    void Add(ParticleSystem& system) {
        system._listIndex = static_cast<int>(_systems.size());
        _systems.push_back(&system);
    }

    // Leaves a hole instead of erasing, because a system may be removed while `Run` is walking the
    // list. An index of -1 marks a system that is not listed, so a repeated call does nothing.
    void Remove(ParticleSystem& system) {
        if (system._listIndex >= 0) {
            _systems[static_cast<std::size_t>(system._listIndex)] = nullptr;
            system._listIndex = -1;
            _holes = true;
        }
    }

    void Collect(std::vector<ParticleSystem*>& systems) const {
        systems.clear();
        for (ParticleSystem* system : _systems) {
            if (system != nullptr) {
                systems.push_back(system);
            }
        }
    }

    void Run(FrameStep) override {
        // Goes by index and reads the size anew each time, since a step can raise an event whose
        // handler enables another system and grows the list.
        for (std::size_t i = 0; i < _systems.size(); ++i) {
            if (ParticleSystem* system = _systems[i]) {
                system->StepFromFrameLoop();
            }
        }
        if (_holes) {
            // Closes the holes in place and in order, renumbering each system so that its index
            // still points at its own slot. `kept` never runs ahead of the slot being read.
            std::size_t kept = 0;
            for (ParticleSystem* system : _systems) {
                if (system != nullptr) {
                    system->_listIndex = static_cast<int>(kept);
                    _systems[kept++] = system;
                }
            }
            _systems.resize(kept);
            _holes = false;
        }
    }

private:
    ParticleSystemRunner() { FrameLoop::Add(FrameStep::Update, UpdateOrder, *this); }

    std::vector<ParticleSystem*> _systems;
    bool _holes = false;
};

void DescribeEnum(EnumBuilder<ParticleSimulationSpace>& type) {
    type.Value("Local", ParticleSimulationSpace::Local).Value("World", ParticleSimulationSpace::World);
}

void DescribeEnum(EnumBuilder<ParticleStopBehavior>& type) {
    type.Value("StopEmitting", ParticleStopBehavior::StopEmitting)
        .Value("StopEmittingAndClear", ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    // Goes through the setter, so that a described value meets the same lower limit as one set
    // from code; `maxParticles` does likewise.
    type.Property("duration", &ParticleSystem::Duration, &ParticleSystem::SetDuration);
    type.Field("looping", &ParticleSystem::_looping);
    type.Field("startDelay", &ParticleSystem::_startDelay);
    type.Field("startLifetime", &ParticleSystem::_startLifetime);
    type.Field("startSpeed", &ParticleSystem::_startSpeed);
    type.Field("startSize", &ParticleSystem::_startSize);
    type.Field("startRotation", &ParticleSystem::_startRotation);
    type.Field("startColor", &ParticleSystem::_startColor);
    type.Field("gravityModifier", &ParticleSystem::_gravityModifier);
    type.Field("simulationSpace", &ParticleSystem::_simulationSpace);
    type.Field("simulationSpeed", &ParticleSystem::_simulationSpeed);
    type.Field("useUnscaledTime", &ParticleSystem::_useUnscaledTime);
    type.Field("playOnAwake", &ParticleSystem::_playOnAwake);
    type.Property("maxParticles", &ParticleSystem::MaxParticles, &ParticleSystem::SetMaxParticles);
    type.Field("autoRandomSeed", &ParticleSystem::_autoRandomSeed);
    type.Property("randomSeed", &ParticleSystem::RandomSeed, &ParticleSystem::SetRandomSeed);
    type.Field("rateOverTime", &ParticleSystem::_rateOverTime);
    type.Field("bursts", &ParticleSystem::_bursts);
    type.Field("shape", &ParticleSystem::_shape);
    type.Field("velocityOverLifetime", &ParticleSystem::_velocityOverLifetime);
    type.Field("colorOverLifetime", &ParticleSystem::_colorOverLifetime);
    type.Field("sizeOverLifetime", &ParticleSystem::_sizeOverLifetime);
    type.Field("material", &ParticleSystem::_material);
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    ParticleSystemRunner::Instance().Remove(*this);
}

void ParticleSystem::CollectEnabled(std::vector<ParticleSystem*>& systems) {
    ParticleSystemRunner::Instance().Collect(systems);
}

void ParticleSystem::HandleEnabled() {
    ParticleSystemRunner::Instance().Add(*this);
    if (_playOnAwake) {
        Play(false);
    }
}

// Drops the particles and any pending stop, so disabling does not raise the stopped event.
void ParticleSystem::HandleDisabled() {
    ParticleSystemRunner::Instance().Remove(*this);
    _playing = false;
    _emitting = false;
    _stopPending = false;
    _particles.clear();
}

void ParticleSystem::StepFromFrameLoop() {
    Simulate(_useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::SetDuration(float seconds) {
    _duration = std::max(seconds, MinimumDuration);
}

void ParticleSystem::SetMaxParticles(int count) {
    _maxParticles = std::max(count, 0);
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    _randomSeed = seed;
    _random.SetSeed(seed);
}

// Control -----------------------------------------------------------------------------------------------------------

std::vector<ParticleSystem*>& ParticleSystem::Family(bool withChildren) const {
    // The list is a member reused between calls: a returned reference holds good until the next
    // call on the same system, which refills it.
    _family.clear();
    if (withChildren) {
        GetSceneObject().GetComponentsInChildren<ParticleSystem>(_family);
    } else {
        _family.push_back(const_cast<ParticleSystem*>(this));
    }
    return _family;
}

// Systems already playing are left as they are. One that was stopped restarts even if old
// particles are still alive, and these live on beside the new ones.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (!system->_playing) {
            system->Restart();
        }
    }
}

// With automatic seeding off, every restart begins the same sequence of draws. Clearing
// `_stopPending` cancels a stopped event still waiting for the last particles.
void ParticleSystem::Restart() {
    const std::uint32_t seed =
        _autoRandomSeed ? static_cast<std::uint32_t>(Random::Range(0, std::numeric_limits<int>::max())) : _randomSeed;
    _random.SetSeed(seed);
    _particles.reserve(static_cast<std::size_t>(_maxParticles));
    _playing = true;
    _emitting = true;
    _freshCycle = true;
    _stopPending = false;
    _time = 0.0f;
    _delayLeft = _startDelay;
    _emissionCarry = 0.0f;
}

// The event is not raised here but in a later `Simulate`, when the remaining particles are gone.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->_playing = false;
        system->_emitting = false;
        system->_stopPending = true;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            system->_particles.clear();
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->_particles.clear();
    }
}

// Works whether or not the system is playing; particles beyond the maximum are dropped by
// `EmitOne`.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system : Family(withChildren)) {
        if (system->_playing || !system->_particles.empty()) {
            return true;
        }
    }
    return false;
}

Vector3 ParticleSystem::ToWorld(const Vector3& simulationPosition) const {
    return _simulationSpace == ParticleSimulationSpace::Local ? GetTransform().TransformPoint(simulationPosition)
                                                              : simulationPosition;
}

// Simulation --------------------------------------------------------------------------------------------------------

void ParticleSystem::Simulate(float deltaSeconds) {
    // Negative time counts as none.
    float delta = std::max(deltaSeconds, 0.0f) * _simulationSpeed;
    Vector3 gravity = Vector3::Down() * (StandardGravity * _gravityModifier);
    if (_simulationSpace == ParticleSimulationSpace::Local && _gravityModifier != 0.0f) {
        // Local particles move in the object's axes, so the world's down has to be expressed in
        // them.
        gravity = GetTransform().InverseTransformDirection(gravity);
    }
    // Ageing comes before emission, so that particles born in this step do not lose lifetime in
    // it.
    AgeParticles(delta, gravity);
    if (_playing && _emitting && _delayLeft > 0.0f) {
        // Time left over once the delay ends goes to emission: a delay of 0.3 and a step of 0.5
        // leave 0.2.
        _delayLeft -= delta;
        delta = std::max(-_delayLeft, 0.0f);
        _delayLeft = std::max(_delayLeft, 0.0f);
    }
    if (_playing && _emitting && _delayLeft <= 0.0f) {
        float from = _time;
        float to = _time + delta;
        // With a duration of 5, a time of 4.5 and a step of 1, this emits over 4.5 to 5, then over
        // 0 to 0.5, and ends at 0.5. Cycles past the limit are still subtracted, which keeps the
        // clock right.
        for (int cycle = 0;; ++cycle) {
            const float end = std::min(to, _duration);
            if (cycle < MaxCyclesPerStep) {
                EmitOverStep(from, end, _freshCycle, end - from);
            }
            _freshCycle = false;
            if (to < _duration) {
                _time = to;
                break;
            }
            if (!_looping) {
                _time = _duration;
                // The system still counts as playing until its last particle dies, which the check
                // after the loop looks for.
                _emitting = false;
                break;
            }
            to -= _duration;
            from = 0.0f;
            _freshCycle = true;
        }
    }
    if (_playing && !_emitting && _particles.empty()) {
        _playing = false;
        _stopPending = true;
    }
    RaiseStoppedWhenDone();
}

void ParticleSystem::AgeParticles(float delta, const Vector3& gravity) {
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        particle.remainingLifetime -= delta;
        if (particle.remainingLifetime <= 0.0f) {
            // The last particle fills the gap, so removal is cheap but the order is not kept. `i`
            // stays put, as the slot now holds a particle not yet aged.
            particle = _particles.back();
            _particles.pop_back();
            continue;
        }
        particle.velocity += gravity * delta;
        // `_velocityOverLifetime` shifts the position without entering the stored velocity, so it
        // does not build up from step to step as gravity does.
        particle.position += (particle.velocity + _velocityOverLifetime) * delta;
        const float lived = 1.0f - particle.remainingLifetime / particle.lifetime;
        particle.size = particle.startSize * _sizeOverLifetime.Evaluate(lived);
        particle.color = particle.startColor * _colorOverLifetime.Evaluate(lived);
        ++i;
    }
}

void ParticleSystem::EmitOverStep(float from, float to, bool includeFrom, float delta) {
    FireBursts(from, to, includeFrom);
    // The fraction is carried over, so low rates work at high frame rates: 10 a second at 0.016 s
    // adds 0.16 a step, and the seventh step reaches 1.12, emits one and keeps 0.12.
    _emissionCarry += std::max(_rateOverTime, 0.0f) * delta;
    const float whole = std::floor(_emissionCarry);
    _emissionCarry -= whole;
    // No more than the maximum could fit anyway, and the cap bounds the value before it becomes an
    // int.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(_maxParticles))));
}

void ParticleSystem::FireBursts(float from, float to, bool includeFrom) {
    for (const ParticleBurst& burst : _bursts) {
        for (int repeat = 0; repeat < std::max(burst.cycles, 1); ++repeat) {
            const float at = burst.time + static_cast<float>(repeat) * burst.interval;
            // The start of the span counts only in a fresh cycle. Otherwise a burst lying exactly
            // where one step ends and the next begins would fire in both.
            const bool reached = includeFrom ? at >= from : at > from;
            if (!reached || at > to) {
                continue;
            }
            // A certain burst takes no draw, which leaves the random sequence as it is.
            if (burst.probability >= 1.0f || _random.Value() <= burst.probability) {
                Emit(burst.count);
            }
        }
    }
}

// A full system returns before drawing anything. Otherwise shape, speed, lifetime, size and
// rotation are drawn in that order; changing it changes the look of every fixed seed.
void ParticleSystem::EmitOne() {
    if (static_cast<int>(_particles.size()) >= _maxParticles) {
        return;
    }
    Vector3 position;
    Vector3 direction;
    _shape.Sample(_random, position, direction);
    const float speed = _startSpeed.Draw(_random);
    Particle& particle = _particles.emplace_back();
    if (_simulationSpace == ParticleSimulationSpace::World) {
        // World-space particles are placed once, at birth, and do not follow the object
        // afterwards.
        particle.position = GetTransform().TransformPoint(position);
        particle.velocity = GetTransform().TransformDirection(direction) * speed;
    } else {
        particle.position = position;
        particle.velocity = direction * speed;
    }
    particle.lifetime = std::max(_startLifetime.Draw(_random), ShortestLifetime);
    particle.remainingLifetime = particle.lifetime;
    particle.startSize = _startSize.Draw(_random);
    particle.size = particle.startSize * _sizeOverLifetime.Evaluate(0.0f);
    particle.rotation = _startRotation.Draw(_random);
    particle.startColor = _startColor;
    particle.color = _startColor * _colorOverLifetime.Evaluate(0.0f);
}

void ParticleSystem::RaiseStoppedWhenDone() {
    if (_stopPending && !IsAlive(true)) {
        // Cleared before the event, so that whatever a handler sets by calling `Play` or `Stop` is
        // not overwritten.
        _stopPending = false;
        _stopped.Raise();
    }
}

} // namespace engine
