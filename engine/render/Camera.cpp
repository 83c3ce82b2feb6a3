/*
 * Keeps the enabled cameras sorted in drawing order and converts points between world, viewport
 * and screen space. Enabling, disabling and changing depth edit one shared list, which `Main` and
 * `AllCameras` read. The conversions are worked out on each call from the transform, the lens
 * fields and the pixel viewport, with nothing cached, so a change to any of these counts at once.
 * Screen conversions go through viewport space, and rays start from the same unprojection as
 * points.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/types/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

// Holds plain pointers without owning them: a camera enters in `HandleEnabled` and must leave in
// `HandleDisabled` before it is destroyed.
struct CameraList {
    std::vector<Camera*> cameras;
};

CameraList& List() {
    static CameraList list;
    return list;
}

// Depth first, then the order of enabling; a stable insertion keeps that without a sort.
void Insert(Camera* camera) {
    auto& cameras = List().cameras;
    auto it = cameras.begin();
    // Passing equal depths puts the newcomer behind them: into depths 0, 1, 1 a new 0 goes to
    // index 1 and a new 1 to index 3.
    while (it != cameras.end() && (*it)->Depth() <= camera->Depth()) {
        ++it;
    }
    cameras.insert(it, camera);
}

// The unit scale leaves the object's own scale out, so that distances in view space stay in world
// units.
glm::mat4 CameraPose(const Transform& transform) {
    return render::ToGlm(Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One()));
}

} // namespace

void DescribeEnum(EnumBuilder<CameraClearFlags>& values) {
    values.Value("Skybox", CameraClearFlags::Skybox)
        .Value("SolidColor", CameraClearFlags::SolidColor)
        .Value("Depth", CameraClearFlags::Depth)
        .Value("Nothing", CameraClearFlags::Nothing);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("_orthographic", &Camera::_orthographic);
    type.Field("_orthographicSize", &Camera::_orthographicSize);
    type.Field("_fieldOfView", &Camera::_fieldOfView);
    type.Field("_nearClipPlane", &Camera::_nearClipPlane);
    type.Field("_farClipPlane", &Camera::_farClipPlane);
    type.Field("_cullingMask", &Camera::_cullingMask);
    // Goes through the setter, unlike the plain fields, so that a depth written to an enabled
    // camera also moves it in the list.
    type.Property("_depth", &Camera::Depth, &Camera::SetDepth);
    type.Field("_clearFlags", &Camera::_clearFlags);
    type.Field("_backgroundColor", &Camera::_backgroundColor);
    type.Field("_rect", &Camera::_rect);
}

Camera* Camera::Main() {
    for (Camera* camera : List().cameras) {
        if (camera->GetSceneObject().CompareTag(MainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

std::span<Camera* const> Camera::AllCameras() {
    return List().cameras;
}

void Camera::HandleEnabled() {
    Insert(this);
    RenderPipeline::Install();
}

void Camera::HandleDisabled() {
    std::erase(List().cameras, this);
}

void Camera::SetDepth(float depth) {
    _depth = depth;
    auto& cameras = List().cameras;
    // A disabled camera only stores its depth; `HandleEnabled` uses it later to find the place.
    if (std::find(cameras.begin(), cameras.end(), this) != cameras.end()) {
        std::erase(cameras, this);
        // Among equal depths a camera that changes depth goes last, as if enabled now.
        Insert(this);
    }
}

engine::Rect Camera::PixelRect() const {
    const float width =
        _targetTexture != nullptr ? static_cast<float>(_targetTexture->Width()) : static_cast<float>(Screen::Width());
    const float height =
        _targetTexture != nullptr ? static_cast<float>(_targetTexture->Height()) : static_cast<float>(Screen::Height());
    // Clamps the edges rather than the size, so a viewport hanging over the target is cut off. On
    // a 540x960 screen, (0.5, 0, 1, 1) has x edges 0.5 and 1 and gives 270 pixels from x = 270. A
    // negative size ends up as 0.
    const float x0 = std::clamp(_rect.x, 0.0f, 1.0f);
    const float y0 = std::clamp(_rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(_rect.x + _rect.width, 0.0f, 1.0f);
    const float y1 = std::clamp(_rect.y + _rect.height, 0.0f, 1.0f);
    return {x0 * width, y0 * height, std::max(0.0f, x1 - x0) * width, std::max(0.0f, y1 - y0) * height};
}

int Camera::PixelWidth() const {
    return static_cast<int>(PixelRect().width);
}

int Camera::PixelHeight() const {
    return static_cast<int>(PixelRect().height);
}

float Camera::Aspect() const {
    const engine::Rect pixels = PixelRect();
    // An empty viewport counts as square, which avoids a division by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    return render::FromGlm(glm::inverse(CameraPose(GetTransform())));
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (_orthographic) {
        // The size is half the height, so the half width is the size times the aspect: 5 at
        // 540x960 gives 2.8125.
        return render::FromGlm(
            render::Orthographic(_orthographicSize * aspect, _orthographicSize, _nearClipPlane, _farClipPlane));
    }
    return render::FromGlm(render::Perspective(_fieldOfView, aspect, _nearClipPlane, _farClipPlane));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const glm::vec4 view = render::ToGlm(WorldToCameraMatrix()) * glm::vec4(render::ToGlm(world), 1.0f);
    const glm::vec4 clip = render::ToGlm(ProjectionMatrix()) * view;
    // A point in the camera's plane can have a w of 0 in perspective; dividing by 1 instead keeps
    // the result finite.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    // Maps -1..1 to 0..1, so the centre of the view is 0.5. The z comes from view space, not from
    // the projected depth, which is what `ViewportToWorldPoint` needs to undo this.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const engine::Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const engine::Rect pixels = PixelRect();
    // An empty viewport is taken as one pixel wide, to avoid dividing by zero.
    const float width = pixels.width > 0.0f ? pixels.width : 1.0f;
    const float height = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Undoes `WorldToViewportPoint` without inverting the projection: it scales the point by the half
// extents at its distance, then applies the camera's pose.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    const float aspect = Aspect();
    glm::vec3 view;
    if (_orthographic) {
        view = {ndcX * _orthographicSize * aspect, ndcY * _orthographicSize, viewport.z};
    } else {
        // The half height grows with distance: at 60 degrees and z = 10 it is about 5.77, so
        // viewport y = 1 lies that far above the axis. At z = 0 every viewport point falls on the
        // camera itself.
        const float halfHeight = std::tan(_fieldOfView * DegreesToRadians * 0.5f) * viewport.z;
        view = {ndcX * halfHeight * aspect, ndcY * halfHeight, viewport.z};
    }
    return render::FromGlm(glm::vec3(CameraPose(GetTransform()) * glm::vec4(view, 1.0f)));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The incoming z is ignored, since the origin is always put on the near plane.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _nearClipPlane});
    if (_orthographic) {
        return Ray(origin, GetTransform().Forward());
    }
    // Perspective rays fan out from the camera's position, so the offset from there to the
    // near-plane point is the direction.
    return Ray(origin, origin - GetTransform().Position());
}

Vector3 Camera::CameraPosition() const {
    return GetTransform().Position();
}

Quaternion Camera::CameraRotation() const {
    return GetTransform().Rotation();
}

float Camera::HalfHeightAt(float distance) const {
    if (_orthographic) {
        return _orthographicSize;
    }
    return distance * std::tan(glm::radians(_fieldOfView) * 0.5f);
}

Matrix4x4 Camera::WorldToClip() const {
    // The right-hand matrix applies first: world to view, then view to clip.
    return render::FromGlm(render::ToGlm(ProjectionMatrix()) * render::ToGlm(WorldToCameraMatrix()));
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    // The z of 0 has no effect, as `ViewportPointToRay` replaces it with the near distance.
    return ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Render() {
    RenderPipeline::RenderCamera(*this);
}

} // namespace engine
