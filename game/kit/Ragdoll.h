#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// Switches a character's bone bodies between following the animation (kinematic) and falling freely (simulated).
/// The bodies and colliders are those of its object and active descendants when it is made. A ragdoll that falls
/// returns to its object's starting layer only `collisionsDelay` seconds after, so that a character thrown out of a
/// crowd first clears it. Main thread only.
class Ragdoll : public engine::Component {
public:
    /// "_hips", "_disableOnAwake", "_friction", "_bounciness" (the surface given to every collider's body).
    static void Describe(engine::TypeBuilder<Ragdoll>& type);

    /// Makes every body kinematic (false) or simulated (true). Activating calls `Activate` after `collisionsDelay`
    /// seconds (at once for 0 or less); deactivating calls `Deactivate` at once.
    void SetActive(bool isActive, float collisionsDelay);
    /// Zero stops every body exactly; otherwise each body gets `velocity` plus its own small random part (each axis
    /// drawn in [0, |velocity| / 10]).
    void SetVelocity(const engine::Vector3& velocity);
    /// Spins the hips alone.
    void AddTorque(const engine::Vector3& torque, engine::ForceMode mode);

    /// The object and everything below it go back to the starting layer.
    virtual void Activate();
    /// A place for derived ragdolls; nothing here.
    virtual void Deactivate() {}

    const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() const { return _rigidbodies; }
    engine::Rigidbody* Hips() const { return _hips.Get(); }
    void SetHips(engine::Rigidbody* hips) { _hips = hips; }
    /// The hips' velocity; zero without hips.
    engine::Vector3 Velocity() const;
    /// The hips are simulated.
    bool IsActive() const;
    int BaseLayer() const { return _baseLayer; }

protected:
    void HandleCreated() override;
    void HandleStarted() override;

private:
    engine::Ref<engine::Rigidbody> _hips;
    bool _disableOnAwake = false;
    float _friction = 0.6f;
    float _bounciness = 0.0f;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    int _baseLayer = 0;
};

} // namespace stowly
