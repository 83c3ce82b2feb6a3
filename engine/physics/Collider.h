#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {

/// A shape that physics queries find. It stands where its object stands, scaled by the object's lossy scale, and is
/// found by the queries whose layer mask holds its object's layer. A collider takes part while it is enabled and its
/// object active in the hierarchy; enabling it makes it queryable at once. Main thread only.
class Collider : public Component {
public:
    /// `isTrigger`; the scene files' `enabled` is the component's own.
    static void Describe(TypeBuilder<Collider>& type);

    ~Collider() override;

    /// A trigger is skipped by queries that ignore triggers, and tells its object's `ITriggerListener`s of other
    /// colliders that enter and leave it.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    /// The world axis-aligned box around the shape where it stands now, even right after a move and while disabled.
    Bounds GetBounds() const;
    /// The point of the shape nearest to `point` (world space); `point` itself when it lies inside. A non-convex
    /// mesh answers with the nearest point of its surface.
    Vector3 ClosestPoint(const Vector3& point) const;
    /// The first hit of the ray on this collider alone within `maxDistance` (world units), whatever its layer and
    /// trigger flag; none while the collider is disabled or its object inactive, and none for a ray that starts
    /// inside a solid shape.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    /// The shape in the object's local space, before scale.
    virtual ColliderShape Shape() const = 0;

    /// Rises with every collider made; queries report colliders in this order.
    std::uint64_t CreationOrder() const { return _creationOrder; }

protected:
    Collider();

    void HandleEnabled() override;
    void HandleDisabled() override;

    /// Subclasses call it whenever a member that `Shape` reads changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    std::uint64_t _creationOrder;
    mutable int _slot = -1; // the physics world's record of this collider, once it has one
    bool _isTrigger = false;
};

} // namespace engine
