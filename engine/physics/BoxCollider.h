#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An oriented box, centred at `Center` in its object's local space; `Size` is its full size per local axis.
/// Negative sizes count by their absolute value.
class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center);
    Vector3 Size() const { return _size; }
    void SetSize(const Vector3& size);

    ColliderShape Shape() const override;

private:
    Vector3 _center;
    Vector3 _size = Vector3::One();
};

} // namespace engine
