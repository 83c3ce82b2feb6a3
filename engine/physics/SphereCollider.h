#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere centred at `Center` in its object's local space. Under an uneven scale it stays round, with its radius
/// scaled by the largest of the three scale factors.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center);
    /// Local units; a negative radius counts as 0.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape Shape() const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
};

} // namespace engine
