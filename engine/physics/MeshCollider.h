#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

/// The triangles of a mesh, in its object's local space; with `Convex`, their convex hull instead, which is solid
/// (overlaps and penetration see its inside) where bare triangles are only a surface. A collider without a mesh, or
/// with a mesh without triangles, is found by nothing. Edits to the mesh are seen at the next query.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    const std::shared_ptr<const Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    bool Convex() const { return _convex; }
    void SetConvex(bool convex);

    ColliderShape Shape() const override;

private:
    std::shared_ptr<const Mesh> _mesh;
    bool _convex = false;
};

} // namespace engine
