#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Pose.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// The collision world behind `Physics` and the colliders: one record per collider (its shape built for the
/// collision library, its pose as last synchronised), the enabled ones in the broad phase. Main thread only.
class PhysicsWorld {
public:
    /// The collider became active and enabled: queryable from now on.
    static void Enter(Collider& collider);
    /// The collider stopped being active and enabled.
    static void Leave(Collider& collider);
    /// The collider is being destroyed; touches nothing but the world's own records.
    static void Forget(Collider& collider);
    /// The collider's shape members changed.
    static void Reshape(Collider& collider);
    /// The collider's trigger flag changed.
    static void TriggerFlagChanged(Collider& collider);

    static void Sync();
    static bool AutoSync();
    static void SetAutoSync(bool autoSync);
    static bool HitTriggers();
    static void SetHitTriggers(bool hit);

    static Bounds WorldBounds(const Collider& collider);
    static std::optional<RaycastHit> RaycastCollider(const Collider& collider, const Ray& ray, float maxDistance);
    static Vector3 ClosestPoint(const Vector3& point, const Collider& collider, const Pose& pose);

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                             QueryTriggerInteraction triggers);
    static std::size_t RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                                  std::uint32_t layerMask, QueryTriggerInteraction triggers);
    static std::size_t OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                  std::span<Collider*> results, std::uint32_t layerMask,
                                  QueryTriggerInteraction triggers);
    static std::size_t OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results,
                                     std::uint32_t layerMask, QueryTriggerInteraction triggers);
    static std::optional<Penetration> ComputePenetration(const Collider& a, const Pose& poseA, const Collider& b,
                                                         const Pose& poseB);

    /// Every enabled collider, triggers included, that penetrates `collider` where it stands, other than those on
    /// its own object; in creation order. `collider` must be enabled.
    static void CollectOverlaps(const Collider& collider, std::vector<Collider*>& found);

private:
    /// The index of the collider's record, -1 before it has one.
    static int& Slot(const Collider& collider);
};

} // namespace engine
