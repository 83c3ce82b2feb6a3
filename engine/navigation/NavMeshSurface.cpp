/*
 * Gathers world-space triangles from the objects below a surface and builds its navigation data
 * from them. Bake picks colliders or marked meshes, filters them by layer and modifier, and passes
 * each to a helper that appends to one shared BakeInput. The triangles then go to
 * NavMeshSurfaceData together with the system's current carves and links. A bake runs when the
 * component is created and sees only the geometry present at that moment.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshSurfaceData.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

/// World triangles gathered for a bake, wound as the navigation library reads them (walkable ones face up).
struct BakeInput {
    // Flat x, y, z triples; `triangles` holds vertex numbers, not float offsets, three to a
    // triangle.
    std::vector<float> vertices;
    std::vector<int> triangles;

    int AddVertex(const Vector3& point) {
        vertices.insert(vertices.end(), {point.x, point.y, point.z});
        // The new vertex's number: after the first point there are 3 floats, so 3 / 3 - 1 gives 0.
        return static_cast<int>(vertices.size() / 3) - 1;
    }
    void AddTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
};

bool IgnoredByModifier(const SceneObject& object) {
    // The lookup goes up through the parents, so a modifier on a parent also covers the objects
    // below it.
    const NavMeshModifier* modifier = object.GetComponentInParent<NavMeshModifier>(true);
    return modifier != nullptr && modifier->IgnoreFromBuild();
}

// Each face of the box becomes two triangles whose winding faces away from the box's centre.
void AddBox(BakeInput& input, const Matrix4x4& toWorld, const Vector3& center, const Vector3& size) {
    const Vector3 half = size * 0.5f;
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The three bits of the index choose the side on x, y and z: corner 5 is binary 101, so
        // (+, -, +).
        const Vector3 sign((i & 1) != 0 ? 1.0f : -1.0f, (i & 2) != 0 ? 1.0f : -1.0f, (i & 4) != 0 ? 1.0f : -1.0f);
        corners[static_cast<std::size_t>(i)] = toWorld.MultiplyPoint3x4(center + Vector3::Scale(half, sign));
    }
    const Vector3 middle = toWorld.MultiplyPoint3x4(center);
    // Each row goes around its face's edge, so the triangles 0-1-2 and 0-2-3 cover it without
    // overlap.
    static constexpr int Faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                        {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& face : Faces) {
        std::array<int, 4> ids{};
        Vector3 faceCenter;
        for (std::size_t k = 0; k < 4; ++k) {
            // Corners aren't shared between faces, so a box adds 24 vertices.
            ids[k] = input.AddVertex(corners[static_cast<std::size_t>(face[k])]);
            faceCenter += corners[static_cast<std::size_t>(face[k])] * 0.25f;
        }
        const Vector3 outward = faceCenter - middle;
        for (const auto& tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
            const Vector3 a = corners[static_cast<std::size_t>(face[tri[0]])];
            const Vector3 b = corners[static_cast<std::size_t>(face[tri[1]])];
            const Vector3 c = corners[static_cast<std::size_t>(face[tri[2]])];
            // Tests the winding on the transformed corners, so a mirroring transform needs no
            // special case. For the top face of a box of size 2, corners 2, 3, 7 give a cross
            // product of (0, -4, 0) against an outward (0, 1, 0); the dot product is negative, and
            // the triangle is stored as 2, 7, 3.
            const bool outwards = Vector3::Dot(Vector3::Cross(b - a, c - a), outward) >= 0.0f;
            const int first = ids[static_cast<std::size_t>(tri[0])];
            const int second = ids[static_cast<std::size_t>(tri[1])];
            const int third = ids[static_cast<std::size_t>(tri[2])];
            outwards ? input.AddTriangle(first, second, third) : input.AddTriangle(first, third, second);
        }
    }
}

// The engine's meshes face outwards by cross(c - a, b - a), the other way round from the library's reading.
void AddMesh(BakeInput& input, const Matrix4x4& toWorld, const Mesh& mesh) {
    // Mesh indices count from the mesh's own first vertex, so they are shifted past what is
    // already gathered: after one box, index 0 becomes 24.
    const int base = static_cast<int>(input.vertices.size() / 3);
    for (const Vector3& position : mesh.Positions()) {
        input.AddVertex(toWorld.MultiplyPoint3x4(position));
    }
    // A negative determinant means the transform mirrors the mesh, which reverses its winding once
    // more.
    const bool mirrored = toWorld.Determinant() < 0.0f;
    const auto& indices = mesh.Indices();
    // Indices left over after the last full triangle are ignored. Adding to `i` instead of
    // subtracting from the unsigned size keeps an empty mesh from wrapping around.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = base + static_cast<int>(indices[i]);
        const int b = base + static_cast<int>(indices[i + 1]);
        const int c = base + static_cast<int>(indices[i + 2]);
        // Swapping b and c turns the engine's winding into the library's; a mirrored mesh is
        // already turned, so its order stays.
        mirrored ? input.AddTriangle(a, b, c) : input.AddTriangle(a, c, b);
    }
}

void AddCollider(BakeInput& input, const Collider& collider) {
    const ColliderShape shape = collider.Shape();
    const Matrix4x4& toWorld = collider.GetTransform().LocalToWorldMatrix();
    if (shape.kind == ColliderShapeKind::Box) {
        AddBox(input, toWorld, shape.center, shape.size);
    } else if (shape.kind == ColliderShapeKind::Mesh && shape.mesh != nullptr) {
        AddMesh(input, toWorld, *shape.mesh);
    } else {
        // Round shapes stand in the bake as the box around them.
        const Bounds bounds = collider.GetBounds();
        AddBox(input, Matrix4x4::Identity(), bounds.Center(), bounds.Size());
    }
}

} // namespace

void DescribeEnum(EnumBuilder<NavMeshCollectGeometry>& type) {
    type.Value("PhysicsColliders", NavMeshCollectGeometry::PhysicsColliders)
        .Value("MarkedMeshes", NavMeshCollectGeometry::MarkedMeshes);
}

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() {
    NavigationSystem::RemoveSurface(*this);
}

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    type.Field("useGeometry", &NavMeshSurface::_useGeometry);
    type.Field("layerMask", &NavMeshSurface::_layerMask);
    type.Field("agentRadius", &NavMeshSurface::_agentRadius);
    type.Field("agentHeight", &NavMeshSurface::_agentHeight);
    type.Field("agentMaxClimb", &NavMeshSurface::_agentMaxClimb);
    type.Field("agentMaxSlope", &NavMeshSurface::_agentMaxSlope);
    type.Field("cellSize", &NavMeshSurface::_cellSize);
    type.Field("tileSize", &NavMeshSurface::_tileSize);
}

void NavMeshSurface::HandleCreated() {
    Bake();
}
void NavMeshSurface::HandleEnabled() {
    NavigationSystem::AddSurface(*this);
}
void NavMeshSurface::HandleDisabled() {
    NavigationSystem::RemoveSurface(*this);
}

bool NavMeshSurface::HasData() const {
    return _data != nullptr && _data->HasData();
}

void NavMeshSurface::Bake() {
    BakeInput input;
    // Shared by both sources: the object's layer must be in the mask, and no modifier may exclude
    // it.
    const auto takes = [this](const SceneObject& object) {
        return (_layerMask & Layers::Bit(object.Layer())) != 0 && !IgnoredByModifier(object);
    };
    if (_useGeometry == NavMeshCollectGeometry::PhysicsColliders) {
        std::vector<Collider*> colliders;
        GetComponentsInChildren(colliders);
        for (const Collider* collider : colliders) {
            // Triggers don't block movement, so they are no ground or wall for the bake.
            if (collider->Enabled() && !collider->IsTrigger() && takes(collider->GetSceneObject())) {
                AddCollider(input, *collider);
            }
        }
    } else {
        std::vector<MeshFilter*> filters;
        GetComponentsInChildren(filters);
        for (const MeshFilter* filter : filters) {
            const SceneObject& object = filter->GetSceneObject();
            // Here a modifier is required, not just tolerated: a mesh without one at or above its
            // object is left out, and `takes` then rejects those whose modifier says to ignore.
            if (filter->SharedMesh() != nullptr && object.GetComponentInParent<NavMeshModifier>(true) != nullptr &&
                takes(object)) {
                AddMesh(input, object.GetTransform().LocalToWorldMatrix(), *filter->SharedMesh());
            }
        }
    }

    NavMeshBuildSettings settings;
    settings.cellSize = _cellSize;
    // Heights are sampled twice as finely as the ground plane: a cell size of 0.2 gives a cell
    // height of 0.1.
    settings.cellHeight = _cellSize * 0.5f;
    settings.agentRadius = _agentRadius;
    settings.agentHeight = _agentHeight;
    settings.agentMaxClimb = _agentMaxClimb;
    settings.agentMaxSlope = _agentMaxSlope;
    settings.tileSize = _tileSize;
    // Created once and refilled by later bakes, so pointers to the data object stay valid across a
    // rebake.
    if (_data == nullptr) {
        _data = std::make_unique<NavMeshSurfaceData>();
    }
    // The gathered arrays are moved into the build, so `input` must not be used afterwards.
    if (!_data->Build(settings, std::move(input.vertices), std::move(input.triangles),
                      NavigationSystem::CurrentCarves(), NavigationSystem::CurrentLinks())) {
        Log::Warning("NavMeshSurface '{}' found nothing walkable to bake.", GetSceneObject().Path());
    }
    // Reported even when the build found nothing walkable.
    NavigationSystem::MarkBaked();
}

} // namespace engine
