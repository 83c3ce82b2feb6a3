#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Texture2D;
} // namespace engine

namespace stowly {

class Room;
class Stuff;

/// The orthographic camera rig of a level. It frames the active room, pans with one finger (gliding on after a
/// fling), zooms with two (overshooting its limits by 10 % and springing back once the fingers lift) or with the
/// mouse wheel, scrolls while a dragged item nears a screen edge, keeps each room's framing across room switches,
/// runs the scripted look-at and zoom moves of the stages, and takes the square photo of the finished room.
///
/// Panning happens in a 2D offset on the camera plane: offset (x, y) puts the rig at the room's framing centre plus x
/// along the rig's right axis and y along its up axis; the offset is clamped to what the room leaves visible at the
/// current size. A `StaticCamera` rig never moves (its size still springs back). Sizes are orthographic half
/// heights in world units; screen positions are pixels from the bottom left. Main thread only.
class RoomCamera final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RoomCamera>& type);

    static constexpr float DefaultMinOrtoSize = 6.0f;
    static constexpr float DefaultOrtoSize = 10.0f;
    static constexpr float DefaultMaxOrtoSize = 15.0f;

    RoomCamera();
    ~RoomCamera() override;

    /// The orthographic camera that draws the room; set on the scene object.
    engine::Camera* RealCamera() const { return _realCamera.Get(); }
    void SetRealCamera(engine::Camera* camera);
    /// True when `RealCamera` is set.
    bool Valid() const { return static_cast<bool>(_realCamera); }
    /// Takes the camera component of its own object as `RealCamera`.
    void SaveRealCamera();

    bool StaticCamera = false;
    /// How far in front of the room centre, against the rig's forward, the framing centre lies (world units).
    float distanceFromRoomCenter = 15.0f;
    /// Widening of the offset limits during scripted zooms, and the widening in force.
    engine::Vector2 ZoomExtraVisibleArea{4.0f, 4.0f};
    engine::Vector2 ExtraVisibleArea{0.0f, 0.0f};

    /// Raised with `RealCamera` after every move of the rig.
    engine::Event<engine::Camera&> CameraUpdated;

    /// The plane through the real camera with its forward as normal, as of the last move.
    const engine::Plane& CameraPlane() const { return _cameraPlane; }
    /// The current pan offset and its limits (without the widening).
    const engine::Vector2& TotalOffset() const { return _totalOffset; }
    float MaxHorizontalMove() const { return _maxHorizontalMove; }
    float MaxVerticalMove() const { return _maxVerticalMove; }
    float MinOrtoSize() const { return _minOrtoSize; }
    float MaxOrtoSize() const { return _maxOrtoSize; }
    /// The current orthographic size of `RealCamera`; 0 without one.
    float OrthographicSize() const;
    /// The fling velocity, offset units per second.
    const engine::Vector2& ScrollOffsetSpeed() const { return _scrollOffsetSpeed; }
    /// The active room's bounds on the camera plane, centred on the framing centre.
    const engine::Bounds& RoomBounds() const { return _roomBB; }

    /// Frames `room`: its bounds set the pan limits, its saved framing (if any) comes back, and the zoom limits go
    /// back to 6 and 15, the maximum raised to the room's fit size when `updateMaxZoomToFitRoom` and it is larger.
    void SetCameraToRoom(Room& room, bool updateMaxZoomToFitRoom);
    /// Stores the rig position, the size and the offset on `room`.
    void SaveRoomCameraProperties(Room& room) const;
    /// Applies the values saved on `room` that are not zero.
    void LoadRoomCameraProperties(Room& room);

    /// Centres the item's position at once with the offset clamped; nothing for a static rig.
    void LookAt(const Stuff& hintStuff);
    /// Centres `worldPos` (projected on the camera plane) at once; nothing for a static rig.
    void LookAt(const engine::Vector3& worldPos, bool clampOffset);

    /// The step between touches, once a frame: the size springs back within its limits (a quarter of the way per
    /// frame, exactly onto the limit once within 0.1) and a fling glides on, losing 10 % of its speed per frame.
    void UpdateWhileNoUserInput();

    /// One-finger pan: the content follows the finger. A step with no time since the last leaves the fling as it
    /// was.
    void DragCameraStart(const engine::Vector3& screenPos);
    void DragCamera(const engine::Vector3& screenPos);
    void DragCameraStop() {}

    /// Two-finger zoom: the size scales with the fingers' distance, within 0.9 × the minimum and 1.1 × the maximum;
    /// fingers moving the same way pan. A pinch with the fingers at one point is skipped.
    void ZoomCameraStart(const engine::Vector2& fingerA, const engine::Vector2& fingerB);
    void ZoomCameraUpdate(const engine::Vector2& fingerA, const engine::Vector2& fingerB);
    void ZoomCameraStop() {}
    /// Zooms by `steps` of the mouse wheel (positive zooms in) around the screen's centre, within the limits.
    void ZoomByWheel(float steps);

    /// Scrolls while a dragged item is within the edge band of the screen, faster toward the edge.
    void MoveCameraIfNeededWhileDragStuff(const engine::Vector2& screenPos);

    /// The double-tap zoom: out to the whole room, or in to the minimum around the point under `screenPos`.
    void ToggleMaxMinScale(const engine::Vector2& screenPos);

    /// Scripted moves (ease OutQuad, game time); nothing for a static rig or one without a real camera.
    void ZoomWithAnimation(float targetZoom, float duration);
    void LookAtWithAnimation(const engine::Vector3& worldPos, float duration, bool clampOffset);
    void ZoomToFitRoomBounds(float duration);
    void LookAtAndZoomWithAnimation(const engine::Vector3& worldPos, float targetZoom, float duration);
    void LookToCenterWithDefaultZoom(float duration);

    /// Zoom limits back to 6 and 15.
    void RestoreDefaultZoomProperties();
    /// The orthographic size that shows the whole box at the screen's aspect.
    float GetZoomToFitBB(const engine::Bounds& bb) const;
    /// Per axis: v - (1 - margin) when positive, v - margin when negative, else 0.
    static engine::Vector2 ViewportOffsetToFit(const engine::Vector3& viewportPos, float margin);

    /// Renders the room into a new 1024 × 1024 RGB picture that covers the screen's width, keeps it as `RoomPhoto`
    /// and returns it; null without a real camera. Needs the render device.
    std::shared_ptr<engine::Texture2D> MakeRoomPhoto();
    const std::shared_ptr<engine::Texture2D>& RoomPhoto() const { return _roomPhoto; }

    static constexpr int PhotoSize = 1024;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    engine::Vector3 PositionForOffset(const engine::Vector2& offset) const;
    engine::Vector2 OffsetForPoint(const engine::Vector3& pointOnPlane) const;
    engine::Vector2 ClampOffset(const engine::Vector2& offset) const;
    void SetCameraPosition(const engine::Vector3& position);
    void MoveToTotalOffset();
    void SetOrtographicSize(float size);
    void UpdateCameraPlane();
    float PixelToWorld() const;
    engine::Vector3 ScreenCenterWorldPoint() const;
    bool CanMove() const { return !StaticCamera; }

    engine::Ref<engine::Camera> _realCamera;
    float _maxHorizontalMove = 0.0f;
    float _maxVerticalMove = 0.0f;
    float _minOrtoSize = DefaultMinOrtoSize;
    float _maxOrtoSize = DefaultMaxOrtoSize;
    engine::Bounds _roomBB;
    engine::Plane _cameraPlane;
    float _startZoomOrtoSize = 0.0f;
    float _startZoomFingersDistance = 0.0f;
    engine::Vector2 _lastFingerAPos;
    engine::Vector2 _lastFingerBPos;
    engine::Vector2 _scrollOffsetSpeed;
    engine::Vector3 _lastTouchPos;
    float _lastTouchTime = 0.0f; // game seconds
    engine::Vector2 _lastCameraOffset;
    engine::Vector2 _totalOffset;
    std::shared_ptr<engine::Texture2D> _roomPhoto;
};

} // namespace stowly
