/*
 * Cancels the effect of the object's own movement on its direct children. Creation stores a
 * reference pose; once the pose version differs, the update compares the current pose with the
 * stored one, applies the inverse to the children and, if asked, to the collider centres. The pose
 * is stored again last, so the next frame undoes only what is new.
 */
#include "toolkit/components/ChildrenTransformFreezer.h"

#include <vector>

#include "engine/core/types/TypeBuilder.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/extensions/SceneObjectExtensions.h"
#include "toolkit/extensions/VectorExtensions.h"

namespace zorn {
namespace {

using extensions::VectorExtensions;

// Handles all components of type C on the object, which must offer `Center` and `SetCenter`.
template <class C>
void ShiftCenters(engine::SceneObject& object, const engine::Vector3& offset) {
    std::vector<C*> colliders;
    object.GetComponents<C>(colliders);
    for (C* collider : colliders) {
        collider->SetCenter(collider->Center() - offset);
    }
}

} // namespace

void ChildrenTransformFreezer::Describe(engine::TypeBuilder<ChildrenTransformFreezer>& type) {
    type.Field("_affectDisabled", &ChildrenTransformFreezer::_affectDisabled);
    type.Field("_keepColliders", &ChildrenTransformFreezer::_keepColliders);
    type.Field("_rotateButKeepGeometry", &ChildrenTransformFreezer::_rotateButKeepGeometry);
}

void ChildrenTransformFreezer::UpdateValues() {
    const engine::Transform& transform = GetTransform();
    _localPosition = transform.LocalPosition();
    _position = transform.Position();
    _rotation = transform.Rotation();
    _scale = transform.LocalScale();
    // The call at creation records the version; calls from the update come with the flag already
    // set and keep the old one.
    _poseVersionSeen = _changed ? _poseVersionSeen : transform.PoseVersion();
}

bool ChildrenTransformFreezer::HasChanged() {
    // Once the pose has changed the flag stays set, as nothing here clears it: the freeze then runs every frame,
    // which leaves still children unchanged.
    _changed = _changed || GetTransform().PoseVersion() != _poseVersionSeen;
    return _changed;
}

void ChildrenTransformFreezer::HandleUpdate() {
    if (!HasChanged()) {
        return;
    }
    const engine::Vector3 scale = GetTransform().LocalScale();
    // A zero scale would give a zero ratio, by which the children's scales and positions would
    // then be divided.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) {
        return;
    }
    engine::SceneObject& object = GetSceneObject();
    bool anyChild = false;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        anyChild = anyChild || _affectDisabled || object.Child(i).ActiveSelf();
    }
    if (!anyChild) {
        // The stored pose stays as it was, so the movement made meanwhile is undone in one go when
        // a child next qualifies.
        return;
    }
    FreezeChildren();
    if (_keepColliders) {
        KeepColliders();
    }
    // Must come last: both steps above measure the change against the stored pose.
    UpdateValues();
}

void ChildrenTransformFreezer::FreezeChildren() {
    const engine::Transform& transform = GetTransform();
    const engine::Vector3 position = transform.Position();
    // The turn that leads from the current world rotation back to the stored one: after a 90
    // degree turn it is -90 degrees about the same axis.
    const engine::Quaternion turn = _rotation * engine::Quaternion::Inverse(transform.Rotation());
    const engine::Vector3 scaleRatio = VectorExtensions::Divide(transform.LocalScale(), _scale);
    const engine::Vector3 moved = position - _position;
    engine::SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        if (!_affectDisabled && !child.ActiveSelf()) {
            continue;
        }
        engine::Transform& childTransform = child.GetTransform();
        // With the flag set the children turn along with the object, and only scaling and movement
        // are undone.
        if (!_rotateButKeepGeometry) {
            extensions::SceneObjectExtensions::RotateAround(childTransform, position, turn);
        }
        childTransform.SetLocalScale(VectorExtensions::Divide(childTransform.LocalScale(), scaleRatio));
        // If the scale went from 1 to 2, a child at local 4 goes to 2, which is again 4 units away
        // in the parent's space.
        childTransform.SetLocalPosition(VectorExtensions::Divide(childTransform.LocalPosition(), scaleRatio));
        // Comes after the turn, whose pivot is the new position, and after the division, which
        // would otherwise shrink this shift too.
        childTransform.SetPosition(childTransform.Position() - moved);
    }
}

void ChildrenTransformFreezer::KeepColliders() {
    const engine::Transform& transform = GetTransform();
    // The movement in the parent's space, turned into the object's own axes, in which centres are
    // given. Unrotated and moved by 3 on x, a centre at x 1 goes to -2.
    const engine::Vector3 offset =
        engine::Quaternion::Inverse(transform.LocalRotation()) * (transform.LocalPosition() - _localPosition);
    engine::SceneObject& object = GetSceneObject();
    ShiftCenters<engine::BoxCollider>(object, offset);
    ShiftCenters<engine::SphereCollider>(object, offset);
    ShiftCenters<engine::CapsuleCollider>(object, offset);
    ShiftCenters<engine::NavMeshObstacle>(object, offset);
}

} // namespace zorn
