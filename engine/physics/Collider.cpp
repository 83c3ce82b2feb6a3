/*
 * Connects a collider to the physics world: enabling enters it, disabling leaves, and shape or
 * trigger changes are passed on. Queries on a single collider are forwarded there too, so this
 * class holds little more than its flag and its creation number.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Numbers start at 1 and are not reused. The counter has no lock, so colliders must be made on one
// thread.
std::uint64_t NextCreationOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

} // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
}

Collider::Collider() : _creationOrder(NextCreationOrder()) {}

Collider::~Collider() {
    // The subclass part is already destroyed here, so nothing reached from this call may use the
    // pure virtual `Shape`.
    PhysicsWorld::Forget(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger != _isTrigger) {
        _isTrigger = isTrigger;
        PhysicsWorld::TriggerFlagChanged(*this);
    }
}

Bounds Collider::GetBounds() const {
    return PhysicsWorld::WorldBounds(*this);
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    // The pose is read at the call, so a move made just before counts.
    const Transform& transform = GetTransform();
    return PhysicsWorld::ClosestPoint(point, *this, {transform.Position(), transform.Rotation()});
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    return PhysicsWorld::RaycastCollider(*this, ray, maxDistance);
}

void Collider::HandleEnabled() {
    PhysicsWorld::Enter(*this);
}

void Collider::HandleDisabled() {
    PhysicsWorld::Leave(*this);
}

void Collider::ShapeChanged() {
    PhysicsWorld::Reshape(*this);
}

} // namespace engine
