/*
 * Collects the bodies under its object once, then switches them together between kinematic and
 * simulated. Creation fills the lists and start records the layer, so Activate restores a
 * meaningful layer only after HandleStarted. The hips stand for the whole ragdoll when its
 * velocity or active state is asked for, while switching and velocity changes go to every live
 * body.
 */
#include "game/kit/Ragdoll.h"

#include "engine/core/Random.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/extensions/SceneObjectExtensions.h"

namespace stowly {

namespace {
constexpr float RandomShare = 0.1f; // of the speed, the most that each body's random part adds on each axis
}

void Ragdoll::Describe(engine::TypeBuilder<Ragdoll>& type) {
    type.Field("_hips", &Ragdoll::_hips);
    type.Field("_disableOnAwake", &Ragdoll::_disableOnAwake);
    type.Field("_friction", &Ragdoll::_friction);
    type.Field("_bounciness", &Ragdoll::_bounciness);
}

// Bodies added below the object later are not picked up: the other methods walk only the list
// built here.
void Ragdoll::HandleCreated() {
    std::vector<engine::Rigidbody*> bodies;
    GetSceneObject().GetComponentsInChildren(bodies, false);
    for (engine::Rigidbody* body : bodies) {
        body->SetFriction(_friction);
        body->SetBounciness(_bounciness);
        _rigidbodies.emplace_back(body);
    }
    std::vector<engine::Collider*> colliders;
    GetSceneObject().GetComponentsInChildren(colliders, false);
    for (engine::Collider* collider : colliders) {
        _colliders.emplace_back(collider);
    }
    // This must follow the collection above, because SetActive works on the collected bodies.
    if (_disableOnAwake) {
        SetActive(false, 0.0f);
    }
}

void Ragdoll::HandleStarted() {
    _baseLayer = GetSceneObject().Layer();
    std::vector<engine::CharacterJoint*> joints;
    GetSceneObject().GetComponentsInChildren(joints, true);
    for (engine::CharacterJoint* joint : joints) {
        joint->SetAutoConfigureConnectedAnchor(false);
    }
}

void Ragdoll::SetActive(bool isActive, float collisionsDelay) {
    for (const auto& body : _rigidbodies) {
        if (engine::Rigidbody* live = body.Get()) {
            live->SetIsKinematic(!isActive);
        }
    }
    if (!isActive) {
        Deactivate();
        return;
    }
    if (collisionsDelay <= 0.0f) {
        Activate();
        return;
    }
    // The callback holds a reference it can test instead of a bare pointer, so a ragdoll destroyed
    // during the delay is skipped. Activate is virtual, so a derived version runs here.
    engine::Ref<Ragdoll> self(*this);
    zorn::extensions::SceneObjectExtensions::Delayed(
        *this,
        [self] {
            if (self) {
                self->Activate();
            }
        },
        collisionsDelay);
}

void Ragdoll::Activate() {
    GetSceneObject().SetLayerRecursively(_baseLayer);
}

// For (3, 0, 4) the length is 5 and the spread 0.5, so x lands between 3 and 3.5 and y between 0
// and 0.5. The random part is drawn anew for each body, which lets the limbs drift apart.
void Ragdoll::SetVelocity(const engine::Vector3& velocity) {
    const bool stop = velocity == engine::Vector3();
    const float spread = velocity.Magnitude() * RandomShare;
    for (const auto& body : _rigidbodies) {
        engine::Rigidbody* live = body.Get();
        if (live == nullptr) {
            continue;
        }
        if (stop) {
            live->SetVelocity(engine::Vector3());
            continue;
        }
        const float x = engine::Random::Range(0.0f, spread);
        const float y = engine::Random::Range(0.0f, spread);
        const float z = engine::Random::Range(0.0f, spread);
        live->SetVelocity(velocity + engine::Vector3(x, y, z));
    }
}

void Ragdoll::AddTorque(const engine::Vector3& torque, engine::ForceMode mode) {
    if (engine::Rigidbody* hips = _hips.Get()) {
        hips->AddTorque(torque, mode);
    }
}

engine::Vector3 Ragdoll::Velocity() const {
    const engine::Rigidbody* hips = _hips.Get();
    return hips != nullptr ? hips->Velocity() : engine::Vector3();
}

bool Ragdoll::IsActive() const {
    const engine::Rigidbody* hips = _hips.Get();
    // Without hips this is false, even when the other bodies are simulated.
    return hips != nullptr && !hips->IsKinematic();
}

} // namespace stowly
