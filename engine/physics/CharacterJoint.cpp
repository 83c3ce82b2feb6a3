/*
 * Keeps a joint's settings and signs it in and out of the dynamics world as it is enabled and
 * disabled. The constraint itself is made by `DynamicsWorld::Step`; a new body, anchor or limit
 * calls `Reconfigure`, which drops the constraint so that the next step makes it afresh.
 */
#include "engine/physics/CharacterJoint.h"

#include <algorithm>

#include "engine/core/types/TypeBuilder.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float MaxLimit = 180.0f; // degrees
}

void CharacterJoint::Describe(TypeBuilder<CharacterJoint>& type) {
    // Fields bind straight to the members, past the setters, so limits loaded this way are not
    // clamped here; `BuildJoint` clamps them again.
    type.Field("_connectedBody", &CharacterJoint::_connectedBody);
    type.Field("_anchor", &CharacterJoint::_anchor);
    type.Field("_connectedAnchor", &CharacterJoint::_connectedAnchor);
    type.Field("_autoConfigureConnectedAnchor", &CharacterJoint::_autoConfigureConnectedAnchor);
    type.Field("_swingLimit", &CharacterJoint::_swingLimit);
    type.Field("_twistLimit", &CharacterJoint::_twistLimit);
}

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() {
    // After a disable the record is already gone, and this second `Leave` finds nothing to do.
    DynamicsWorld::Leave(*this);
}

void CharacterJoint::HandleEnabled() {
    DynamicsWorld::Enter(*this);
}

void CharacterJoint::HandleDisabled() {
    DynamicsWorld::Leave(*this);
}

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    DynamicsWorld::Reconfigure(*this);
}

void CharacterJoint::SetAnchor(const Vector3& anchor) {
    _anchor = anchor;
    DynamicsWorld::Reconfigure(*this);
}

void CharacterJoint::SetConnectedAnchor(const Vector3& anchor) {
    _connectedAnchor = anchor;
}

void CharacterJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
    _autoConfigureConnectedAnchor = automatic;
}

void CharacterJoint::SetSwingLimit(float degrees) {
    _swingLimit = std::clamp(degrees, 0.0f, MaxLimit);
    DynamicsWorld::Reconfigure(*this);
}

void CharacterJoint::SetTwistLimit(float degrees) {
    _twistLimit = std::clamp(degrees, 0.0f, MaxLimit);
    DynamicsWorld::Reconfigure(*this);
}

} // namespace engine
