#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule centred at `Center`, standing along the local axis `Direction`. `Height` is its full length, caps
/// included; a height under twice the radius leaves a sphere. Under scale, the height follows the scale along the
/// axis and the radius the larger of the other two.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center);
    /// Local units; a negative radius counts as 0.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// Local units; a negative height counts as 0.
    float Height() const { return _height; }
    void SetHeight(float height);
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction);

    ColliderShape Shape() const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    CapsuleDirection _direction = CapsuleDirection::Y;
};

} // namespace engine
