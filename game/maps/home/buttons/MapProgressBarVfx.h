#pragma once

#include <functional>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly::home {

/// Stars that burst out around a point and fly, one after another, to a target: the experience the home bar earns
/// and the stars a pin costs. Particles are pooled (at most 20 idle ones). Everything runs on real time.
class MapProgressBarVfx final : public engine::Component {
public:
    /// Seconds between two particles' flights.
    static constexpr float Delay = 0.06f;
    /// Idle particles kept.
    static constexpr std::size_t Capacity = 20;

    /// "_vfxParticleTemplate", "_radiusMin" (200), "_radiusMax" (300).
    static void Describe(engine::TypeBuilder<MapProgressBarVfx>& type);

    /// `count` stars from `spawnPosition` (local to this object) to the world point `targetPosition`. The answer is
    /// a short pause to wait on (the stars still fly after it); `completionCallback` runs when the last one lands.
    engine::Sequence Play(int count, const engine::Vector3& spawnPosition, const engine::Vector3& targetPosition,
                          std::function<void()> completionCallback);
    /// The same with the spawn position local to `particlesParent`.
    engine::Sequence Play(int count, const engine::Vector3& spawnPosition, const engine::Vector3& targetPosition,
                          engine::Transform& particlesParent, std::function<void()> completionCallback);

    /// Idle particles in the pool.
    std::size_t PooledCount() const { return _particles.size(); }

protected:
    void HandleDestroyed() override;

private:
    engine::SceneObject* GetParticle(engine::Transform& parent);
    void ReturnParticle(engine::SceneObject& particle);

    engine::AssetRef<engine::Template> _vfxParticleTemplate;
    float _radiusMin = 200.0f;
    float _radiusMax = 300.0f;
    std::vector<engine::Ref<engine::SceneObject>> _particles;
};

} // namespace stowly::home
