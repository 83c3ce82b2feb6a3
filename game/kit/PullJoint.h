#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// Makes `PulledObject` follow this object with a lag: every frame it closes the fraction `Speed` of the gap, so a
/// held limb trails the finger. Main thread only.
class PullJoint final : public engine::Component {
public:
    static constexpr float MinSpeed = 0.01f;
    static constexpr float MaxSpeed = 1.0f;
    /// Gaps shorter than this (world units) are left as they are.
    static constexpr float MinDistance = 0.01f;

    /// "_pulledObject", "_speed".
    static void Describe(engine::TypeBuilder<PullJoint>& type);

    engine::Transform* PulledObject() const { return _pulledObject.Get(); }
    void SetPulledObject(engine::Transform* pulled);
    /// The fraction of the gap closed per frame, clamped to [`MinSpeed`, `MaxSpeed`].
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    /// Puts the pulled object on this object's position at once.
    void Sync();

protected:
    void HandleUpdate() override;

private:
    engine::Ref<engine::Transform> _pulledObject;
    float _speed = MinSpeed;
};

} // namespace stowly
