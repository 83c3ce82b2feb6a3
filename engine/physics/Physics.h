#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Pose.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// How far and along which direction a collider must move to stop overlapping another.
struct Penetration {
    Vector3 direction; // unit; moving the first collider along it separates the two
    float distance = 0;
};

/// Queries against every enabled collider of active objects. Shapes have no collision margin: shapes that only
/// touch do not overlap, and depths are exact. Results that list several colliders come in the order in which the
/// colliders were made (distance first, for rays), never in an order of addresses. A layer mask selects layers by
/// bit (`Layers::Bit`). Main thread only.
class Physics {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// Whether queries asked with `QueryTriggerInteraction::UseGlobal` see triggers; true by default.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// Whether each query first picks up the colliders that moved since the last one (true by default). When off,
    /// queries see colliders where they stood at the last `SyncTransforms` or fixed step; enabling, reshaping and
    /// the collider's own `GetBounds`, `ClosestPoint` and `Raycast` are always current.
    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool autoSync);
    /// Moves every collider to where its object stands now.
    static void SyncTransforms();

    /// The nearest hit along the ray within `maxDistance` world units (zero or less, or NaN: none). A ray that
    /// starts inside a solid shape does not hit that shape. At equal distances the earlier-made collider wins.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited,
                                             std::uint32_t layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider that the ray hits, nearest first, one hit each, into `results`; returns how many were
    /// stored. When more are hit than fit, the nearest are kept.
    static std::size_t RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Unlimited,
                                  std::uint32_t layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// The colliders that the box penetrates (touching is not enough), in creation order, into `results`; returns
    /// how many were stored (the earliest made when more overlap than fit). Negative half extents count by their
    /// absolute value.
    static std::size_t OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                  std::span<Collider*> results, std::uint32_t layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The same for a sphere; a negative radius counts by its absolute value.
    static std::size_t OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results,
                                     std::uint32_t layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// With the objects of `a` and `b` placed at the given poses (their scales as they are now), the shortest move
    /// of `a` that separates them; none when they don't penetrate. Works on disabled colliders too.
    static std::optional<Penetration> ComputePenetration(const Collider& a, const Pose& poseA, const Collider& b,
                                                         const Pose& poseB);
    /// The point of `collider` nearest to `point`, with its object placed at `pose`; `point` itself when inside.
    static Vector3 ClosestPoint(const Vector3& point, const Collider& collider, const Pose& pose);
};

} // namespace engine
