/*
 * Pans an orthographic camera by keeping a focus point on a plane and placing the camera at a
 * fixed distance behind it. Creation fixes the plane, that distance and the view size that counts
 * as zoom 1. A gesture first refreshes the snapshot camera, and drags then map their screen points
 * through it, so the live camera can move without shifting the mapping. Drag results go into the
 * base's frame values and reach the camera when the gesture frame completes, while a pinch resizes
 * the camera at once. Edge scrolling bypasses the gesture and sets the focus point directly.
 */
#include "game/screens/scroll/CameraScrollArea.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/math/Ray.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/input/IDragAndScaleEventArgs.h"
#include "game/records/GameSettings.h"
#include "game/records/home/HomeGeneralSettings.h"

namespace stowly {

namespace {

// Used when no game settings exist: 0.15 makes the outer 150 pixels of a 1000 pixel wide screen
// scroll.
constexpr float DefaultEdgeBand = 0.15f;
constexpr float DefaultEdgeSpeed = 10.0f;

// Signed push for one axis: -1 or 1 where the band begins, growing as the inverse of the distance
// to the edge. With band 0.15, fraction 0.05 gives -3 and 0.95 gives 3. On the edge itself the
// division yields an infinity, which the caller has to filter out.
float EdgeFactor(float fraction, float band) {
    if (fraction <= band) {
        return -band / fraction;
    }
    if (fraction >= 1.0f - band) {
        return band / (1.0f - fraction);
    }
    return 0.0f;
}

} // namespace

void CameraScrollArea::Describe(engine::TypeBuilder<CameraScrollArea>& type) {
    type.Base<ScrollArea>();
    type.Field("_camera", &CameraScrollArea::_camera);
    type.Field("_areaCenter", &CameraScrollArea::_areaCenter);
    type.Field("_areaSize", &CameraScrollArea::_areaSize);
}

void CameraScrollArea::HandleCreated() {
    ScrollArea::HandleCreated();
    engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return;
    }
    MakeCachedCamera();
    // The plane is taken once, so turning or moving this object later does not change where screen
    // points land.
    _plane = engine::Plane(GetTransform().Up(), GetTransform().Position());
    const engine::Ray view(camera->GetTransform().Position(), camera->GetTransform().Forward());
    float enter = 0.0f;
    if (_plane.Raycast(view, enter)) {
        _cameraDistance = enter;
        _focusPoint = view.GetPoint(enter);
    }
    // Later zooms divide this size, so whatever the camera shows at creation is zoom 1.
    _defaultCameraSize = camera->OrthographicSize();
    _startCameraSize = _defaultCameraSize;
}

void CameraScrollArea::MakeCachedCamera() {
    engine::SceneObject& holder = GetSceneObject().CreateChild("CachedCamera");
    _cachedCamera = engine::Ref<engine::Camera>(holder.AddComponent<engine::Camera>());
    // The copy is filled before its holder is switched off; the inactive holder serves only to map
    // points.
    SyncCachedCamera();
    holder.SetActive(false);
}

void CameraScrollArea::SyncCachedCamera() {
    const engine::Camera* camera = _camera.Get();
    engine::Camera* cached = _cachedCamera.Get();
    if (camera == nullptr || cached == nullptr) {
        return;
    }
    cached->GetTransform().SetPositionAndRotation(camera->GetTransform().Position(), camera->GetTransform().Rotation());
    cached->SetOrthographic(camera->Orthographic());
    cached->SetOrthographicSize(camera->OrthographicSize());
    cached->SetFieldOfView(camera->FieldOfView());
    cached->SetNearClipPlane(camera->NearClipPlane());
    cached->SetFarClipPlane(camera->FarClipPlane());
    cached->SetRect(camera->GetRect());
    cached->SetTargetTexture(camera->TargetTexture());
}

void CameraScrollArea::SetFocusPointImpl(const engine::Vector3& point) {
    _focusPoint = point;
    if (engine::Camera* camera = _camera.Get()) {
        // Stepping back along the view direction keeps the focus point in the middle of the view.
        // Looking straight down from distance 10, focus (2, 0, 3) puts the camera at (2, 10, 3).
        camera->GetTransform().SetPosition(_focusPoint - camera->GetTransform().Forward() * _cameraDistance);
    }
}

void CameraScrollArea::SetZoomImpl(float zoom) {
    _zoom = zoom;
    if (engine::Camera* camera = _camera.Get(); camera != nullptr && zoom > 0.0f) {
        // A default size of 5 becomes 2.5 at zoom 2. A zoom of zero or less is stored but leaves
        // the camera as it was.
        camera->SetOrthographicSize(_defaultCameraSize / zoom);
    }
}

engine::Vector3 CameraScrollArea::ScreenPointToScroll(const engine::Vector2& point) const {
    const engine::Camera* camera = _cachedCamera ? _cachedCamera.Get() : _camera.Get();
    if (camera == nullptr) {
        return engine::Vector3::Zero();
    }
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(point.x, point.y, 0.0f));
    float enter = 0.0f;
    return _plane.Raycast(ray, enter) ? ray.GetPoint(enter) : engine::Vector3::Zero();
}

engine::Vector3 CameraScrollArea::WorldPointToScroll(const engine::Vector3& point) const {
    const engine::Camera* camera = _cachedCamera ? _cachedCamera.Get() : _camera.Get();
    if (camera == nullptr) {
        return point;
    }
    const engine::Ray ray(point, camera->GetTransform().Forward());
    float enter = 0.0f;
    return _plane.Raycast(ray, enter) ? ray.GetPoint(enter) : point;
}

// Measures the point along the object's own right and forward axes, so the limits turn with the
// object. Any height above the plane is dropped in the result. With center 0 and size 4, a
// coordinate of 3 becomes 2.
engine::Vector3 CameraScrollArea::ClampFocusPoint(const engine::Vector3& focusPoint) const {
    const engine::Transform& transform = GetTransform();
    const engine::Vector3 offset = focusPoint - transform.Position();
    const engine::Vector3 right = transform.Right();
    const engine::Vector3 forward = transform.Forward();
    const float x = engine::Clamp(engine::Vector3::Dot(offset, right), _areaCenter.x - _areaSize.x / 2.0f,
                                  _areaCenter.x + _areaSize.x / 2.0f);
    const float z = engine::Clamp(engine::Vector3::Dot(offset, forward), _areaCenter.y - _areaSize.y / 2.0f,
                                  _areaCenter.y + _areaSize.y / 2.0f);
    return transform.Position() + right * x + forward * z;
}

void CameraScrollArea::OnFocusPointChanged(const IDragAndScaleEventArgs& args) {
    // The snapshot must be refreshed before the screen point is mapped, or the point would be read
    // through the view of the previous gesture.
    SyncCachedCamera();
    const engine::Camera* camera = _camera.Get();
    _startCameraSize = camera != nullptr ? camera->OrthographicSize() : _defaultCameraSize;
    _targetPoint = ScreenPointToScroll(args.FocusPoint());
    _startTargetPointOffset = _focusPoint - _targetPoint;
    _startScreenPoint = args.FocusPoint();
    ResetInertia(args.FocusPoint());
}

void CameraScrollArea::OnDrag(const IDragAndScaleEventArgs& args) {
    // The view has to move against the finger for the content to follow it: a finger going from
    // 100 to 130 is read as 70.
    const engine::Vector2 mirrored = _startScreenPoint * 2.0f - args.FocusPoint();
    const engine::Vector3 world = ScreenPointToScroll(mirrored);
    const engine::Camera* camera = _camera.Get();
    const float ratio =
        camera != nullptr && _startCameraSize > 0.0f ? camera->OrthographicSize() / _startCameraSize : 1.0f;
    // Scaling the distance from the grabbed point by the change in view size keeps that point
    // under the fingers during a pinch. With the target at 4 and the focus at 0, halving the size
    // moves the focus to 2, so the target is half as far away in a view half as large.
    SetFrameFocusPoint(ClampFocusPoint(_targetPoint + (world + _startTargetPointOffset - _targetPoint) * ratio));
    // Inertia is measured from the mirrored point, so coasting continues in the direction the
    // camera was moving.
    SetCurrentScreenPoint(mirrored);
}

// Replaces the base's version, which would run the drag step again; the focus point from the last
// drag stands.
void CameraScrollArea::OnEndDrag(const IDragAndScaleEventArgs& args) {
    (void)args;
}

void CameraScrollArea::OnScaleChanged(const IDragAndScaleEventArgs& args) {
    ScrollArea::OnScaleChanged(args);
    const float zoom = ClampZoom(FrameZoom());
    SetFrameZoom(zoom);
    // Applied right away because the drag step reads the camera's current size for its ratio.
    SetZoomImpl(zoom);
}

void CameraScrollArea::MoveCameraIfNeededWhileDragStuff(const engine::Vector2& screenPos) {
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    const float band = settings != nullptr ? settings->ScrollArea() : DefaultEdgeBand;
    const float speed = settings != nullptr ? settings->GetHomeGeneralSettings().ScrollSpeed() : DefaultEdgeSpeed;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    const float x = engine::Clamp01(screenPos.x / width);
    const float y = engine::Clamp01(screenPos.y / height);
    const float dx = EdgeFactor(x, band) * speed * engine::Time::DeltaTime();
    const float dy = EdgeFactor(y, band) * speed * engine::Time::DeltaTime();
    // One infinite axis, or an infinity times a zero frame time, cancels the whole step, since
    // such a value would spoil the focus point.
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        return;
    }
    // Turns the screen push by 45 degrees on the ground: a pure dx of 1 moves (0.5, 0, -0.5), a
    // pure dy of 1 moves (0.5, 0, 0.5). The result is clamped to the area and applied at once.
    SetFocusPoint(FocusPoint() + engine::Vector3(dx / 2.0f + dy / 2.0f, 0.0f, dy / 2.0f - dx / 2.0f));
}

} // namespace stowly
