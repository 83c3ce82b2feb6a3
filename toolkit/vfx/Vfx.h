#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace quillora {

/// A particle effect with an optional sound, played, stopped and recoloured as one. The main particle system's
/// children play and stop with it.
class Vfx final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Vfx>& type);

    /// Raised when the main particle system reports that it stopped (no particles left after a stop or its end).
    engine::Event<> ParticleStopped;

    /// The main particle system, or null.
    engine::ParticleSystem* MainSystem() const;

    /// Restarts the effect: clears the particles and plays the systems; plays the sound, on a clip drawn from
    /// `_customClips` when there are any, else on the source's own clip.
    void Play();
    /// Stops emitting; particles already out live on. `callback` runs once, when the system reports its stop.
    /// Nothing without a main system (and the callback never runs).
    void Stop(std::function<void()> callback = {});
    /// Gives new particles of the main system and of every system below this object `color`.
    void SetStartedColorRecurcively(const engine::Color& color);
    /// Lets the effect drift with a moving body: the effect moves by `bodyVelocity` times a particle's start lifetime
    /// over that lifetime. A tween of the effect, ended when the effect is destroyed.
    void ApplyVelocityFrom(const engine::Vector3& bodyVelocity);

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;

private:
    void HandleSystemStopped();

    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool _playOnEnable = false;
    std::vector<std::string> _customClips; // paths in the sound library
    engine::Ref<engine::AudioSource> _audioSource;
};

} // namespace quillora
