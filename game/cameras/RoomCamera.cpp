/*
 * Pans and zooms an orthographic camera over one room, driven by touches, the wheel, item dragging
 * and timed animations. The pan is kept in _totalOffset, measured along the rig's right and up
 * axes from the centre of _roomBB; a move changes the offset, clamps it in most cases, and then
 * places the rig from it. The pan limits depend on the size, so zooming goes through
 * SetOrtographicSize, which derives them again. SetCameraToRoom supplies the box that these limits
 * come from, and a drag or a pinch needs its start call before its updates.
 */
#include "game/cameras/RoomCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/MathUtils.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "game/items/Stuff.h"
#include "game/items/placement/Utils.h"
#include "game/level/Room.h"
#include "game/records/GameSettings.h"

namespace stowly {

namespace {

constexpr float SpringBackLerp = 0.25f;    // share of the distance to the limit closed per frame
constexpr float SpringBackSnap = 0.1f;     // within this of the limit the size lands on it
constexpr float InertiaMinSqrSpeed = 0.1f; // a slower fling is no longer applied
constexpr float InertiaDecay = 0.9f;       // per frame
constexpr float DragMinDelta = 0.01f;      // world units; a smaller step leaves no fling
constexpr float PinchUnderMin = 0.9f;      // the pinch may overshoot the limits by 10 %
constexpr float PinchOverMax = 1.1f;
constexpr float WheelStepFactor = 0.9f;     // one wheel step up shrinks the size by 10 %
constexpr float ToggleZoomTolerance = 1.0f; // world units from the maximum that count as zoomed out
constexpr float ToggleZoomDuration = 0.25f; // seconds
constexpr int PhotoDepthBits = 16;
constexpr int PhotoSamples = 2;

const engine::Color BackgroundColor{145.0f / 255.0f, 219.0f / 255.0f, 215.0f / 255.0f, 1.0f};

float ScreenAspect() {
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

float Now() {
    return static_cast<float>(engine::Time::TimeSinceStart());
}

bool IsZero(const engine::Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

} // namespace

void RoomCamera::Describe(engine::TypeBuilder<RoomCamera>& type) {
    type.Field("RealCamera", &RoomCamera::_realCamera);
    type.Field("StaticCamera", &RoomCamera::StaticCamera);
    type.Field("distanceFromRoomCenter", &RoomCamera::distanceFromRoomCenter);
    type.Field("_minOrtoSize", &RoomCamera::_minOrtoSize);
    type.Field("_maxOrtoSize", &RoomCamera::_maxOrtoSize);
    type.Field("ZoomExtraVisibleArea", &RoomCamera::ZoomExtraVisibleArea);
}

RoomCamera::RoomCamera() = default;
RoomCamera::~RoomCamera() = default;

void RoomCamera::SetRealCamera(engine::Camera* camera) {
    _realCamera = camera;
    UpdateCameraPlane();
}

void RoomCamera::SaveRealCamera() {
    _realCamera = GetComponent<engine::Camera>();
}

void RoomCamera::HandleCreated() {
    if (!_realCamera) {
        _realCamera = GetComponentInChildren<engine::Camera>(true);
    }
    UpdateCameraPlane();
    if (engine::Camera* camera = _realCamera.Get()) {
        if (!StaticCamera) {
            camera->SetOrthographicSize(DefaultOrtoSize);
        }
        camera->SetBackgroundColor(BackgroundColor);
    }
    // Until a room is set the box is a point at the rig, so the pan limits derived from it are
    // zero.
    _roomBB = engine::Bounds(GetTransform().Position(), engine::Vector3::Zero());
}

void RoomCamera::HandleDestroyed() {
    _roomPhoto.reset();
}

// Without a camera the size is 0, which LoadRoomCameraProperties reads as nothing saved when it
// was stored in a room.
float RoomCamera::OrthographicSize() const {
    const engine::Camera* camera = _realCamera.Get();
    return camera != nullptr ? camera->OrthographicSize() : 0.0f;
}

// Offset geometry ---------------------------------------------------------------------------------------------------

engine::Vector3 RoomCamera::PositionForOffset(const engine::Vector2& offset) const {
    const engine::Transform& rig = GetTransform();
    return _roomBB.Center() + rig.Right() * offset.x + rig.Up() * offset.y;
}

// The inverse of PositionForOffset: projects the displacement from the box centre on the rig's two
// axes and drops the depth. With the centre at the origin and axes along x and y, the point (3,
// -2, 7) gives (3, -2).
engine::Vector2 RoomCamera::OffsetForPoint(const engine::Vector3& pointOnPlane) const {
    const engine::Transform& rig = GetTransform();
    const engine::Vector3 d = pointOnPlane - _roomBB.Center();
    return {engine::Vector3::Dot(d, rig.Right().Normalized()), engine::Vector3::Dot(d, rig.Up().Normalized())};
}

// The range is symmetric about the box centre: a horizontal limit of 3 with an extra area of 1
// allows -4 to 4.
engine::Vector2 RoomCamera::ClampOffset(const engine::Vector2& offset) const {
    const float x = _maxHorizontalMove + ExtraVisibleArea.x;
    const float y = _maxVerticalMove + ExtraVisibleArea.y;
    return {engine::Clamp(offset.x, -x, x), engine::Clamp(offset.y, -y, y)};
}

// LookAt projects its target on this plane, so it has to follow the camera after each move.
// Without a camera the last plane stays.
void RoomCamera::UpdateCameraPlane() {
    if (const engine::Camera* camera = _realCamera.Get()) {
        const engine::Transform& transform = camera->GetTransform();
        _cameraPlane = engine::Plane(transform.Forward(), transform.Position());
    }
}

void RoomCamera::SetCameraPosition(const engine::Vector3& position) {
    if (StaticCamera) {
        return;
    }
    GetTransform().SetPosition(position);
    // The plane is refreshed before the event is raised, so that a listener which calls LookAt
    // works with the new position.
    UpdateCameraPlane();
    if (engine::Camera* camera = _realCamera.Get()) {
        CameraUpdated.Raise(*camera);
    }
}

void RoomCamera::MoveToTotalOffset() {
    SetCameraPosition(PositionForOffset(_totalOffset));
}

// Sets the size and then brings the pan back within the limits that this size allows. A size that
// is zero, negative or not finite is ignored, as is any call without a camera.
void RoomCamera::SetOrtographicSize(float size) {
    engine::Camera* camera = _realCamera.Get();
    if (camera == nullptr || !std::isfinite(size) || size <= 0.0f) {
        return;
    }
    camera->SetOrthographicSize(size);
    // The size is half the visible height, and half the visible width is the size times the
    // aspect. For extents (10, 6), an aspect of 0.5 and a size of 4, the camera may move 2
    // vertically and 8 horizontally. At size 7 the view is taller than the room and the vertical
    // limit becomes 0.
    _maxVerticalMove = std::max(0.0f, _roomBB.Extents().y - size);
    _maxHorizontalMove = std::max(0.0f, _roomBB.Extents().x - ScreenAspect() * size);
    _totalOffset = ClampOffset(_totalOffset);
    MoveToTotalOffset();
}

float RoomCamera::PixelToWorld() const {
    return 2.0f * OrthographicSize() / static_cast<float>(engine::Screen::Height());
}

engine::Vector3 RoomCamera::ScreenCenterWorldPoint() const {
    const engine::Vector2 centre = Utils::ScreenCenter();
    return _realCamera->ScreenToWorldPoint({centre.x, centre.y, 0.0f});
}

// Rooms -------------------------------------------------------------------------------------------------------------

void RoomCamera::SetCameraToRoom(Room& room, bool updateMaxZoomToFitRoom) {
    engine::Camera* camera = _realCamera.Get();
    if (camera == nullptr) {
        return;
    }
    engine::Vector3 roomCentre;
    _roomBB = room.GetRoomBoundsOnCameraPlane(*camera, roomCentre);
    // The box keeps its extents, but its centre moves back along the view direction to where the
    // rig stands at offset zero.
    _roomBB.SetCenter(roomCentre - GetTransform().Forward() * distanceFromRoomCenter);
    _totalOffset = {};
    _scrollOffsetSpeed = {};
    // Applies the unchanged size again to derive the pan limits from the new box; the offset was
    // cleared first so that nothing of the last room carries over.
    SetOrtographicSize(camera->OrthographicSize());
    SetCameraPosition(_roomBB.Center());
    LoadRoomCameraProperties(room);
    RestoreDefaultZoomProperties();
    if (updateMaxZoomToFitRoom) {
        // Widens the zoom range for a room that does not fit at the default maximum; a smaller
        // room leaves the default in place.
        _maxOrtoSize = std::max(_maxOrtoSize, GetZoomToFitBB(_roomBB));
    }
}

void RoomCamera::SaveRoomCameraProperties(Room& room) const {
    room.LastCameraPosition = GetTransform().Position();
    room.LastCameraOrthoSize = OrthographicSize();
    room.TotalOffset = _totalOffset;
}

// Values of zero count as not saved and are skipped. The offset comes first because setting the
// size clamps it and moves the rig; the saved position comes last so that this move does not
// replace it.
void RoomCamera::LoadRoomCameraProperties(Room& room) {
    if (room.TotalOffset.x != 0.0f || room.TotalOffset.y != 0.0f) {
        _totalOffset = room.TotalOffset;
    }
    if (room.LastCameraOrthoSize > 0.0f) {
        SetOrtographicSize(room.LastCameraOrthoSize);
    }
    if (!IsZero(room.LastCameraPosition)) {
        SetCameraPosition(room.LastCameraPosition);
    }
}

void RoomCamera::RestoreDefaultZoomProperties() {
    _minOrtoSize = DefaultMinOrtoSize;
    _maxOrtoSize = DefaultMaxOrtoSize;
}

// Returns the smallest size that shows the whole box. Extents (10, 6) need max(6, 5) = 6 at an
// aspect of 2, but max(6, 20) = 20 at an aspect of 0.5, where the width decides.
float RoomCamera::GetZoomToFitBB(const engine::Bounds& bb) const {
    return std::max(bb.Extents().y, bb.Extents().x / ScreenAspect());
}

engine::Vector2 RoomCamera::ViewportOffsetToFit(const engine::Vector3& viewportPos, float margin) {
    const auto axis = [margin](float v) {
        if (v > 0.0f) {
            return v - (1.0f - margin);
        }
        if (v < 0.0f) {
            return v - margin;
        }
        return 0.0f;
    };
    return {axis(viewportPos.x), axis(viewportPos.y)};
}

// Looking at things -------------------------------------------------------------------------------------------------

void RoomCamera::LookAt(const Stuff& hintStuff) {
    LookAt(hintStuff.GetTransform().Position(), true);
}

void RoomCamera::LookAt(const engine::Vector3& worldPos, bool clampOffset) {
    if (StaticCamera) {
        return;
    }
    const engine::Vector2 offset = OffsetForPoint(_cameraPlane.ClosestPointOnPlane(worldPos));
    // An offset stored unclamped lasts until the next step that clamps, such as a change of size.
    _totalOffset = clampOffset ? ClampOffset(offset) : offset;
    MoveToTotalOffset();
}

// Between touches ---------------------------------------------------------------------------------------------------

void RoomCamera::UpdateWhileNoUserInput() {
    const float size = OrthographicSize();
    // Closes a quarter of the gap per call: with a limit of 8, a size of 10 becomes 9.5, then
    // 9.125. The gap shrinks but would not reach zero this way, so the snap ends the movement.
    const auto springTo = [this, size](float limit) {
        const float next = engine::Lerp(size, limit, SpringBackLerp);
        SetOrtographicSize(std::fabs(next - limit) < SpringBackSnap ? limit : next);
    };
    if (Valid() && size < _minOrtoSize) {
        springTo(_minOrtoSize);
    } else if (Valid() && size > _maxOrtoSize) {
        springTo(_maxOrtoSize);
    }
    // The speed is in world units per second, and the threshold is compared with its square, so
    // the fling ends at about 0.32 units per second. One that starts at 3 is applied for 22 calls.
    if (_scrollOffsetSpeed.SqrMagnitude() > InertiaMinSqrSpeed) {
        _totalOffset = ClampOffset(_totalOffset + _scrollOffsetSpeed * engine::Time::DeltaTime());
        MoveToTotalOffset();
        _scrollOffsetSpeed = _scrollOffsetSpeed * InertiaDecay;
    }
}

// One finger --------------------------------------------------------------------------------------------------------

void RoomCamera::DragCameraStart(const engine::Vector3& screenPos) {
    if (StaticCamera) {
        return;
    }
    _lastTouchPos = screenPos;
    _lastTouchTime = Now();
    _lastCameraOffset = _totalOffset;
}

void RoomCamera::DragCamera(const engine::Vector3& screenPos) {
    const float elapsed = Now() - _lastTouchTime;
    // A step in no time would make the fling infinite; the distance waits for the next step.
    if (StaticCamera || !(elapsed > 0.0f)) {
        return;
    }
    const float s = PixelToWorld();
    // Last position minus current one, so the camera moves against the finger and the room appears
    // to follow it. A move of 20 pixels to the right at 0.01 units per pixel gives -0.2.
    const engine::Vector2 delta{(_lastTouchPos.x - screenPos.x) * s, (_lastTouchPos.y - screenPos.y) * s};
    // Each step replaces the speed, so the fling after release has the speed of the last step:
    // -0.2 in 0.02 seconds gives -10 units per second.
    _scrollOffsetSpeed = delta.Magnitude() > DragMinDelta ? delta / elapsed : engine::Vector2{};
    _totalOffset = ClampOffset(_lastCameraOffset + delta);
    MoveToTotalOffset();
    _lastTouchPos = screenPos;
    _lastTouchTime = Now();
    // Takes the clamped value, so movement past a limit does not add up and the camera answers at
    // once when the finger turns back.
    _lastCameraOffset = _totalOffset;
}

// Two fingers -------------------------------------------------------------------------------------------------------

void RoomCamera::ZoomCameraStart(const engine::Vector2& fingerA, const engine::Vector2& fingerB) {
    if (StaticCamera) {
        return;
    }
    _startZoomOrtoSize = OrthographicSize();
    _startZoomFingersDistance = engine::Vector2::Distance(fingerA, fingerB);
    _lastFingerAPos = fingerA;
    _lastFingerBPos = fingerB;
    _lastCameraOffset = _totalOffset;
}

void RoomCamera::ZoomCameraUpdate(const engine::Vector2& fingerA, const engine::Vector2& fingerB) {
    if (StaticCamera) {
        return;
    }
    const float distance = engine::Vector2::Distance(fingerA, fingerB);
    if (!(distance > 0.0f)) {
        return; // fingers at one point give no scale
    }
    if (!(_startZoomFingersDistance > 0.0f)) {
        ZoomCameraStart(fingerA, fingerB); // the pinch began with the fingers together: it starts from here
        return;
    }
    // The scale comes from the values at the start of the pinch, not from the last step, so
    // rounding does not build up. A start size of 5 with the fingers going from 200 to 250 pixels
    // apart gives 4. UpdateWhileNoUserInput later springs an overshoot back.
    SetOrtographicSize(engine::Clamp(_startZoomOrtoSize * _startZoomFingersDistance / distance,
                                     _minOrtoSize * PinchUnderMin, _maxOrtoSize * PinchOverMax));
    const engine::Vector2 dA = fingerA - _lastFingerAPos;
    const engine::Vector2 dB = fingerB - _lastFingerBPos;
    // Fingers that move in roughly the same direction also pan the view; when they move against
    // each other the gesture is a pure zoom.
    if (engine::Vector2::Dot(dA, dB) >= 0.0f) {
        const engine::Vector2 direction = ((dA + dB) / 2.0f).Normalized();
        // The slower finger sets the distance: moves of 10 and 4 pixels pan by 4, and a finger at
        // rest gives no pan.
        const float amount = std::min(dA.Magnitude(), dB.Magnitude());
        _totalOffset = ClampOffset(_lastCameraOffset - direction * (amount * PixelToWorld()));
        MoveToTotalOffset();
        _lastCameraOffset = _totalOffset;
    }
    _lastFingerAPos = fingerA;
    _lastFingerBPos = fingerB;
}

void RoomCamera::ZoomByWheel(float steps) {
    if (StaticCamera || !Valid() || steps == 0.0f || !std::isfinite(steps)) {
        return;
    }
    // Steps multiply: from a size of 10, two steps up give 8.1 and one step down gives about 11.1.
    // Unlike the pinch, the wheel may not overshoot the limits.
    const float size = OrthographicSize() * std::pow(WheelStepFactor, steps);
    SetOrtographicSize(engine::Clamp(size, _minOrtoSize, _maxOrtoSize));
}

// While an item is dragged ------------------------------------------------------------------------------------------

void RoomCamera::MoveCameraIfNeededWhileDragStuff(const engine::Vector2& screenPos) {
    const float frameTime = engine::Time::DeltaTime();
    if (StaticCamera || !(frameTime > 0.0f)) {
        return;
    }
    const auto& settings = *GameSettings::Instance();
    const float band = settings.ScrollArea();
    const float speed = settings.ScrollSpeed();
    // Without a band (or speed) nothing scrolls; the division at the very edge would otherwise give 0 / 0.
    if (!(band > 0.0f) || speed == 0.0f) {
        return;
    }
    // The pull grows towards the edge. With a band of 0.1, the position 0.1 gives -1, 0.05 gives
    // -2, 0.95 gives 2 and the middle gives 0. At the very edge the result is infinite, and
    // ClampOffset turns that into the pan limit.
    const auto factor = [band](float v) {
        if (v <= band) {
            return -band / v;
        }
        if (v >= 1.0f - band) {
            return band / (1.0f - v);
        }
        return 0.0f;
    };
    // A pointer outside the screen is held at the edge; a value above 1 would make the divisor in
    // the factor negative and reverse the scrolling.
    const float x = engine::Clamp01(screenPos.x / static_cast<float>(engine::Screen::Width()));
    const float y = engine::Clamp01(screenPos.y / static_cast<float>(engine::Screen::Height()));
    const engine::Vector2 step{speed * factor(x) * frameTime, speed * factor(y) * frameTime};
    _totalOffset = ClampOffset(_totalOffset + step);
    MoveToTotalOffset();
}

// Scripted moves ----------------------------------------------------------------------------------------------------

void RoomCamera::ToggleMaxMinScale(const engine::Vector2& screenPos) {
    if (StaticCamera || !Valid()) {
        return;
    }
    if (std::fabs(_maxOrtoSize - OrthographicSize()) > ToggleZoomTolerance) {
        ZoomToFitRoomBounds(ToggleZoomDuration);
        return;
    }
    ExtraVisibleArea = ZoomExtraVisibleArea;
    // Converted before the zoom starts, because the world point under a screen position changes
    // with the size.
    const engine::Vector3 target = _realCamera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0.0f});
    ZoomWithAnimation(_minOrtoSize, ToggleZoomDuration);
    LookAtWithAnimation(target, ToggleZoomDuration, true);
}

void RoomCamera::ZoomWithAnimation(float targetZoom, float duration) {
    if (StaticCamera || !Valid()) {
        return;
    }
    // Every step goes through SetOrtographicSize, so the pan limits follow the animated size. The
    // target itself is not held to the zoom limits.
    engine::Tweens::To(
        *this, [this] { return OrthographicSize(); }, [this](float size) { SetOrtographicSize(size); }, targetZoom,
        duration)
        .SetEase(engine::Ease::OutQuad);
}

void RoomCamera::LookAtWithAnimation(const engine::Vector3& worldPos, float duration, bool clampOffset) {
    if (StaticCamera || !Valid()) {
        return;
    }
    // The starting point is captured once and the tween runs a fraction from 0 to 1 between it and
    // the target: from x = 2 to x = 6, the fraction 0.5 looks at 4.
    const engine::Vector3 start = ScreenCenterWorldPoint();
    engine::Tweens::To(
        *this, [] { return 0.0f; },
        [this, start, worldPos, clampOffset](float t) {
            LookAt(start + (worldPos - start) * engine::Clamp01(t), clampOffset);
        },
        1.0f, duration)
        .SetEase(engine::Ease::OutQuad);
}

void RoomCamera::ZoomToFitRoomBounds(float duration) {
    if (StaticCamera || !Valid()) {
        return;
    }
    // Set before the animations, since each zoom step clamps the offset with this extra area
    // included; the delayed call takes it away when they end.
    ExtraVisibleArea = ZoomExtraVisibleArea;
    ZoomWithAnimation(GetZoomToFitBB(_roomBB), duration);
    LookAtWithAnimation(_roomBB.Center(), duration, false);
    Utils::DelayedCall(*this, duration, [this] { ExtraVisibleArea = {}; });
}

void RoomCamera::LookAtAndZoomWithAnimation(const engine::Vector3& worldPos, float targetZoom, float duration) {
    if (StaticCamera || !Valid()) {
        return;
    }
    ExtraVisibleArea = ZoomExtraVisibleArea;
    ZoomWithAnimation(targetZoom, duration);
    LookAtWithAnimation(worldPos, duration, false);
}

// Animates the size alone; the pan moves when the limits of the new size force it to.
void RoomCamera::LookToCenterWithDefaultZoom(float duration) {
    if (StaticCamera || !Valid()) {
        return;
    }
    ExtraVisibleArea = ZoomExtraVisibleArea;
    ZoomWithAnimation(DefaultOrtoSize, duration);
    Utils::DelayedCall(*this, duration, [this] { ExtraVisibleArea = {}; });
}

// Photo -------------------------------------------------------------------------------------------------------------

std::shared_ptr<engine::Texture2D> RoomCamera::MakeRoomPhoto() {
    engine::Camera* camera = _realCamera.Get();
    if (camera == nullptr) {
        return nullptr;
    }
    _roomPhoto.reset();
    std::shared_ptr<engine::RenderTexture> target =
        engine::RenderTexture::GetTemporary(PhotoSize, PhotoSize, PhotoDepthBits, PhotoSamples);
    const std::shared_ptr<engine::RenderTexture> previousTarget = camera->TargetTexture();
    const float size = camera->OrthographicSize();
    // The photo is square, so its half width equals the size. Multiplying by the aspect keeps the
    // width seen on screen: a size of 5 at an aspect of 0.5 gives 2.5. The camera is set directly,
    // because SetOrtographicSize would also clamp the pan and move the rig.
    camera->SetOrthographicSize(size * camera->Aspect());
    camera->SetTargetTexture(target);
    camera->Render();
    camera->SetTargetTexture(previousTarget);
    camera->SetOrthographicSize(size);

    auto photo = std::make_shared<engine::Texture2D>(PhotoSize, PhotoSize, engine::TextureFormat::RGB24);
    engine::RenderTexture* previousActive = engine::RenderTexture::Active();
    // ReadPixels copies from the active render texture, so the target is made active for the read
    // and the previous one is put back afterwards.
    engine::RenderTexture::SetActive(target.get());
    photo->ReadPixels(0, 0, PhotoSize, PhotoSize);
    engine::RenderTexture::SetActive(previousActive);
    photo->Apply();
    // Given back after the pixels were copied out, as the pool may hand the texture to another
    // user from here on.
    engine::RenderTexture::ReleaseTemporary(std::move(target));
    _roomPhoto = photo;
    return photo;
}

} // namespace stowly
