#pragma once

#include "engine/async/RoutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class Transform;
} // namespace engine

namespace quillora {

/// Spins a transform about an axis of its own at a constant speed, on unscaled time, until stopped. It remembers a
/// default rotation to go back to.
class Rotator3D final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Rotator3D>& type);

    /// Rotates `target` from now on and remembers its rotation as the default.
    void SetTarget(engine::Transform& target);
    /// Remembers the target's local rotation as the one `ResetToDefault` restores.
    void SetAsDefault();
    /// Gives the target back the remembered local rotation.
    void ResetToDefault();
    /// Starts spinning; nothing when already spinning.
    void StartRotation();
    /// Stops spinning, and with `resetToDefault` restores the remembered rotation; nothing when not spinning.
    void StopRotation(bool resetToDefault);
    bool IsRotating() const;

    /// Degrees per second.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    /// The axis in the target's own space.
    void SetAxes(const engine::Vector3& axes) { _axes = axes; }

protected:
    void HandleCreated() override;

private:
    friend class Rotator3DRoutine;
    void Step(float seconds);

    engine::Vector3 _axes{0.0f, 1.0f, 0.0f};
    float _angularSpeed = 45.0f;
    engine::Ref<engine::Transform> _target;
    bool _isRotationSet = false;
    engine::Quaternion _defaultRotation = engine::Quaternion::Identity();
    engine::RoutineHandle _rotationRoutine;
};

} // namespace quillora
