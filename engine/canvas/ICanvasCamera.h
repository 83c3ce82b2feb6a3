#pragma once

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Lifetime;

/// What a camera-space or world canvas needs of the camera that shows it: where it is, how it projects, and the ray
/// under a screen point. The renderer's camera implements it. Screen points are pixels from the bottom left.
class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;
    /// The life of the object behind the camera, so that a canvas notices when it goes.
    virtual const Lifetime& CameraLifetime() const = 0;
    virtual Vector3 CameraPosition() const = 0;
    virtual Quaternion CameraRotation() const = 0;
    /// Half the height of the visible area at `distance` along the view (perspective or orthographic), world units.
    virtual float HalfHeightAt(float distance) const = 0;
    /// Projection times view.
    virtual Matrix4x4 WorldToClip() const = 0;
    /// The ray from the camera through a screen point.
    virtual Ray ScreenPointToRay(const Vector2& screenPoint) const = 0;
    /// Screen pixels of a world point; z is its distance in front of the camera.
    virtual Vector3 WorldToScreenPoint(const Vector3& world) const = 0;
};

} // namespace engine
