/*
 * Stores each object's local position, rotation and scale, and derives the world matrix and world
 * rotation from them on demand. Setters end in MarkMoved, which dirties the whole subtree and
 * raises its version counters. World getters go through Refresh, which brings the ancestors up to
 * date first. World setters convert their argument into the parent's space and hand it to the
 * local setters, so the local pose is the only stored truth. GLM does the arithmetic, with ToGlm
 * and FromGlm converting at the edges.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr double DegreesPerTurn = 360.0;
// Euler angles this close to a whole degree read as that degree, so that 359.9999 reads 0.
constexpr double EulerSnapTolerance = 1e-3;
// |sin(pitch)| above this counts as looking straight up or down, where yaw and roll share one axis.
constexpr double GimbalLimit = 1.0 - 1e-6;
constexpr float ParallelTolerance = 1e-6f;

glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromGlm(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::quat ToGlm(const Quaternion& q) {
    // The GLM constructor takes w first, whereas the engine's quaternion is filled with w last.
    return glm::quat(q.w, q.x, q.y, q.z);
}
Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 result;
    // The raw copy below relies on equal sizes; a mismatch stops the build here.
    static_assert(sizeof(result) == sizeof(m.m));
    std::memcpy(&result, m.m, sizeof(m.m)); // both column by column
    return result;
}
Matrix4x4 FromGlm(const glm::mat4& m) {
    Matrix4x4 result;
    std::memcpy(result.m, &m, sizeof(result.m));
    return result;
}

// Zero (or a broken value) becomes the identity rather than spreading NaNs through the tree.
glm::quat Normalized(const glm::quat& q) {
    const float length = glm::length(q);
    // The negated comparison also catches a NaN length, since NaN compares false with everything.
    if (!(length > 0.0f) || !std::isfinite(length)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return q / length;
}

glm::quat FromEuler(const Vector3& degrees) {
    const glm::quat x = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return y * x * z; // Z first, then X, then Y
}

float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which the next step turns into 270.
    double wrapped = std::fmod(degrees, DegreesPerTurn);
    if (wrapped < 0.0) {
        wrapped += DegreesPerTurn;
    }
    const double whole = std::round(wrapped);
    if (std::abs(wrapped - whole) < EulerSnapTolerance) {
        wrapped = whole;
    }
    // Snapping can land on exactly 360, which has to read as 0: 359.9999 rounds to 360 and leaves
    // here as 0.
    if (wrapped >= DegreesPerTurn) {
        wrapped -= DegreesPerTurn;
    }
    return static_cast<float>(wrapped);
}

// Reads R = Ry * Rx * Rz back; m[column][row].
Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::dquat(rotation.w, rotation.x, rotation.y, rotation.z));
    // The third column of R is (sin y cos x, -sin x, cos y cos x), which yields both pitch and
    // yaw. Rounding can push the sine slightly past 1, where asin would return NaN, hence the
    // clamp.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // asin covers only -90 to 90 degrees, so a larger pitch comes back as another triple for the
    // same rotation: (120, 0, 0) reads as (60, 180, 180).
    const double x = std::asin(sinX);
    double y = 0.0;
    double z = 0.0;
    if (std::abs(sinX) < GimbalLimit) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Roll stays 0 and yaw takes up the whole remaining turn. At pitch 90, yaw 30 with roll 10
        // reads back as yaw 20 with roll 0.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

// Builds the rotation whose columns are right, up and forward, so that +Z lands on `forward`.
// Forward (0, 0, 1) with up (0, 1, 0) gives the identity. `forward` must not be zero, because it
// is normalised unchecked; LookAt tests this first.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, f);
    // A zero `up` vector also ends up here, since its cross product vanishes too.
    if (glm::length(right) < ParallelTolerance) {
        // Looking along the up axis leaves the roll free: take it from the world's forward (or right) axis.
        const glm::vec3 fallback = std::abs(f.z) < 1.0f - ParallelTolerance ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        right = glm::cross(fallback, f);
    }
    right = glm::normalize(right);
    const glm::vec3 trueUp = glm::cross(f, right);
    return Normalized(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

} // namespace

const Lifetime& Transform::GetLifetime() const {
    return _owner->GetLifetime();
}

// The hierarchy is kept in the scene objects, so this follows the owner's parent on each call;
// null at a root.
Transform* Transform::Parent() const {
    return _owner->_parent != nullptr ? &_owner->_parent->_transform : nullptr;
}

// Walks the subtree without stopping at children that are already dirty, because their versions
// must still grow for observers that compare them. The cost is one visit per descendant for each
// setter call, even if the value set is the same as before.
void Transform::MarkMoved() {
    _worldDirty = true;
    ++_poseVersion;
    for (const auto& child : _owner->_children) {
        child->_transform.MarkMoved();
    }
}

// Fills the mutable cache from const getters, so even concurrent reads of one transform need
// outside synchronisation. Ancestors are refreshed before their descendants, so a chain of dirty
// parents is resolved in one call.
void Transform::Refresh() const {
    if (!_worldDirty) {
        return;
    }
    const glm::quat localRotation = ToGlm(_localRotation);
    // Read right to left: a point is scaled, then rotated, then moved.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), ToGlm(_localPosition)) * glm::mat4_cast(localRotation) *
                            glm::scale(glm::mat4(1.0f), ToGlm(_localScale));
    if (const Transform* parent = Parent()) {
        parent->Refresh();
        _localToWorld = FromGlm(ToGlm(parent->_localToWorld) * local);
        // Rotation is accumulated apart from the matrix, which may contain scale and shear that
        // hide it. Normalising at each level keeps rounding errors from growing down a deep tree.
        _worldRotation = FromGlm(Normalized(ToGlm(parent->_worldRotation) * localRotation));
    } else {
        _localToWorld = FromGlm(local);
        _worldRotation = _localRotation;
    }
    _worldDirty = false;
}

std::uint64_t Transform::PoseVersion() const {
    return _poseVersion;
}

// Local pose -------------------------------------------------------------------------------------------------------

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    MarkMoved();
}
void Transform::SetLocalRotation(const Quaternion& rotation) {
    _localRotation = FromGlm(Normalized(ToGlm(rotation)));
    MarkMoved();
}
void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    MarkMoved();
}
Vector3 Transform::LocalEulerAngles() const {
    return ToEuler(_localRotation);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(FromGlm(FromEuler(degrees)));
}
void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    // Written directly, so that SetLocalRotation marks the subtree once for both changes.
    _localPosition = position;
    SetLocalRotation(rotation);
}

// World pose -------------------------------------------------------------------------------------------------------

Vector3 Transform::Position() const {
    Refresh();
    // The matrix is stored by columns, so the translation occupies elements 12 to 14.
    return {_localToWorld.m[12], _localToWorld.m[13], _localToWorld.m[14]};
}
void Transform::SetPosition(const Vector3& position) {
    if (const Transform* parent = Parent()) {
        // Inverts the parent's full matrix, which requires that no ancestor has a zero scale on an
        // axis.
        SetLocalPosition(parent->InverseTransformPoint(position));
    } else {
        SetLocalPosition(position);
    }
}
Quaternion Transform::Rotation() const {
    Refresh();
    return _worldRotation;
}
void Transform::SetRotation(const Quaternion& rotation) {
    if (const Transform* parent = Parent()) {
        // Removes the parent's rotation from the left: under a parent turned 90 degrees about Y, a
        // world turn of 120 becomes a local turn of 30.
        SetLocalRotation(FromGlm(glm::inverse(ToGlm(parent->Rotation())) * ToGlm(rotation)));
    } else {
        SetLocalRotation(rotation);
    }
}
Vector3 Transform::EulerAngles() const {
    return ToEuler(Rotation());
}
void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(FromGlm(FromEuler(degrees)));
}
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    // Either order works, since both conversions depend only on the parent's pose. Each call marks
    // the subtree, so the version grows by two.
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    Refresh();
    // Undoing the world rotation leaves the scale on the diagonal and any shear beside it, which
    // is dropped. A negative scale on a root keeps its sign.
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(ToGlm(_worldRotation))) * glm::mat3(ToGlm(_localToWorld));
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

Vector3 Transform::Right() const {
    return TransformDirection(Vector3::Right());
}
Vector3 Transform::Up() const {
    return TransformDirection(Vector3::Up());
}
Vector3 Transform::Forward() const {
    return TransformDirection(Vector3::Forward());
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    // The returned reference points into the cache: after a move it is out of date until a refresh
    // overwrites it in place.
    Refresh();
    return _localToWorld;
}
Matrix4x4 Transform::WorldToLocalMatrix() const {
    return FromGlm(glm::inverse(ToGlm(LocalToWorldMatrix())));
}

void Transform::SetLocalFromWorld(const Matrix4x4& world, const Quaternion& worldRotation) {
    const Transform* parent = Parent();
    const glm::mat4 local =
        parent != nullptr ? glm::inverse(ToGlm(parent->LocalToWorldMatrix())) * ToGlm(world) : ToGlm(world);
    const glm::quat localRotation = parent != nullptr
                                        ? Normalized(glm::inverse(ToGlm(parent->Rotation())) * ToGlm(worldRotation))
                                        : ToGlm(worldRotation);
    // Extracts the scale from the diagonal as LossyScale does, so a sheared local matrix is
    // matched only approximately.
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(localRotation)) * glm::mat3(local);
    _localPosition = FromGlm(glm::vec3(local[3]));
    _localRotation = FromGlm(localRotation);
    _localScale = {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
    // The cached matrix must be rebuilt from the new local values even when the world pose comes
    // out unchanged.
    MarkMoved();
}

// Conversions ------------------------------------------------------------------------------------------------------

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // A w of 1 lets the translation apply; the vector conversions use the 3x3 part to leave it
    // out.
    return FromGlm(glm::vec3(ToGlm(LocalToWorldMatrix()) * glm::vec4(ToGlm(local), 1.0f)));
}
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return FromGlm(glm::vec3(glm::inverse(ToGlm(LocalToWorldMatrix())) * glm::vec4(ToGlm(world), 1.0f)));
}
Vector3 Transform::TransformDirection(const Vector3& local) const {
    return FromGlm(ToGlm(Rotation()) * ToGlm(local));
}
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return FromGlm(glm::inverse(ToGlm(Rotation())) * ToGlm(world));
}
Vector3 Transform::TransformVector(const Vector3& local) const {
    return FromGlm(glm::mat3(ToGlm(LocalToWorldMatrix())) * ToGlm(local));
}
Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    return FromGlm(glm::inverse(glm::mat3(ToGlm(LocalToWorldMatrix()))) * ToGlm(world));
}

// Motion -----------------------------------------------------------------------------------------------------------

void Transform::Translate(const Vector3& offset, bool inWorldSpace) {
    // A local offset is turned but not scaled: (0, 0, 1) on an object turned 90 degrees about Y
    // moves it one unit along world +X.
    SetPosition(Position() + (inWorldSpace ? offset : TransformDirection(offset)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
    const glm::quat turn = FromEuler(eulerDegrees);
    // Multiplying the turn on the left rotates about the world axes, on the right about the
    // object's own.
    if (inWorldSpace) {
        SetRotation(FromGlm(turn * ToGlm(Rotation())));
    } else {
        SetLocalRotation(FromGlm(ToGlm(_localRotation) * turn));
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const glm::vec3 direction = ToGlm(axis);
    // A zero axis cannot be normalised, so the call changes nothing.
    if (glm::length(direction) < ParallelTolerance) {
        return;
    }
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(direction));
    const glm::vec3 pivot = ToGlm(point);
    // Swings the offset from the pivot: (1, 0, 0) turned 90 degrees about Y around the origin
    // arrives at (0, 0, -1).
    SetPosition(FromGlm(pivot + turn * (ToGlm(Position()) - pivot)));
    SetRotation(FromGlm(turn * ToGlm(Rotation())));
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const glm::vec3 direction = ToGlm(target) - ToGlm(Position());
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (glm::length(direction) < ParallelTolerance) {
        return;
    }
    SetRotation(FromGlm(LookRotation(direction, ToGlm(worldUp))));
}

} // namespace engine
