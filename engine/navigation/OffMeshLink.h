#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
class Transform;

/// A way across a gap of the surface (a jump, a ladder, a door) from the start object to the end object, taken by
/// paths as one stretch. It joins the surface at the next bake or obstacle rebuild after it is enabled, and only
/// where both ends lie within `radius` of walkable ground. Main thread only.
class OffMeshLink final : public Component {
public:
    ~OffMeshLink() override;

    /// "startTransform", "endTransform" (paths to objects; empty: this object), "biDirectional", "radius".
    static void Describe(TypeBuilder<OffMeshLink>& type);

    Vector3 StartPosition() const;
    Vector3 EndPosition() const;
    void SetStart(Transform* start);
    void SetEnd(Transform* end);
    bool BiDirectional() const { return _biDirectional; }
    void SetBiDirectional(bool biDirectional);
    /// World units around each end within which the surface must lie.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    Ref<Transform> _startTransform;
    Ref<Transform> _endTransform;
    bool _biDirectional = true;
    float _radius = 0.5f;
};

} // namespace engine
