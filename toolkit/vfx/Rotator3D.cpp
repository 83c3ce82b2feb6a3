/*
 * Spins the target by small steps from a routine that runs once a frame. The component holds the
 * routine's handle, which tells whether it is spinning, and the rotation that a reset restores.
 */
#include "toolkit/vfx/Rotator3D.h"

#include "engine/async/Routines.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace quillora {

class Rotator3DRoutine {
public:
    static engine::Routine Spin(engine::Ref<Rotator3D> rotator) {
        // The reference is tested before each step, so the loop ends once the component is gone.
        while (rotator) {
            rotator->Step(engine::Time::UnscaledDeltaTime());
            co_await engine::Routines::NextFrame();
        }
    }
};

void Rotator3D::Describe(engine::TypeBuilder<Rotator3D>& type) {
    type.Field("_axes", &Rotator3D::_axes);
    type.Field("_angularSpeed", &Rotator3D::_angularSpeed);
    type.Field("_target", &Rotator3D::_target);
}

void Rotator3D::HandleCreated() {
    // A target that is already set is kept; otherwise the component spins its own object.
    if (!_target) {
        _target = &GetTransform();
    }
    SetAsDefault();
}

void Rotator3D::SetTarget(engine::Transform& target) {
    _target = &target;
    SetAsDefault();
}

void Rotator3D::SetAsDefault() {
    if (_target) {
        _defaultRotation = _target->LocalRotation();
        _isRotationSet = true;
    }
}

void Rotator3D::ResetToDefault() {
    if (_target) {
        _target->SetLocalRotation(_defaultRotation);
    }
}

bool Rotator3D::IsRotating() const {
    return engine::Routines::IsRunning(_rotationRoutine);
}

void Rotator3D::StartRotation() {
    if (IsRotating()) {
        return;
    }
    // Covers a start before any default was taken, so that a later reset has a real rotation to
    // restore.
    if (!_isRotationSet) {
        SetAsDefault();
    }
    _rotationRoutine = engine::Routines::Start(*this, Rotator3DRoutine::Spin(engine::Ref<Rotator3D>(this)));
}

void Rotator3D::StopRotation(bool resetToDefault) {
    if (!IsRotating()) {
        return;
    }
    engine::Routines::Stop(_rotationRoutine);
    _rotationRoutine = {};
    // The reset follows the stop, so no further step turns the target away from the default. When
    // nothing was spinning, the early return skips the reset too.
    if (resetToDefault) {
        ResetToDefault();
    }
}

void Rotator3D::Step(float seconds) {
    if (_target) {
        // Multiplying on the right turns about the target's own axis. At 45 degrees per second, a
        // 0.02 s frame adds 0.9 degrees.
        _target->SetLocalRotation(_target->LocalRotation() *
                                  engine::Quaternion::AngleAxis(_angularSpeed * seconds, _axes));
    }
}

} // namespace quillora
