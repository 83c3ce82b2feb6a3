/*
 * Stores the mesh and the convex choice, and calls `ShapeChanged` after each new value is in
 * place, so that a `Shape` call made in response already describes the new state.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/render/geometry/Mesh.h"

namespace engine {

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>();
    type.Property("convex", &MeshCollider::Convex, &MeshCollider::SetConvex);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Mesh;
    shape.mesh = _mesh;
    shape.convex = _convex;
    return shape;
}

} // namespace engine
