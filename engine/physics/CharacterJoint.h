#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
class Rigidbody;

/// A ball joint with limits between the rigid body on its object and `ConnectedBody` (the world when none), as a
/// limb hangs from its parent bone: the bodies keep the anchor points together, and the body may swing up to
/// `SwingLimit` degrees away from its rest direction and twist up to `TwistLimit` degrees about it. The rest pose is
/// the bodies' poses when the joint is made. With `AutoConfigureConnectedAnchor` the connected anchor is computed
/// from the anchor where the bodies stand; otherwise `ConnectedAnchor` (in the connected body's space) is used as
/// it is. Main thread only.
class CharacterJoint final : public Component {
public:
    /// "_connectedBody", "_anchor", "_connectedAnchor", "_autoConfigureConnectedAnchor", "_swingLimit",
    /// "_twistLimit".
    static void Describe(TypeBuilder<CharacterJoint>& type);

    CharacterJoint();
    ~CharacterJoint() override;

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    /// In the local space of this object.
    const Vector3& Anchor() const { return _anchor; }
    void SetAnchor(const Vector3& anchor);
    /// In the local space of the connected body (world space when none).
    const Vector3& ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(const Vector3& anchor);
    bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    /// Degrees, 0 to 180.
    float SwingLimit() const { return _swingLimit; }
    void SetSwingLimit(float degrees);
    float TwistLimit() const { return _twistLimit; }
    void SetTwistLimit(float degrees);

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    friend class DynamicsWorld;

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor;
    Vector3 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
    float _swingLimit = 45.0f;
    float _twistLimit = 30.0f;
    int _slot = -1; // the dynamics world's record of this joint while it is enabled
};

} // namespace engine
