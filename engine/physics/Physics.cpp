/*
 * Passes every call on to `PhysicsWorld`, which holds the records, the settings and the
 * algorithms. Nothing is checked or kept here, so a change of behaviour belongs there.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::QueriesHitTriggers() {
    return PhysicsWorld::HitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::SetHitTriggers(hit);
}
bool Physics::AutoSyncTransforms() {
    return PhysicsWorld::AutoSync();
}
void Physics::SetAutoSyncTransforms(bool autoSync) {
    PhysicsWorld::SetAutoSync(autoSync);
}
// With auto sync on, world queries do this themselves; with it off, call this after moving objects
// and before querying them.
void Physics::SyncTransforms() {
    PhysicsWorld::Sync();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    return PhysicsWorld::Raycast(ray, maxDistance, layerMask, triggers);
}

// The span's size is the limit on what is stored; an empty span gives 0.
std::size_t Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                                std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::RaycastAll(ray, results, maxDistance, layerMask, triggers);
}

// `orientation` need not be of unit length, as it is normalized before use.
std::size_t Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                std::span<Collider*> results, std::uint32_t layerMask,
                                QueryTriggerInteraction triggers) {
    return PhysicsWorld::OverlapBox(center, halfExtents, orientation, results, layerMask, triggers);
}

std::size_t Physics::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results,
                                   std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::OverlapSphere(center, radius, results, layerMask, triggers);
}

// Makes a record for a collider that has none yet, and refreshes both whatever the auto sync
// setting.
std::optional<Penetration> Physics::ComputePenetration(const Collider& a, const Pose& poseA, const Collider& b,
                                                       const Pose& poseB) {
    return PhysicsWorld::ComputePenetration(a, poseA, b, poseB);
}

Vector3 Physics::ClosestPoint(const Vector3& point, const Collider& collider, const Pose& pose) {
    return PhysicsWorld::ClosestPoint(point, collider, pose);
}

} // namespace engine
