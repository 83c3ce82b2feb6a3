/*
 * Drags another transform towards this one a little each frame, or puts it there at once through
 * Sync; both do nothing while no object is set.
 */
#include "game/kit/PullJoint.h"

#include <algorithm>

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace stowly {

void PullJoint::Describe(engine::TypeBuilder<PullJoint>& type) {
    type.Field("_pulledObject", &PullJoint::_pulledObject);
    // Goes through SetSpeed, so a described value is clamped too: 3 becomes 1.
    type.Property(
        "_speed", [](const PullJoint& joint) { return joint._speed; },
        [](PullJoint& joint, float speed) { joint.SetSpeed(speed); });
}

void PullJoint::SetPulledObject(engine::Transform* pulled) {
    _pulledObject = pulled;
}

void PullJoint::SetSpeed(float speed) {
    _speed = std::clamp(speed, MinSpeed, MaxSpeed);
}

void PullJoint::Sync() {
    if (engine::Transform* pulled = _pulledObject.Get()) {
        pulled->SetPosition(GetTransform().Position());
    }
}

void PullJoint::HandleUpdate() {
    engine::Transform* pulled = _pulledObject.Get();
    if (pulled == nullptr) {
        return;
    }
    const engine::Vector3 gap = GetTransform().Position() - pulled->Position();
    if (gap.Magnitude() < MinDistance) {
        return;
    }
    // At speed 0.25 a gap of 2 shrinks to 1.5, then 1.125; the fraction is per frame, not scaled
    // by elapsed time.
    pulled->SetPosition(pulled->Position() + gap * _speed);
}

} // namespace stowly
