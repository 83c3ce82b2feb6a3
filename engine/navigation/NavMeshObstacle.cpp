/*
 * Describes a blocking shape and keeps it listed with NavigationSystem while it is enabled. The
 * setters only store values and notify nobody; IsCarvingNow and GetWorldCorners compute their
 * answers from the current fields and transform when called.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

void DescribeEnum(EnumBuilder<NavMeshObstacleShape>& type) {
    type.Value("Box", NavMeshObstacleShape::Box).Value("Capsule", NavMeshObstacleShape::Capsule);
}

NavMeshObstacle::~NavMeshObstacle() {
    // Also done when disabled; repeated here so that the system holds no pointer to a destroyed
    // obstacle.
    NavigationSystem::RemoveObstacle(*this);
}

void NavMeshObstacle::Describe(TypeBuilder<NavMeshObstacle>& type) {
    type.Field("carving", &NavMeshObstacle::_carving);
    type.Field("shape", &NavMeshObstacle::_shape);
    type.Field("center", &NavMeshObstacle::_center);
    type.Field("size", &NavMeshObstacle::_size);
}

void NavMeshObstacle::SetCarving(bool carving) {
    _carving = carving;
}
void NavMeshObstacle::SetShape(NavMeshObstacleShape shape) {
    _shape = shape;
}
void NavMeshObstacle::SetCenter(const Vector3& center) {
    _center = center;
}
void NavMeshObstacle::SetSize(const Vector3& size) {
    _size = size;
}

bool NavMeshObstacle::IsCarvingNow() const {
    return _carving && IsActiveAndEnabled();
}

void NavMeshObstacle::GetWorldCorners(Vector3 (&corners)[8]) const {
    // A capsule carves the box around it, its diameter square.
    const Vector3 size = _shape == NavMeshObstacleShape::Capsule ? Vector3(_size.x, _size.y, _size.x) : _size;
    // Negative sizes are taken by their absolute value, so the corner order below holds for them
    // too.
    const Vector3 half(std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, std::abs(size.z) * 0.5f);
    // Goes around the footprint rather than zigzagging, so four consecutive corners form its
    // outline.
    static constexpr float Signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Transform& transform = GetTransform();
    for (int level = 0; level < 2; ++level) {
        for (int i = 0; i < 4; ++i) {
            const Vector3 local(_center.x + Signs[i][0] * half.x, _center.y + (level == 0 ? -half.y : half.y),
                                _center.z + Signs[i][1] * half.z);
            // Indices 0 to 3 are the lower ring, 4 to 7 the upper one. With centre 0 and size (2,
            // 1, 4), corner 0 is (-1, -0.5, -2) and corner 6 is (1, 0.5, 2) before the transform.
            corners[level * 4 + i] = transform.TransformPoint(local);
        }
    }
}

void NavMeshObstacle::HandleEnabled() {
    NavigationSystem::AddObstacle(*this);
}
void NavMeshObstacle::HandleDisabled() {
    NavigationSystem::RemoveObstacle(*this);
}

} // namespace engine
