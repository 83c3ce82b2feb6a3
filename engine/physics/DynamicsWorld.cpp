/*
 * Runs rigid bodies and character joints in one Bullet world and keeps them in step with the
 * scene's transforms. A body gets its Bullet counterpart as it enters; a joint gets only a record,
 * and its constraint is made in a later step, once its bodies are there. Each step takes in poses
 * changed from outside, builds waiting joints, advances Bullet and writes the results back. The
 * pose version stored per body tells the world's own writes from other moves. Records point at
 * their components without owning them, so a component must leave before it is destroyed.
 */
#include "engine/physics/DynamicsWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Bodies move before the collision world picks up moved objects (order 100).
constexpr int SimulationOrder = 90;
// Bullet takes a mass of 0 to mean a body that never moves, so a dynamic body needs something
// above it.
constexpr float MinimumMass = 0.001f;
constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;
// A body made of no collider still needs a shape for its inertia: a small sphere, which collides with nothing.
constexpr float PointRadius = 0.01f;
// With group and mask both 0, Bullet's broadphase filter rejects every pair that the body could
// form.
constexpr int NoCollisionGroup = 0;

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// Scale is left out because a Bullet pose has none; `BuildShape` works it into the shapes instead.
btTransform PoseOf(const Transform& transform) {
    return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
}

// The Bullet body points at the compound shape, and that at the parts, none of them owned by
// Bullet. Members are destroyed in reverse order, so `native` goes before the shapes it uses.
// Records must stay at one address, since the Bullet body's user pointer and the joint records
// refer to them.
struct BodyRecord {
    Rigidbody* body = nullptr;
    std::unique_ptr<btCompoundShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::unique_ptr<btRigidBody> native;
    std::uint64_t writtenPose = 0; // the transform's pose version right after the world last wrote it
    bool hasColliders = false;
    bool shapeSettled = false; // colliders added after the body are picked up at its first step
};

// An empty `native` means that the constraint is still to be made, or was dropped and waits to be
// made again. The two body pointers let `DropJointsOf` find the constraints of a leaving body;
// `bodyB` is null when no connected body is set.
struct JointRecord {
    CharacterJoint* joint = nullptr;
    std::unique_ptr<btConeTwistConstraint> native;
    const BodyRecord* bodyA = nullptr;
    const BodyRecord* bodyB = nullptr;
};

class SimulationStep final : public FrameSystem {
public:
    void Run(FrameStep) override { DynamicsWorld::Step(Time::FixedDeltaTime()); }
};

struct World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Bullet keeps pointers to the four objects passed here, so they must be declared before the
    // world: they are then built earlier and destroyed later.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<BodyRecord>> bodies; // in order of entering, so that every run steps alike
    std::vector<std::unique_ptr<JointRecord>> joints;
    SimulationStep step;
    bool stepInstalled = false;

    World() { world.setGravity(btVector3(0, DynamicsWorld::Gravity, 0)); }
};

// Bodies can outlive any static destructor order (the persistent scene), so the world is never torn down.
World& GetWorld() {
    static World* world = new World;
    return *world;
}

// Searches all the records, so the cost grows with the number of bodies. Null means that the body
// is not in the world, which callers take as nothing to do.
BodyRecord* RecordOf(const Rigidbody* body) {
    if (body == nullptr) {
        return nullptr;
    }
    for (const auto& record : GetWorld().bodies) {
        if (record->body == body) {
            return record.get();
        }
    }
    return nullptr;
}

btRigidBody* NativeOf(const Rigidbody& body) {
    BodyRecord* record = RecordOf(&body);
    return record != nullptr ? record->native.get() : nullptr;
}

// Makes the Bullet shape for one collider, already scaled. The result is null for a mesh collider
// without a mesh or vertices, and `BuildShape` then leaves that collider out.
std::unique_ptr<btCollisionShape> PartFor(const ScaledShape& s, const ColliderShape& shape) {
    std::unique_ptr<btCollisionShape> part;
    switch (s.kind) {
    case ColliderShapeKind::Box:
        part = std::make_unique<btBoxShape>(ToBullet(s.halfExtents));
        break;
    case ColliderShapeKind::Sphere:
        part = std::make_unique<btSphereShape>(s.radius);
        break;
    case ColliderShapeKind::Capsule:
        // Bullet's capsule length runs between the centres of the caps. With a radius of 0.5 and a
        // half segment of 0.5 it gets 1, and the whole capsule is 2 units long.
        if (s.axis == 0) {
            part = std::make_unique<btCapsuleShapeX>(s.radius, 2 * s.halfSegment);
        } else if (s.axis == 2) {
            part = std::make_unique<btCapsuleShapeZ>(s.radius, 2 * s.halfSegment);
        } else {
            part = std::make_unique<btCapsuleShape>(s.radius, 2 * s.halfSegment);
        }
        break;
    case ColliderShapeKind::Mesh:
        // A moving mesh is simulated as the convex hull of its vertices, whatever the shape's
        // `convex` flag says, so hollows are filled.
        if (shape.mesh != nullptr && shape.mesh->VertexCount() > 0) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (const Vector3& p : shape.mesh->Positions()) {
                // Passing false puts off the bounds update, which would otherwise run for each
                // point; `recalcLocalAabb` does it once after the loop.
                hull->addPoint(ToBullet(Vector3(p.x * s.meshScale.x, p.y * s.meshScale.y, p.z * s.meshScale.z)), false);
            }
            hull->recalcLocalAabb();
            part = std::move(hull);
        }
        break;
    }
    if (part) {
        part->setMargin(0); // the default margin would make contacts off by 0.04
    }
    return part;
}

/// The colliders on the body's object make its shape, each placed at its scaled centre.
void BuildShape(BodyRecord& record) {
    record.shape = std::make_unique<btCompoundShape>();
    record.parts.clear();
    record.hasColliders = false;
    const SceneObject& object = record.body->GetSceneObject();
    // The scale is fixed into the parts as it stands at this moment. Bullet takes the compound's
    // origin as the centre of mass, so the body turns about its object's origin, wherever the
    // colliders lie.
    const Vector3 scale = object.GetTransform().LossyScale();
    std::vector<Collider*> colliders;
    object.GetComponents(colliders);
    for (Collider* collider : colliders) {
        if (collider->IsTrigger() || !collider->Enabled()) {
            continue;
        }
        const ColliderShape shape = collider->Shape();
        const ScaledShape scaled = ShapeGeometry::Scale(shape, scale);
        std::unique_ptr<btCollisionShape> part = PartFor(scaled, shape);
        if (!part) {
            continue;
        }
        btTransform local;
        local.setIdentity();
        local.setOrigin(ToBullet(scaled.offset));
        // The compound keeps a bare pointer to the part, so `parts` has to hold the part for as
        // long as the compound is in use.
        record.shape->addChildShape(local, part.get());
        record.parts.push_back(std::move(part));
        record.hasColliders = true;
    }
    if (!record.hasColliders) {
        auto point = std::make_unique<btSphereShape>(PointRadius);
        btTransform local;
        local.setIdentity();
        record.shape->addChildShape(local, point.get());
        record.parts.push_back(std::move(point));
    }
}

// Applies all the body's settings to an existing Bullet body, whose shape must be built first
// because the inertia comes from it. Callers follow it with `AddToWorld`.
void ApplyMass(BodyRecord& record) {
    const Rigidbody& body = *record.body;
    btRigidBody& native = *record.native;
    if (body.IsKinematic()) {
        // Mass 0 stops forces and contacts from moving the body, the flag marks it as driven from
        // outside, and the activation state keeps Bullet from putting it to sleep. Speed left from
        // its dynamic time is cleared.
        native.setMassProps(0, btVector3(0, 0, 0));
        native.setCollisionFlags(native.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        native.setActivationState(DISABLE_DEACTIVATION);
        native.setLinearVelocity(btVector3(0, 0, 0));
        native.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        const float mass = std::max(body.Mass(), MinimumMass);
        btVector3 inertia(0, 0, 0);
        record.shape->calculateLocalInertia(mass, inertia);
        native.setMassProps(mass, inertia);
        native.setCollisionFlags(native.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // The plain setter does not replace `DISABLE_DEACTIVATION`, so a body that was kinematic
        // could never sleep again without the forced one. This also wakes a sleeping body whenever
        // its settings are applied.
        native.forceActivationState(ACTIVE_TAG);
        native.setDeactivationTime(0);
    }
    // `setMassProps` changes only the inertia in the body's own axes; the world-space tensor that
    // torques use has to be recomputed from it.
    native.updateInertiaTensor();
    native.setDamping(std::max(body.Drag(), 0.0f), std::max(body.AngularDrag(), 0.0f));
    native.setGravity(body.UseGravity() && !body.IsKinematic() ? btVector3(0, DynamicsWorld::Gravity, 0)
                                                               : btVector3(0, 0, 0));
    native.setFriction(body.Friction());
    native.setRestitution(body.Bounciness());
}

void AddToWorld(BodyRecord& record) {
    // Bullet takes the filter when a body is added, so a body that gains or loses its last
    // collider must be removed and added again.
    const int group = record.hasColliders ? btBroadphaseProxy::DefaultFilter : NoCollisionGroup;
    const int mask = record.hasColliders ? btBroadphaseProxy::AllFilter : NoCollisionGroup;
    GetWorld().world.addRigidBody(record.native.get(), group, mask);
    // Adding a body gives it the world's gravity; a body without gravity keeps none.
    const Rigidbody& body = *record.body;
    record.native->setGravity(body.UseGravity() && !body.IsKinematic() ? btVector3(0, DynamicsWorld::Gravity, 0)
                                                                       : btVector3(0, 0, 0));
}

// A Bullet constraint refers to its bodies directly, so it has to go before either of them does.
// The joint's record stays, and a later step can build the constraint again if the body comes
// back.
void DropJointsOf(const BodyRecord* record) {
    for (const auto& joint : GetWorld().joints) {
        if (joint->native && (joint->bodyA == record || joint->bodyB == record)) {
            GetWorld().world.removeConstraint(joint->native.get());
            joint->native.reset();
            joint->bodyA = joint->bodyB = nullptr;
        }
    }
}

void MakeNative(BodyRecord& record) {
    BuildShape(record);
    const btTransform pose = PoseOf(record.body->GetTransform());
    // The mass here is a placeholder that `ApplyMass` replaces. Without a motion state, Bullet's
    // pose is read and written directly by `ReadPoses` and `WritePoses`.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, record.shape.get());
    info.m_startWorldTransform = pose;
    record.native = std::make_unique<btRigidBody>(info);
    record.native->setUserPointer(&record);
    ApplyMass(record);
    AddToWorld(record);
    // Noting the version now keeps the first step from taking the starting pose for a move.
    record.writtenPose = record.body->GetTransform().PoseVersion();
}

JointRecord* RecordOf(const CharacterJoint& joint) {
    for (const auto& record : GetWorld().joints) {
        if (record->joint == &joint) {
            return record.get();
        }
    }
    return nullptr;
}

btTransform Inverse(const btTransform& t) {
    return t.inverse();
}

/// Makes the joint between its bodies where they stand now, once both have records.
void BuildJoint(JointRecord& record) {
    CharacterJoint& joint = *record.joint;
    BodyRecord* a = RecordOf(joint.GetComponent<Rigidbody>());
    Rigidbody* connected = joint.ConnectedBody();
    BodyRecord* b = connected != nullptr ? RecordOf(connected) : nullptr;
    // Leaving `native` empty makes `Step` try again next time. A connected body that has not
    // entered yet is waited for, rather than treated as no connected body.
    if (a == nullptr || a->native == nullptr || (connected != nullptr && (b == nullptr || b->native == nullptr))) {
        return;
    }
    const Transform& own = joint.GetTransform();
    const Vector3 worldAnchor = own.TransformPoint(joint.Anchor());
    const btTransform poseA = a->native->getWorldTransform();
    btTransform frameA;
    // Bullet twists about the frame's X axis, so an unrotated frame makes the body's own X axis
    // the twist axis.
    frameA.setIdentity();
    // The frame is relative to the body's pose, which has no scale, so the anchor goes by way of
    // world space. For an unrotated body at (0, 2, 0), a world anchor of (0, 3, 0) gives (0, 1,
    // 0).
    frameA.setOrigin(Inverse(poseA) * ToBullet(worldAnchor));
    const float swing = std::clamp(joint.SwingLimit(), 0.0f, 180.0f) * DegreesToRadians;
    const float twist = std::clamp(joint.TwistLimit(), 0.0f, 180.0f) * DegreesToRadians;
    if (b == nullptr) {
        record.native = std::make_unique<btConeTwistConstraint>(*a->native, frameA);
    } else {
        const btTransform poseB = b->native->getWorldTransform();
        const Transform& other = connected->GetTransform();
        if (joint.AutoConfigureConnectedAnchor()) {
            // The computed anchor is stored in the joint, so `ConnectedAnchor` reports it
            // afterwards. The setter does not call `Reconfigure`, which suits a call made in the
            // middle of building.
            joint.SetConnectedAnchor(other.InverseTransformPoint(worldAnchor));
        }
        const Vector3 connectedWorld = other.TransformPoint(joint.ConnectedAnchor());
        btTransform frameB;
        frameB.setIdentity();
        frameB.setOrigin(Inverse(poseB) * ToBullet(connectedWorld));
        // The rest pose is the pose when the joint is made: frame B turned as A stands relative to B.
        frameB.setRotation(poseB.getRotation().inverse() * poseA.getRotation());
        record.native = std::make_unique<btConeTwistConstraint>(*a->native, *b->native, frameA, frameB);
    }
    // Equal swing spans give a round cone. Bullet expects radians: 45 degrees arrive as about
    // 0.785.
    record.native->setLimit(swing, swing, twist);
    record.bodyA = a;
    record.bodyB = b;
    // The true turns off collisions between the two linked bodies, which often overlap at the
    // joint.
    GetWorld().world.addConstraint(record.native.get(), true);
}

/// Builds the shape again from the colliders there are now, keeping the body's motion.
void RebuildShape(BodyRecord& record) {
    World& world = GetWorld();
    // Taking the body out also drops the contact pairs that Bullet cached for the old shape.
    world.world.removeRigidBody(record.native.get());
    // The Bullet body points at the old shape until `setCollisionShape`, and `BuildShape`
    // overwrites the record's members, so the old ones are held here until the function ends.
    std::unique_ptr<btCompoundShape> old = std::move(record.shape);
    std::vector<std::unique_ptr<btCollisionShape>> oldParts = std::move(record.parts);
    BuildShape(record);
    record.native->setCollisionShape(record.shape.get());
    ApplyMass(record);
    AddToWorld(record);
}

void ReadPoses() {
    for (const auto& record : GetWorld().bodies) {
        if (!record->shapeSettled) {
            record->shapeSettled = true;
            RebuildShape(*record);
        }
        const Transform& transform = record->body->GetTransform();
        // An equal version means that nothing has moved the transform since this world last wrote
        // or read it, so Bullet's pose stands.
        if (transform.PoseVersion() == record->writtenPose) {
            continue;
        }
        btRigidBody& native = *record->native;
        if (record->body->IsKinematic()) {
            native.setWorldTransform(PoseOf(transform));
            // Bullet derives a kinematic body's velocity from the gap between these two
            // transforms. Making them equal lets the body jump to its new pose without one.
            native.setInterpolationWorldTransform(native.getWorldTransform());
        } else {
            native.setWorldTransform(PoseOf(transform));
            // A sleeping body is not integrated and would hang in its new place, so the move wakes
            // it.
            native.activate(true);
        }
        record->writtenPose = transform.PoseVersion();
    }
}

void WritePoses() {
    for (const auto& record : GetWorld().bodies) {
        btRigidBody& native = *record->native;
        // Kinematic bodies follow their transform, not the other way round, and a sleeping body
        // has no new pose to write.
        if (record->body->IsKinematic() || !native.isActive()) {
            continue;
        }
        Transform& transform = record->body->GetTransform();
        const btTransform& pose = native.getWorldTransform();
        transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
        // The write itself raises the version. Without this line, the next `ReadPoses` would take
        // it for an outside move and wake the body at every step.
        record->writtenPose = transform.PoseVersion();
    }
}

} // namespace

void DynamicsWorld::Enter(Rigidbody& body) {
    World& world = GetWorld();
    // The step joins the frame loop with the first body; joints alone give it nothing to simulate.
    if (!world.stepInstalled) {
        world.stepInstalled = true;
        FrameLoop::Add(FrameStep::FixedUpdate, SimulationOrder, world.step);
    }
    if (RecordOf(&body) != nullptr) {
        return;
    }
    auto record = std::make_unique<BodyRecord>();
    record->body = &body;
    MakeNative(*record);
    world.bodies.push_back(std::move(record));
}

void DynamicsWorld::Leave(Rigidbody& body) {
    World& world = GetWorld();
    auto it = std::find_if(world.bodies.begin(), world.bodies.end(),
                           [&](const auto& record) { return record->body == &body; });
    if (it == world.bodies.end()) {
        return;
    }
    // Constraints go first, then the body leaves the Bullet world, and only then is the record
    // with its shapes freed. Erasing in place keeps the other bodies in their order.
    DropJointsOf(it->get());
    if ((*it)->native) {
        world.world.removeRigidBody((*it)->native.get());
    }
    world.bodies.erase(it);
}

void DynamicsWorld::Configure(Rigidbody& body) {
    BodyRecord* record = RecordOf(&body);
    if (record == nullptr || record->native == nullptr) {
        return;
    }
    // Bullet sorts a body among the static or the moving ones when it is added, so a switch to or
    // from kinematic takes effect fully only by removing and adding it.
    GetWorld().world.removeRigidBody(record->native.get());
    ApplyMass(*record);
    AddToWorld(*record);
}

// Makes a record only, because the joint may be enabled before its bodies have entered.
void DynamicsWorld::Enter(CharacterJoint& joint) {
    if (RecordOf(joint) == nullptr) {
        auto record = std::make_unique<JointRecord>();
        record->joint = &joint;
        GetWorld().joints.push_back(std::move(record));
    }
}

void DynamicsWorld::Leave(CharacterJoint& joint) {
    World& world = GetWorld();
    auto it = std::find_if(world.joints.begin(), world.joints.end(),
                           [&](const auto& record) { return record->joint == &joint; });
    if (it == world.joints.end()) {
        return;
    }
    if ((*it)->native) {
        world.world.removeConstraint((*it)->native.get());
    }
    world.joints.erase(it);
}

// Drops the constraint and leaves the rebuilding to the next step, so several changes in a row
// cost one build. The rest pose is then taken anew from where the bodies stand at that step.
void DynamicsWorld::Reconfigure(CharacterJoint& joint) {
    JointRecord* record = RecordOf(joint);
    if (record != nullptr && record->native) {
        GetWorld().world.removeConstraint(record->native.get());
        record->native.reset();
    }
}

// Gives zero for a body that is not in the world and for a kinematic one.
Vector3 DynamicsWorld::Velocity(const Rigidbody& body) {
    const btRigidBody* native = NativeOf(body);
    return native != nullptr && !body.IsKinematic() ? FromBullet(native->getLinearVelocity()) : Vector3();
}

void DynamicsWorld::SetVelocity(Rigidbody& body, const Vector3& velocity) {
    if (btRigidBody* native = NativeOf(body); native != nullptr && !body.IsKinematic()) {
        native->setLinearVelocity(ToBullet(velocity));
        // Setting a velocity does not wake a body in Bullet, and a sleeping one would not move.
        native->activate(true);
    }
}

Vector3 DynamicsWorld::AngularVelocity(const Rigidbody& body) {
    const btRigidBody* native = NativeOf(body);
    return native != nullptr && !body.IsKinematic() ? FromBullet(native->getAngularVelocity()) : Vector3();
}

void DynamicsWorld::SetAngularVelocity(Rigidbody& body, const Vector3& velocity) {
    if (btRigidBody* native = NativeOf(body); native != nullptr && !body.IsKinematic()) {
        native->setAngularVelocity(ToBullet(velocity));
        native->activate(true);
    }
}

void DynamicsWorld::AddForce(Rigidbody& body, const Vector3& force, ForceMode mode) {
    btRigidBody* native = NativeOf(body);
    if (native == nullptr || body.IsKinematic()) {
        return;
    }
    // Recovers the mass from Bullet's inverse: 0.5 gives 2. The lower bound keeps the division
    // finite.
    const float mass = 1.0f / std::max(native->getInvMass(), 1e-9f);
    const btVector3 amount = ToBullet(force);
    // For a mass of 2, an amount of 10 and a step of 0.02 s, and leaving out drag, `Force` adds
    // 0.1 to the speed, `Acceleration` 0.2, `Impulse` 5 and `VelocityChange` 10. The first two
    // gather until the step; the others change the velocity at once.
    switch (mode) {
    case ForceMode::Force:
        native->applyCentralForce(amount);
        break;
    case ForceMode::Acceleration:
        native->applyCentralForce(amount * mass);
        break;
    case ForceMode::Impulse:
        native->applyCentralImpulse(amount);
        break;
    case ForceMode::VelocityChange:
        native->setLinearVelocity(native->getLinearVelocity() + amount);
        break;
    }
    native->activate(true);
}

void DynamicsWorld::AddTorque(Rigidbody& body, const Vector3& torque, ForceMode mode) {
    btRigidBody* native = NativeOf(body);
    if (native == nullptr || body.IsKinematic()) {
        return;
    }
    const btVector3 amount = ToBullet(torque);
    switch (mode) {
    case ForceMode::Force:
        native->applyTorque(amount);
        break;
    case ForceMode::Acceleration:
        // Multiplying by the world inertia cancels the inverse inertia that Bullet applies, so the
        // amount acts as an angular acceleration whatever the body's shape and mass.
        native->applyTorque(native->getInvInertiaTensorWorld().inverse() * amount);
        break;
    case ForceMode::Impulse:
        native->applyTorqueImpulse(amount);
        break;
    case ForceMode::VelocityChange:
        native->setAngularVelocity(native->getAngularVelocity() + amount);
        break;
    }
    native->activate(true);
}

void DynamicsWorld::Sleep(Rigidbody& body) {
    if (btRigidBody* native = NativeOf(body); native != nullptr && !body.IsKinematic()) {
        native->setActivationState(ISLAND_SLEEPING);
    }
}

void DynamicsWorld::WakeUp(Rigidbody& body) {
    if (btRigidBody* native = NativeOf(body); native != nullptr && !body.IsKinematic()) {
        native->activate(true);
    }
}

bool DynamicsWorld::IsSleeping(const Rigidbody& body) {
    const btRigidBody* native = NativeOf(body);
    return native != nullptr && !body.IsKinematic() && native->getActivationState() == ISLAND_SLEEPING;
}

// Drops the forces and torques gathered since the last step; velocity, including that from
// impulses already applied, stays.
void DynamicsWorld::ClearForces(Rigidbody& body) {
    if (btRigidBody* native = NativeOf(body)) {
        native->clearForces();
    }
}

// Does at once what `ReadPoses` would do at the next step, but without waking the body. As the
// version is noted here, that step sees no move.
void DynamicsWorld::SyncFromTransform(Rigidbody& body) {
    BodyRecord* record = RecordOf(&body);
    if (record == nullptr || record->native == nullptr) {
        return;
    }
    record->native->setWorldTransform(PoseOf(body.GetTransform()));
    record->native->setInterpolationWorldTransform(record->native->getWorldTransform());
    record->writtenPose = body.GetTransform().PoseVersion();
}

void DynamicsWorld::Step(float seconds) {
    World& world = GetWorld();
    if (world.bodies.empty() || seconds <= 0) {
        return;
    }
    // Poses come first, so that joints built next take their rest pose from where the objects
    // stand now.
    ReadPoses();
    for (const auto& joint : world.joints) {
        if (!joint->native && joint->joint->IsActiveAndEnabled()) {
            BuildJoint(*joint);
        }
    }
    // With 0 substeps allowed, Bullet advances once by exactly `seconds`, instead of saving up
    // time and interpolating between fixed steps.
    world.world.stepSimulation(seconds, 0, seconds);
    WritePoses();
}

} // namespace engine
