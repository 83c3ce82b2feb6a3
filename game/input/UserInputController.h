#pragma once

#include <array>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "game/input/UserInputType.h"

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

namespace stowly {

class CameraScrollArea;
class GameplayInputActions;
class IClickable;
class RoomCamera;
class Stuff;

/// The gameplay touch input of a level room (and, in home-screen mode, of the home map). Each touch is classified
/// once, when its first finger goes down: a tap on a tappable, a press on a clickable that becomes a click or a
/// camera drag, an item drag, or a camera drag; a second finger turns it into a pinch zoom. Positions are pixels
/// from the bottom left of the screen. One controller sits on the level's root object. Main thread only.
class UserInputController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UserInputController>& type);

    UserInputController();
    ~UserInputController() override;

    /// The class of the touch in progress; `None` between touches.
    UserInputType TouchType() const { return _detectedType; }

    /// Raised on the release of a camera drag that follows another within the double-tap interval and radius, with
    /// the first finger's position then.
    engine::Event<engine::Vector2> DoubleTap;

    /// Starts dragging `stuff` at `screenPos` as if the finger had gone down on it; the HUD's box button calls it
    /// from its own press so that the item it shows continues under the same finger.
    void EmulateStartDragStuff(Stuff& stuff, const engine::Vector2& screenPos);

    /// While item drags are disabled a touch on an item drags the camera; taps and clicks still work. The level
    /// forwards its own switch here.
    void EnableStuffDrag() { _enableStuffDrag = true; }
    void DisableStuffDrag() { _enableStuffDrag = false; }
    bool StuffDragEnabled() const { return _enableStuffDrag; }

    /// The item under `screenPos` (one ray on the items' layer, triggers ignored) when it is not on a valid place
    /// and may be dragged now (its root item for one that is dragged with it); null otherwise.
    Stuff* FindInvalidStuffUnderTheFinger(const engine::Vector2& screenPos) const;

    /// The item being dragged; null while none is.
    Stuff* DraggedStuff() const { return _draggedStuff.Get(); }
    /// The camera touches are cast through; null when there is none.
    engine::Camera* TouchCamera() const { return _camera.Get(); }
    /// The room camera it drives; null outside a level.
    RoomCamera* MoveZoomCamera() const { return _moveZoomCamera.Get(); }
    /// Points the controller at another camera and room camera (either may be null); the level's own are taken when
    /// the component starts.
    void SetCameras(engine::Camera* camera, RoomCamera* roomCamera);
    /// The action set; null before the component started.
    GameplayInputActions* InputActions() const { return _input.get(); }

    /// Largest distance in pixels between press and release for a click, and that a finger travels before a drag
    /// moves anything.
    static constexpr float DefaultMaxTapOrClickDistance = 20.0f;
    /// A second finger later than this (seconds of game time) after an item drag began is ignored.
    static constexpr float SecondFingerDropsDragWithin = 0.5f;

protected:
    void HandleStarted() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleUpdate() override;
    void HandleDestroyed() override;

private:
    void SubscribeActions();
    void OnFirstFingerDown();
    void OnFirstFingerUp();
    void OnSecondFingerDown();
    void OnSecondFingerUp();
    void OnDebugKey();

    /// The object of the first collider on the tappable layers under `p` (triggers ignored); null without a camera.
    engine::SceneObject* TappableObjectAt(const engine::Vector2& p) const;
    bool TryTap(const engine::Vector2& p);
    bool HitsRoomButton(const engine::Vector2& p);
    bool TryPressClickable(const engine::Vector2& p);
    Stuff* FindStuff(const engine::Vector2& p, float radius);
    Stuff* FindStuffInRadius(const engine::Vector3& centre, float radius) const;
    void StartDragStuff(Stuff& stuff, const engine::Vector2& p);
    void StopDragStuff();
    void StartDragCamera(const engine::Vector2& p);
    void ReleaseCameraDragOrClick(const engine::Vector2& p);
    bool IsDoubleTap(const engine::Vector2& p);
    void HandleDoubleTap();
    void UpdateWheelZoom(RoomCamera& roomCamera);
    engine::Vector2 PinchPivot(const engine::Vector2& first) const;

    engine::Vector2 FirstFingerPosition() const;
    engine::Vector2 SecondFingerPosition() const;
    engine::Vector3 FingerOffset() const;
    float PixelToWorld() const;
    bool TouchesIgnoredForScreens(bool homeExempt) const;

    std::unique_ptr<GameplayInputActions> _input;
    UserInputType _detectedType = UserInputType::None;
    engine::Ref<engine::Camera> _camera;
    bool _homeScreenMode = false;
    engine::Ref<CameraScrollArea> _homeScreenScrollArea; // the home map's: held still and edge-scrolled by item drags
    engine::Ref<RoomCamera> _moveZoomCamera;
    engine::Ref<IClickable> _clickable;
    engine::Vector2 _firstFingerContactStartPosition;
    engine::Vector2 _lastTapPos;
    float _lastTapTime = -1.0f; // game seconds
    float _maxTapOrClickDistance = DefaultMaxTapOrClickDistance;
    engine::Vector3 _stuffLookPoint;
    engine::Ref<Stuff> _draggedStuff;
    engine::Vector2 _startStuffDragScreenPos;
    float _startStuffDragTime = 0.0f; // game seconds
    engine::Vector2 _startDragCameraScreenPos;
    std::array<engine::Vector2, 1> _checkpoints{};
    bool _enableStuffDrag = true;
};

} // namespace stowly
