#pragma once

#include <cstdint>

#include "engine/core/math/Vector3.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class NavMeshObstacleShape : std::uint8_t { Box, Capsule };
void DescribeEnum(EnumBuilder<NavMeshObstacleShape>& type);

/// A shape that blocks the surface while it is enabled and its object active. A carving obstacle cuts its footprint
/// (grown by the agents' radius) out of the surface, so paths go around it; the cut is made before the next agent
/// step and undone when the obstacle is disabled, moved away or destroyed. A non-carving obstacle is avoided by
/// walking agents as a circle. Main thread only.
class NavMeshObstacle final : public Component {
public:
    ~NavMeshObstacle() override;

    /// "carving", "shape", "center", "size" (box: full size; capsule: x is the diameter, y the height).
    static void Describe(TypeBuilder<NavMeshObstacle>& type);

    bool Carving() const { return _carving; }
    void SetCarving(bool carving);
    NavMeshObstacleShape Shape() const { return _shape; }
    void SetShape(NavMeshObstacleShape shape);
    /// In the object's local space, before scale.
    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center);
    Vector3 Size() const { return _size; }
    void SetSize(const Vector3& size);

    /// The world corners of its footprint's box (bottom four, then top four) where it stands now.
    void GetWorldCorners(Vector3 (&corners)[8]) const;
    /// Whether it blocks now: enabled, active and carving.
    bool IsCarvingNow() const;

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    bool _carving = true;
    NavMeshObstacleShape _shape = NavMeshObstacleShape::Box;
    Vector3 _center;
    Vector3 _size = Vector3::One();
};

} // namespace engine
