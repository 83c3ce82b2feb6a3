/*
 * Adapts a camera's perspective angle and orthographic size to the shape of the screen. Creation
 * first settles which camera to use, then applies both values, each of which is announced through
 * its event. Nothing here watches the screen, so later size changes take effect only when
 * ApplyFov() and ApplySize() are called again.
 */
#include "toolkit/cameras/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/types/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace quillora {
namespace {

constexpr float DegreesToRadians = 0.017453292f;
constexpr float RadiansToDegrees = 57.29578f;

} // namespace

void GameCamera::Describe(engine::TypeBuilder<GameCamera>& type) {
    type.Field("_camera", &GameCamera::_camera);
    type.Field("_referenceWidth", &GameCamera::_referenceWidth);
    type.Field("_referenceHeight", &GameCamera::_referenceHeight);
    type.Field("_horizontalFov", &GameCamera::_horizontalFov);
    type.Field("_orthographicSize", &GameCamera::_orthographicSize);
}

engine::Camera* GameCamera::Camera() const {
    return _camera.Get();
}

void GameCamera::HandleCreated() {
    // A camera already assigned is kept. This must come before the two apply calls, which return
    // early without a camera.
    if (!_camera) {
        engine::Camera* own = GetComponent<engine::Camera>();
        _camera = own != nullptr ? own : &GetSceneObject().AddComponent<engine::Camera>();
    }
    ApplyFov();
    ApplySize();
}

float GameCamera::ScreenAspect() {
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

void GameCamera::ApplyFov() {
    if (ScreenAspect() > ReferenceScreenAspect() || !_camera) {
        return;
    }
    // The check above compares the screen's aspect, but the angle is worked out from the camera's
    // own aspect, which can differ from it.
    const float fov = CalculateVerticalFov(_horizontalFov, _camera->Aspect());
    _camera->SetFieldOfView(fov);
    FovChanged.Raise(fov);
}

void GameCamera::ApplySize() {
    if (!_camera) {
        return;
    }
    const float size = CalculateOrthographicSize(_orthographicSize);
    _camera->SetOrthographicSize(size);
    OrthographicSizeChanged.Raise(size);
}

float GameCamera::CalculateOrthographicSize(float baseSize) const {
    const float screenWidth = static_cast<float>(engine::Screen::Width());
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    // With a base of 960 and a 1080 x 1920 reference, a 1536 x 2048 screen gives 0.5625 * 960 *
    // 2048 / 1536 = 720; the visible half width is then 720 * 0.75 = 540, as on the reference.
    return std::min(baseSize, ReferenceScreenAspect() * baseSize * screenHeight / screenWidth);
}

float GameCamera::CalculateVerticalFov(float hFov, float aspect) {
    // The aspect scales the tangents of the half angles, not the angles themselves: 35.9834
    // degrees across an aspect of 0.5625 gives about 60 degrees vertically.
    return 2.0f * std::atan(std::tan(hFov * DegreesToRadians / 2.0f) / aspect) * RadiansToDegrees;
}

float GameCamera::CalculateHorizontalFov(float vFov, float aspect) {
    return 2.0f * std::atan(std::tan(vFov * DegreesToRadians / 2.0f) * aspect) * RadiansToDegrees;
}

void GameCamera::RecalculateHorizontalFov() {
    if (_camera) {
        // Only the stored angle changes here; the camera is untouched until the next ApplyFov().
        // Without this step, that call would bring back the previously stored angle.
        _horizontalFov = CalculateHorizontalFov(_camera->FieldOfView(), _camera->Aspect());
    }
}

} // namespace quillora
