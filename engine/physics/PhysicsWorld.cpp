/*
 * Keeps one record per known collider, with a Bullet object and a shape built at its object's
 * scale, and answers ray, overlap, penetration and nearest-point queries from them. `Enter` puts a
 * record on the wanted list, `Refresh` rebuilds or moves it, and `PlaceInBroadphase` decides
 * whether world queries can find it. World queries first sync if auto sync is on, then gather hits
 * through a collector. Queries about a named collider refresh its record directly. Result lists
 * and the query stamp are shared, so one query must finish before the next starts.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Contacts shallower than this are shapes that merely touch (rounding noise of a shared face), not an overlap.
constexpr float TouchTolerance = 1e-5f;
// Rays are cut where the world ends, plus this much, so that an unlimited ray keeps the precision of a short one.
constexpr float RayReachMargin = 1.0f;
// The fixed physics step runs after the components' HandleFixedUpdate (order 0).
constexpr int FixedStepOrder = 100;

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

/// The unscaled triangles of a mesh collider, kept for the collision library, which reads them in place.
struct MeshData {
    // `source`, `version` and `convex` tell what the buffers were filled from; when one differs
    // from what is wanted, `BuildMeshShape` loads again. A null source marks empty data.
    const Mesh* source = nullptr;
    std::uint64_t version = 0;
    bool convex = false;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    // Points into `vertices` and `indices` and is read by `tree`, so the buffers must not change
    // while the tree lives. Destruction runs in reverse order of declaration, which frees the tree
    // before what it reads.
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

// A collider's record. It must keep its address, because Bullet's user pointer, the broad phase
// and the wanted list all refer to it; hence the `unique_ptr` in `World::slots`.
struct Entry {
    Collider* collider = nullptr;
    const Transform* transform = nullptr; // its object's, which never changes
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape; // null for a mesh collider without triangles
    MeshData mesh;
    // What the collider last reported; `scaled` is derived from it and the object's scale, and is
    // what gets built.
    ColliderShape description;
    ScaledShape scaled;
    Vector3 scale{0, 0, 0};
    std::uint64_t poseVersion = 0;
    // Forces a rebuild at the next `Refresh`; true at first so that a new record gets its shape.
    bool reshape = true;
    bool wanted = false;  // active and enabled
    bool inWorld = false; // in the broad phase
    std::uint32_t stamp = 0;
    std::size_t found = 0; // index in the current query's results, valid while `stamp` matches
};

// Works only for objects set up by `NewRecord`. The temporary probes of `OverlapShape` and
// `ComputePenetration` carry no record.
Entry& EntryOf(const btCollisionObject& object) {
    return *static_cast<Entry*>(object.getUserPointer());
}

class FixedStep final : public FrameSystem {
public:
    void Run(FrameStep) override;
};

// The order of the first members matters: `dispatcher` takes the address of `configuration`, and
// `world` takes those of the three before it, so they have to be constructed first.
struct World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<std::unique_ptr<Entry>> slots;
    // Indices of emptied `slots`, which `NewRecord` uses up before it lets `slots` grow.
    std::vector<int> freeSlots;
    std::vector<Entry*> wanted; // order of entering; queries sort what they report
    // The result list of `Overlapping`, kept to reuse its memory; the next overlap query
    // overwrites it.
    std::vector<Entry*> scratch;
    std::uint32_t stamp = 0;
    bool autoSync = true;
    bool hitTriggers = true;
    bool stepInstalled = false;
    FixedStep step;
};

// Colliders can outlive any static destructor order (the persistent scene), so the world is never torn down; it
// stays reachable, which keeps the leak checker quiet.
World& GetWorld() {
    static World* world = new World;
    return *world;
}

// Gives a query a number that no record carries yet, which spares clearing a mark on every record
// beforehand. When the counter wraps from 4294967295 to 0, old stamps are wiped and counting
// resumes at 1, so a stale mark cannot match and 0 keeps meaning "not reported".
std::uint32_t NextStamp() {
    World& world = GetWorld();
    if (++world.stamp == 0) {
        for (const auto& entry : world.slots) {
            if (entry) {
                entry->stamp = 0;
            }
        }
        world.stamp = 1;
    }
    return world.stamp;
}

bool SeesTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && GetWorld().hitTriggers);
}

/// Which colliders a query may report.
struct Filter {
    std::uint32_t layerMask = Physics::AllLayers;
    bool triggers = true;
    const SceneObject* exceptObject = nullptr;

    // Layer and trigger flag are read from the live objects, so changing them needs no update of
    // the record. With `layerMask` 6 (bits 1 and 2), an object on layer 2 passes and one on layer
    // 3 does not. A null `exceptObject` excludes nothing.
    bool Accepts(const Entry& entry) const {
        const Collider& collider = *entry.collider;
        const SceneObject& object = collider.GetSceneObject();
        return (Layers::Bit(object.Layer()) & layerMask) != 0 && (triggers || !collider.IsTrigger()) &&
               &object != exceptObject;
    }
};

bool ByCreation(const Entry* a, const Entry* b) {
    return a->collider->CreationOrder() < b->collider->CreationOrder();
}

} // namespace

// Shapes -------------------------------------------------------------------------------------------------------------

namespace {

// Copies the positions unscaled, as flat x, y, z triples, so that one copy serves any scale. A
// convex mesh stops there, since a hull is made from points alone; the index buffer and tree are
// for bare triangles.
void LoadMesh(MeshData& data, const Mesh& mesh, bool convex) {
    data = MeshData{};
    data.source = &mesh;
    data.version = mesh.Version();
    data.convex = convex;
    for (const Vector3& position : mesh.Positions()) {
        data.vertices.insert(data.vertices.end(), {position.x, position.y, position.z});
    }
    if (convex || mesh.TriangleCount() == 0) {
        return;
    }
    data.indices.assign(mesh.Indices().begin(), mesh.Indices().end());
    // Bullet keeps these pointers instead of copying, so both buffers must be completely filled
    // before this line. The strides are in bytes: three indices per triangle, three coordinates
    // per vertex.
    data.triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(mesh.TriangleCount()), data.indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(mesh.VertexCount()), data.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    data.tree = std::make_unique<btBvhTriangleMeshShape>(data.triangles.get(), true);
    data.tree->setMargin(0);
}

// Returns null without a mesh or without triangles. Loaded data is reused while mesh, version and
// convex flag match, so a change of scale alone does not rebuild the tree.
std::unique_ptr<btCollisionShape> BuildMeshShape(Entry& entry) {
    const Mesh* mesh = entry.description.mesh.get();
    if (mesh == nullptr || mesh->TriangleCount() == 0) {
        // The null source differs from any real mesh, so `MeshOutdated` stays true for an empty
        // mesh and each refresh tries again until it has triangles.
        entry.mesh = MeshData{};
        return nullptr;
    }
    if (entry.mesh.source != mesh || entry.mesh.version != mesh->Version() ||
        entry.mesh.convex != entry.description.convex) {
        LoadMesh(entry.mesh, *mesh, entry.description.convex);
    }
    const btVector3 scaling = ToBullet(entry.scaled.meshScale);
    if (entry.description.convex) {
        // The hull copies the points. The scaled shape below instead refers to `entry.mesh.tree`,
        // and is usable only as long as that tree is kept.
        auto hull = std::make_unique<btConvexHullShape>(
            entry.mesh.vertices.data(), static_cast<int>(mesh->VertexCount()), static_cast<int>(3 * sizeof(btScalar)));
        hull->setLocalScaling(scaling);
        return hull;
    }
    return std::make_unique<btScaledBvhTriangleMeshShape>(entry.mesh.tree.get(), scaling);
}

std::unique_ptr<btCollisionShape> BuildShape(Entry& entry) {
    const ScaledShape& s = entry.scaled;
    std::unique_ptr<btCollisionShape> shape;
    switch (s.kind) {
    case ColliderShapeKind::Box:
        shape = std::make_unique<btBoxShape>(ToBullet(s.halfExtents));
        break;
    case ColliderShapeKind::Sphere:
        shape = std::make_unique<btSphereShape>(s.radius);
        break;
    case ColliderShapeKind::Capsule:
        // Bullet's capsule height is the distance between the centres of the end spheres, without
        // the caps: `radius` 0.5 and `halfSegment` 0.75 pass 1.5 for a capsule 2.5 long. An axis
        // other than 0 and 2 means Y.
        if (s.axis == 0) {
            shape = std::make_unique<btCapsuleShapeX>(s.radius, 2 * s.halfSegment);
        } else if (s.axis == 2) {
            shape = std::make_unique<btCapsuleShapeZ>(s.radius, 2 * s.halfSegment);
        } else {
            shape = std::make_unique<btCapsuleShape>(s.radius, 2 * s.halfSegment);
        }
        break;
    case ColliderShapeKind::Mesh:
        shape = BuildMeshShape(entry);
        break;
    }
    if (shape) {
        shape->setMargin(0); // the default margin would make depths and overlaps off by 0.04
    }
    return shape;
}

// The offset turns with the object: position (5, 0, 0), half a turn about Y and offset (1, 0, 0)
// put the shape at (4, 0, 0). No scale is applied here, so `shape.offset` must already include it.
btTransform ShapeTransform(const ScaledShape& shape, const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position + rotation * shape.offset));
}

// Keeps the rule that an object is in Bullet's world exactly when its collider is wanted and has a
// shape. The `inWorld` flag prevents adding or removing it twice, so repeated calls change
// nothing.
void PlaceInBroadphase(Entry& entry) {
    World& world = GetWorld();
    const bool belongs = entry.wanted && entry.shape != nullptr;
    if (entry.inWorld && !belongs) {
        world.world.removeCollisionObject(&entry.object);
        entry.inWorld = false;
    } else if (!entry.inWorld && belongs) {
        world.world.addCollisionObject(&entry.object);
        entry.inWorld = true;
    }
}

// True when the mesh was swapped or edited since its data was copied. The convex flag is not
// compared here; `BuildMeshShape` does that.
bool MeshOutdated(const Entry& entry) {
    const Mesh* mesh = entry.description.mesh.get();
    return entry.description.kind == ColliderShapeKind::Mesh && mesh != nullptr &&
           (entry.mesh.source != mesh || entry.mesh.version != mesh->Version());
}

/// Brings the record up to its collider's shape and pose.
void Refresh(Entry& entry) {
    const Transform& transform = *entry.transform;
    const bool moved = transform.PoseVersion() != entry.poseVersion;
    if (!moved && !entry.reshape && !MeshOutdated(entry)) {
        return;
    }
    entry.poseVersion = transform.PoseVersion();
    const Vector3 scale = transform.LossyScale();
    // A plain move skips this block and keeps the shape; only a new description, scale or mesh
    // version calls for a rebuild.
    if (entry.reshape || scale != entry.scale || MeshOutdated(entry)) {
        entry.reshape = false;
        entry.scale = scale;
        entry.description = entry.collider->Shape();
        entry.scaled = ShapeGeometry::Scale(entry.description, scale);
        // The object leaves the broad phase before its old shape is freed, because the new shape
        // may be null and Bullet must not hold an object without one. `PlaceInBroadphase` puts it
        // back below.
        if (entry.inWorld) {
            GetWorld().world.removeCollisionObject(&entry.object);
            entry.inWorld = false;
        }
        entry.shape = BuildShape(entry);
        entry.object.setCollisionShape(entry.shape.get());
    }
    entry.object.setWorldTransform(ShapeTransform(entry.scaled, transform.Position(), transform.Rotation()));
    // Only an object that stayed in the world needs its box updated. One that is added below gets
    // its box from the transform just set, so the transform has to come first.
    if (entry.inWorld) {
        GetWorld().world.updateSingleAabb(&entry.object);
    }
    PlaceInBroadphase(entry);
}

} // namespace

// Membership ---------------------------------------------------------------------------------------------------------

int& PhysicsWorld::Slot(const Collider& collider) {
    // The index of the collider's record in `World::slots`, negative while it has none. It is
    // writable through a const collider so that a query can make the record.
    return collider._slot;
}

namespace {

// The new record has no shape yet: the caller must store the returned slot and run `Refresh`
// before using it.
int NewRecord(Collider& collider) {
    World& world = GetWorld();
    auto entry = std::make_unique<Entry>();
    entry->collider = &collider;
    entry->transform = &collider.GetTransform();
    entry->object.setUserPointer(entry.get());
    if (world.freeSlots.empty()) {
        world.slots.push_back(std::move(entry));
        return static_cast<int>(world.slots.size() - 1);
    }
    const int slot = world.freeSlots.back();
    world.freeSlots.pop_back();
    world.slots[static_cast<std::size_t>(slot)] = std::move(entry);
    return slot;
}

/// The collider's record, made on first need, brought up to date.
Entry& RecordOf(const Collider& collider, int& slot) {
    if (slot < 0) {
        // A record made here is not wanted, so a disabled collider can be measured without
        // becoming visible to world queries.
        slot = NewRecord(const_cast<Collider&>(collider));
    }
    Entry& entry = *GetWorld().slots[static_cast<std::size_t>(slot)];
    Refresh(entry);
    return entry;
}

// Syncs even when auto sync is off, and does so first, so that the trigger step works with the
// poses left by the systems that ran earlier in this step.
void FixedStep::Run(FrameStep) {
    PhysicsWorld::Sync();
    TriggerTracker::Step();
}

} // namespace

// Reuses the record left by an earlier `Leave`, and lists it once however often it is called. The
// first collider also installs the fixed step; handing out a reference to `world.step` works
// because the world is never destroyed.
void PhysicsWorld::Enter(Collider& collider) {
    World& world = GetWorld();
    if (!world.stepInstalled) {
        world.stepInstalled = true;
        FrameLoop::Add(FrameStep::FixedUpdate, FixedStepOrder, world.step);
    }
    int& slot = Slot(collider);
    if (slot < 0) {
        slot = NewRecord(collider);
    }
    Entry& entry = *world.slots[static_cast<std::size_t>(slot)];
    if (!entry.wanted) {
        entry.wanted = true;
        world.wanted.push_back(&entry);
    }
    entry.poseVersion = 0; // a disabled collider's pose went unwatched
    Refresh(entry);
    // Comes after the refresh, so the trigger's shape and pose are current when the tracker learns
    // of it.
    if (collider.IsTrigger()) {
        TriggerTracker::Watch(collider);
    }
}

// Hides the collider from world queries but keeps its record and shape for a later `Enter`.
// Without a record, or after an earlier `Leave`, it does nothing.
void PhysicsWorld::Leave(Collider& collider) {
    const int slot = Slot(collider);
    if (slot < 0) {
        return;
    }
    World& world = GetWorld();
    Entry& entry = *world.slots[static_cast<std::size_t>(slot)];
    if (!entry.wanted) {
        return;
    }
    entry.wanted = false;
    std::erase(world.wanted, &entry);
    // The collider is off the list and out of the broad phase before the tracker is told, so a
    // world query made in response no longer finds it.
    PlaceInBroadphase(entry);
    TriggerTracker::Unwatch(collider);
    TriggerTracker::ColliderLeft(collider);
}

// `Leave` must come first, because Bullet has to let go of the object before the record is
// destroyed. The slot becomes -1 last, as its value is needed to free the entry.
void PhysicsWorld::Forget(Collider& collider) {
    int& slot = Slot(collider);
    if (slot < 0) {
        return;
    }
    Leave(collider);
    World& world = GetWorld();
    world.slots[static_cast<std::size_t>(slot)].reset();
    world.freeSlots.push_back(slot);
    slot = -1;
}

// Takes effect at once, even with auto sync off. A collider without a record needs nothing, since
// its shape is read when the record is made.
void PhysicsWorld::Reshape(Collider& collider) {
    const int slot = Slot(collider);
    if (slot >= 0) {
        Entry& entry = *GetWorld().slots[static_cast<std::size_t>(slot)];
        entry.reshape = true;
        Refresh(entry);
    }
}

// An inactive collider can be skipped because `Enter` reads the flag itself.
void PhysicsWorld::TriggerFlagChanged(Collider& collider) {
    if (!collider.IsActiveAndEnabled()) {
        return;
    }
    if (collider.IsTrigger()) {
        TriggerTracker::Watch(collider);
    } else {
        TriggerTracker::Unwatch(collider);
    }
}

void PhysicsWorld::Sync() {
    // The walk before every query: only records whose pose moved, or that wait for a new shape, do any work.
    for (Entry* entry : GetWorld().wanted) {
        // Mesh colliders are always passed on, because the mesh version is compared inside
        // `Refresh`, which returns early when nothing changed.
        if (entry->transform->PoseVersion() != entry->poseVersion || entry->reshape ||
            entry->description.kind == ColliderShapeKind::Mesh) {
            Refresh(*entry);
        }
    }
}

bool PhysicsWorld::AutoSync() {
    return GetWorld().autoSync;
}
void PhysicsWorld::SetAutoSync(bool autoSync) {
    GetWorld().autoSync = autoSync;
}
bool PhysicsWorld::HitTriggers() {
    return GetWorld().hitTriggers;
}
void PhysicsWorld::SetHitTriggers(bool hit) {
    GetWorld().hitTriggers = hit;
}

namespace {

void SyncBeforeQuery() {
    if (GetWorld().autoSync) {
        PhysicsWorld::Sync();
    }
}

} // namespace

// Rays ---------------------------------------------------------------------------------------------------------------

namespace {

// `fraction` runs from 0 at the ray's origin to 1 at its traced end, so fractions compare only
// within one trace. `normal` is in world space.
struct RayFound {
    Entry* entry = nullptr;
    btScalar fraction = 1;
    btVector3 normal;
};

/// Gathers the nearest hit of every accepted collider along a ray; the library reports mesh triangles one by one.
class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const Filter& filter, std::vector<RayFound>& found) : _filter(filter), _found(found) {
        _stamp = NextStamp();
    }

    // Replaces Bullet's own group and mask test, so that the filter alone decides which objects
    // are tested.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return _filter.Accepts(EntryOf(*static_cast<btCollisionObject*>(proxy->m_clientObject)));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject& object = *result.m_collisionObject;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        Entry& entry = EntryOf(object);
        // The first hit on a collider stamps its record and notes its place in the list; later
        // ones only replace it when nearer. Triangles of one mesh hit at 0.6 and then 0.4 leave a
        // single result at 0.4.
        if (entry.stamp != _stamp) {
            entry.stamp = _stamp;
            entry.found = _found.size();
            _found.push_back({&entry, result.m_hitFraction, normal});
        } else if (result.m_hitFraction < _found[entry.found].fraction) {
            _found[entry.found] = {&entry, result.m_hitFraction, normal};
        }
        return m_closestHitFraction; // every collider is wanted, so the ray is never shortened
    }

private:
    const Filter& _filter;
    std::vector<RayFound>& _found;
    std::uint32_t _stamp = 0;
};

/// How far a ray must reach to leave the box, at most `maxDistance`; 0 when the query can hit nothing.
float ReachWithin(const Ray& ray, float maxDistance, const btVector3& boxMin, const btVector3& boxMax) {
    // The negated comparison refuses NaN along with zero and negative distances.
    if (!(maxDistance > 0) || ray.Direction() == Vector3::Zero()) {
        return 0;
    }
    // Nothing in the box is farther away than its farthest corner. From the origin, a box spanning
    // (0, 0, 0) to (3, 4, 0) gives 5, so an unlimited ray is cut at 6 and one limited to 2 stays
    // at 2. A finite length is needed because hit distances are fractions of it.
    float farthest = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose minimum or maximum for x, y and z: 5 (binary 101)
        // takes maximum x, minimum y and maximum z.
        const Vector3 point{(corner & 1) ? boxMax.x() : boxMin.x(), (corner & 2) ? boxMax.y() : boxMin.y(),
                            (corner & 4) ? boxMax.z() : boxMin.z()};
        farthest = std::max(farthest, Vector3::Distance(point, ray.Origin()));
    }
    return std::min(maxDistance, farthest + RayReachMargin);
}

// `length` must be the one the ray was traced with: fraction 0.25 over a length of 40 is a
// distance of 10.
RaycastHit ToHit(const Ray& ray, float length, const RayFound& found) {
    RaycastHit hit;
    hit.distance = static_cast<float>(found.fraction) * length;
    hit.point = ray.GetPoint(hit.distance);
    hit.normal = FromBullet(found.normal).Normalized();
    hit.collider = found.entry->collider;
    return hit;
}

// Ties fall back to creation order, so the result does not depend on the order in which the broad
// phase visits objects.
bool Nearer(const RayFound& a, const RayFound& b) {
    if (a.fraction != b.fraction) {
        return a.fraction < b.fraction;
    }
    return ByCreation(a.entry, b.entry);
}

/// The hits of every accepted collider; `length` is how far the ray was traced.
std::vector<RayFound>& TraceRay(const Ray& ray, float maxDistance, const Filter& filter, float& length) {
    // Reused to save allocations, so the returned list is valid only until the next trace.
    static std::vector<RayFound> found;
    found.clear();
    World& world = GetWorld();
    btVector3 worldMin, worldMax;
    world.broadphase.getBroadphaseAabb(worldMin, worldMax);
    // The callers sync before this, so with auto sync on the world's box already covers colliders
    // that moved.
    length = world.wanted.empty() ? 0 : ReachWithin(ray, maxDistance, worldMin, worldMax);
    if (length <= 0) {
        return found;
    }
    RayCollector collector(filter, found);
    world.world.rayTest(ToBullet(ray.Origin()), ToBullet(ray.GetPoint(length)), collector);
    return found;
}

} // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    SyncBeforeQuery();
    float length = 0;
    const std::vector<RayFound>& found = TraceRay(ray, maxDistance, {layerMask, SeesTriggers(triggers)}, length);
    if (found.empty()) {
        return std::nullopt;
    }
    return ToHit(ray, length, *std::min_element(found.begin(), found.end(), Nearer));
}

std::size_t PhysicsWorld::RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                                     std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    SyncBeforeQuery();
    float length = 0;
    std::vector<RayFound>& found = TraceRay(ray, maxDistance, {layerMask, SeesTriggers(triggers)}, length);
    // Sorting comes before cutting to the size of `results`, so the farthest are dropped: hits at
    // 9, 2 and 5 with room for two store 2 and 5.
    std::sort(found.begin(), found.end(), Nearer);
    const std::size_t count = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) {
        results[i] = ToHit(ray, length, found[i]);
    }
    return count;
}

// Tests a single collider, with the ray cut to that collider's box instead of the world's. Layers
// and trigger settings play no part, and the record is refreshed whatever the auto sync setting.
std::optional<RaycastHit> PhysicsWorld::RaycastCollider(const Collider& collider, const Ray& ray, float maxDistance) {
    if (!collider.IsActiveAndEnabled()) {
        return std::nullopt;
    }
    Entry& entry = RecordOf(collider, Slot(collider));
    if (!entry.shape) {
        return std::nullopt;
    }
    btVector3 boxMin, boxMax;
    entry.shape->getAabb(entry.object.getWorldTransform(), boxMin, boxMax);
    const float length = ReachWithin(ray, maxDistance, boxMin, boxMax);
    if (length <= 0) {
        return std::nullopt;
    }
    std::vector<RayFound> found;
    const Filter anything{Physics::AllLayers, true, nullptr};
    RayCollector collector(anything, found);
    btTransform from = btTransform::getIdentity(), to = btTransform::getIdentity();
    from.setOrigin(ToBullet(ray.Origin()));
    to.setOrigin(ToBullet(ray.GetPoint(length)));
    btCollisionWorld::rayTestSingle(from, to, &entry.object, entry.shape.get(), entry.object.getWorldTransform(),
                                    collector);
    if (found.empty()) {
        return std::nullopt;
    }
    // The collector keeps one entry per collider and just one was tested, so the front entry is
    // its nearest hit.
    return ToHit(ray, length, found.front());
}

// Overlaps -----------------------------------------------------------------------------------------------------------

namespace {

/// Gathers each accepted collider that the probe penetrates, once.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, const Filter& filter, std::vector<Entry*>& found)
        : _probe(probe), _filter(filter), _found(found), _stamp(NextStamp()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
        // The probe can itself be an object of the world, as in `CollectOverlaps`, and must not
        // report itself.
        return &object != &_probe && _filter.Accepts(EntryOf(object));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // The distance is negative when shapes penetrate: -0.01 counts, while -0.000001 or a
        // positive value does not.
        if (point.getDistance() >= -TouchTolerance) {
            return 0;
        }
        // The probe may be either object of the pair, so the collider is whichever one it is not.
        const btCollisionObject* other = first->getCollisionObject();
        if (other == &_probe) {
            other = second->getCollisionObject();
        }
        Entry& entry = EntryOf(*other);
        // A pair can produce several contact points; the stamp lets only the first one add the
        // record.
        if (entry.stamp != _stamp) {
            entry.stamp = _stamp;
            _found.push_back(&entry);
        }
        return 0;
    }

private:
    const btCollisionObject& _probe;
    const Filter& _filter;
    std::vector<Entry*>& _found;
    std::uint32_t _stamp;
};

// Sorts by creation because Bullet reports in its own visiting order. The returned list is the
// shared scratch, to be copied out before the next overlap query.
std::vector<Entry*>& Overlapping(btCollisionObject& probe, const Filter& filter) {
    std::vector<Entry*>& found = GetWorld().scratch;
    found.clear();
    OverlapCollector collector(probe, filter, found);
    GetWorld().world.contactTest(&probe, collector);
    std::sort(found.begin(), found.end(), ByCreation);
    return found;
}

std::size_t OverlapShape(btCollisionShape& shape, const btTransform& pose, std::span<Collider*> results,
                         const Filter& filter) {
    SyncBeforeQuery();
    // The stored shapes have no margin either, so both sides of the test keep their exact size.
    shape.setMargin(0);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    const std::vector<Entry*>& found = Overlapping(probe, filter);
    const std::size_t count = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) {
        results[i] = found[i]->collider;
    }
    return count;
}

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

} // namespace

std::size_t PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                     std::span<Collider*> results, std::uint32_t layerMask,
                                     QueryTriggerInteraction triggers) {
    btBoxShape box(ToBullet(Abs(halfExtents)));
    return OverlapShape(box, btTransform(ToBullet(orientation.Normalized()), ToBullet(center)), results,
                        {layerMask, SeesTriggers(triggers)});
}

std::size_t PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results,
                                        std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    btSphereShape sphere(std::fabs(radius));
    btTransform pose = btTransform::getIdentity();
    pose.setOrigin(ToBullet(center));
    return OverlapShape(sphere, pose, results, {layerMask, SeesTriggers(triggers)});
}

// Uses the collider's own world object as the probe and leaves out colliders on the same scene
// object. Triggers are included whatever the global setting. Other colliders are not synced here,
// so they are tested where they were last placed. A disabled or shapeless collider gives an empty
// list.
void PhysicsWorld::CollectOverlaps(const Collider& collider, std::vector<Collider*>& found) {
    found.clear();
    Entry& entry = RecordOf(collider, Slot(collider));
    if (!entry.inWorld) {
        return;
    }
    for (Entry* other : Overlapping(entry.object, {Physics::AllLayers, true, &collider.GetSceneObject()})) {
        found.push_back(other->collider);
    }
}

// Pairs, points and bounds -------------------------------------------------------------------------------------------

namespace {

/// Keeps the deepest contact between two probes, its normal turned to push the first one out.
class DeepestContact final : public btCollisionWorld::ContactResultCallback {
public:
    explicit DeepestContact(const btCollisionObject& first) : _first(first) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // `depth` starts at minus the tolerance and can only fall, so mere touching is not
        // recorded. Contacts at -0.1 and -0.3 leave -0.3.
        if (point.getDistance() < depth) {
            depth = point.getDistance();
            // The normal points from the second object of the pair towards the first.
            direction = a->getCollisionObject() == &_first ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        }
        return 0;
    }

    btScalar depth = -TouchTolerance;
    btVector3 direction{0, 0, 0};

private:
    const btCollisionObject& _first;
};

// Places a record's shape at another pose through a temporary object, leaving the collider's own
// object in the world where it is. The shape is borrowed, so the record must outlive the probe.
struct Probe {
    btCollisionObject object;

    Probe(const Entry& entry, const Pose& pose) {
        object.setCollisionShape(entry.shape.get());
        object.setWorldTransform(ShapeTransform(entry.scaled, pose.position, pose.rotation.Normalized()));
    }
};

// Treats the point as a sphere of radius 0 and measures its distance to the hull. The record must
// hold a convex shape, as the cast below is unchecked. A point inside the hull comes back
// unchanged.
Vector3 ClosestOnHull(const Entry& entry, const btTransform& pose, const Vector3& point) {
    btSphereShape dot(0);
    btTransform at = btTransform::getIdentity();
    at.setOrigin(ToBullet(point));
    btVoronoiSimplexSolver simplex;
    // Hull first, dot second: the resulting normal points from the second towards the first. With
    // a face at x = 1 and the dot at x = 3, the distance is 2 and the normal's x is -1, so the
    // hull's point is at 3 - 2 = 1.
    btGjkPairDetector detector(static_cast<const btConvexShape*>(entry.shape.get()), &dot, &simplex, nullptr);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = pose;
    input.m_transformB = at;
    btPointCollector output;
    detector.getClosestPoints(input, output, nullptr);
    if (!output.m_hasResult || output.m_distance <= 0) {
        return point;
    }
    // The collector holds the point on the dot; the hull's point lies the distance back along the normal.
    return FromBullet(output.m_pointInWorld + output.m_normalOnBInWorld * output.m_distance);
}

// Tries every triangle in world space, so the cost grows with the mesh. There is no inside test: a
// point within a closed mesh still gets a point on its surface.
Vector3 ClosestOnTriangles(const Entry& entry, const btTransform& pose, const Vector3& point) {
    const Mesh& mesh = *entry.description.mesh;
    const std::vector<Vector3>& positions = mesh.Positions();
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    auto toWorld = [&](std::uint32_t index) {
        return FromBullet(pose * ToBullet(Vector3::Scale(positions[index], entry.scaled.meshScale)));
    };
    Vector3 best = point;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Adding 2 to `i` avoids an unsigned underflow on an empty list and skips an incomplete
    // triangle: with 7 indices, triangles start at 0 and 3.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 candidate = ShapeGeometry::ClosestPointOnTriangle(
            point, toWorld(indices[i]), toWorld(indices[i + 1]), toWorld(indices[i + 2]));
        const float distance = (candidate - point).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

} // namespace

std::optional<Penetration> PhysicsWorld::ComputePenetration(const Collider& a, const Pose& poseA, const Collider& b,
                                                            const Pose& poseB) {
    // This reference survives even if making the second record grows `slots`, since the vector
    // holds pointers to the records.
    const Entry& entryA = RecordOf(a, Slot(a));
    const Entry& entryB = RecordOf(b, Slot(b));
    if (!entryA.shape || !entryB.shape) {
        return std::nullopt;
    }
    Probe probeA(entryA, poseA), probeB(entryB, poseB);
    DeepestContact deepest(probeA.object);
    GetWorld().world.contactPairTest(&probeA.object, &probeB.object, deepest);
    if (deepest.depth >= -TouchTolerance) {
        return std::nullopt;
    }
    // The depth is a negative distance, so -0.3 is reported as a move of 0.3.
    return Penetration{FromBullet(deepest.direction).Normalized(), -static_cast<float>(deepest.depth)};
}

Vector3 PhysicsWorld::ClosestPoint(const Vector3& point, const Collider& collider, const Pose& pose) {
    const Entry& entry = RecordOf(collider, Slot(collider));
    const Quaternion rotation = pose.rotation.Normalized();
    // Box, sphere and capsule are solved in the shape's own frame and the result is turned back.
    // For an unrotated box with half extents 1 at (5, 0, 0), the point (9, 0, 0) becomes (4, 0,
    // 0), its nearest point is (1, 0, 0), and the answer is (6, 0, 0).
    if (entry.scaled.kind != ColliderShapeKind::Mesh) {
        const Vector3 origin = pose.position + rotation * entry.scaled.offset;
        const Vector3 local = Quaternion::Inverse(rotation) * (point - origin);
        return origin + rotation * ShapeGeometry::ClosestPointOnPrimitive(entry.scaled, local);
    }
    if (!entry.shape) {
        return point;
    }
    const btTransform at = ShapeTransform(entry.scaled, pose.position, rotation);
    return entry.description.convex ? ClosestOnHull(entry, at, point) : ClosestOnTriangles(entry, at, point);
}

Bounds PhysicsWorld::WorldBounds(const Collider& collider) {
    const Entry& entry = RecordOf(collider, Slot(collider));
    if (!entry.shape) {
        // Without a shape there is no extent, so the result is a box of zero size at the shape's
        // position.
        return Bounds(FromBullet(entry.object.getWorldTransform().getOrigin()), Vector3::Zero());
    }
    btVector3 boxMin, boxMax;
    // For a rotated mesh this encloses its rotated local box, so the bounds can be larger than the
    // triangles need.
    entry.shape->getAabb(entry.object.getWorldTransform(), boxMin, boxMax);
    Bounds bounds;
    bounds.SetMinMax(FromBullet(boxMin), FromBullet(boxMax));
    return bounds;
}

} // namespace engine
