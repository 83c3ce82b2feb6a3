/*
 * Sorts finger contacts into one current touch type and routes each later frame and release by it.
 * The press of the first finger runs a chain of ray casts in a fixed order, and the first match
 * sets _detectedType. HandleUpdate then feeds the item or the room camera from that type, and the
 * release handlers stop what was started. The start positions, _clickable and _draggedStuff only
 * have meaning together with the type, so a method that changes the type must first end the drag
 * that belongs to the old one.
 */
#include "game/input/UserInputController.h"

#include "engine/core/Time.h"
#include "engine/input/InputDevices.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/cameras/RoomCamera.h"
#include "game/input/GameplayInputActions.h"
#include "game/input/GameplayTouchesBlockerSystem.h"
#include "game/input/IClickable.h"
#include "game/input/ITappable.h"
#include "game/items/Stuff.h"
#include "game/items/placement/PhysicsHelper.h"
#include "game/items/placement/Utils.h"
#include "game/level/Level.h"
#include "game/level/stages/AbstractStage.h"
#include "game/records/GameSettings.h"
#include "game/screens/hud/RoomButton.h"
#include "game/screens/scroll/CameraScrollArea.h"
#include "ui/screens/UIScreenLayout.h"

namespace stowly {

namespace {

constexpr float BelowCentreTolerance = 0.1f; // world units: colliders lower than the search centre by more are skipped

float Now() {
    return static_cast<float>(engine::Time::TimeSinceStart());
}

// Dereferenced without a check, so the settings must exist before the first touch arrives.
const GameSettings& Settings() {
    return *GameSettings::Instance();
}

/// No finger touches the screen, so the positions come from the mouse, which has one pointer for both fingers.
bool PointerIsMouse() {
    const engine::Touch& first = engine::InputDevices::GetTouch(0);
    return !first.IsActive() || first.fromMouse;
}

engine::Ray RayThrough(const engine::Camera& camera, const engine::Vector2& p) {
    return camera.ScreenPointToRay(engine::Vector3{p.x, p.y, 0.0f});
}

} // namespace

void UserInputController::Describe(engine::TypeBuilder<UserInputController>& type) {
    type.Field("_camera", &UserInputController::_camera);
    type.Field("_homeScreenMode", &UserInputController::_homeScreenMode);
    type.Field("_homeScreenScrollArea", &UserInputController::_homeScreenScrollArea);
    type.Field("_maxTapOrClickDistance", &UserInputController::_maxTapOrClickDistance);
}

// Defined here, where GameplayInputActions is a complete type; the header only declares it, and
// the unique_ptr could not delete it there.
UserInputController::UserInputController() = default;
UserInputController::~UserInputController() = default;

// Life --------------------------------------------------------------------------------------------------------------

void UserInputController::HandleStarted() {
    // A camera that is already set is kept, but the room camera is replaced by the level's own,
    // even when that is null. Without a level both stay as they were.
    if (Level* level = Level::Current()) {
        RoomCamera* roomCamera = level->GetRoomCamera();
        if (!_camera && roomCamera != nullptr) {
            _camera = roomCamera->RealCamera();
        }
        _moveZoomCamera = roomCamera;
    }
    // HandleEnabled does nothing while _input is null, so the new set has to be enabled here.
    // Subscribing first puts the handlers in place before an action can fire.
    _input = std::make_unique<GameplayInputActions>();
    SubscribeActions();
    _input->Enable();
}

void UserInputController::SubscribeActions() {
    _input->FirstFingerContact().started.Subscribe(*this, [this](const auto&) { OnFirstFingerDown(); });
    _input->FirstFingerContact().canceled.Subscribe(*this, [this](const auto&) { OnFirstFingerUp(); });
    _input->SecondFingerContact().started.Subscribe(*this, [this](const auto&) { OnSecondFingerDown(); });
    _input->SecondFingerContact().canceled.Subscribe(*this, [this](const auto&) { OnSecondFingerUp(); });
    _input->SpacePressed().performed.Subscribe(*this, [this](const auto&) { OnDebugKey(); });
}

void UserInputController::HandleEnabled() {
    if (_input) {
        _input->Enable();
    }
}

void UserInputController::HandleDisabled() {
    if (_input) {
        _input->Disable();
    }
}

// Without the action set HandleUpdate returns at once and InputActions gives null.
void UserInputController::HandleDestroyed() {
    _input.reset();
}

void UserInputController::SetCameras(engine::Camera* camera, RoomCamera* roomCamera) {
    _camera = camera;
    _moveZoomCamera = roomCamera;
}

// Helpers -----------------------------------------------------------------------------------------------------------

engine::Vector2 UserInputController::FirstFingerPosition() const {
    // Needs _input, which HandleStarted creates: HandleUpdate tests it first, and the contact
    // handlers are only called by its actions.
    return _input->FirstFingerPos().ReadValue<engine::Vector2>();
}

engine::Vector2 UserInputController::SecondFingerPosition() const {
    return _input->SecondFingerPos().ReadValue<engine::Vector2>();
}

// World units covered by one screen pixel. The orthographic size is half the height of the view,
// hence the factor 2: size 5 on a screen 1000 pixels high gives 2 * 5 / 1000 = 0.01. With no
// camera at all the result is 0, which also makes the finger offset 0.
float UserInputController::PixelToWorld() const {
    const engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        camera = engine::Camera::Main();
    }
    const float size = camera != nullptr ? camera->OrthographicSize() : 0.0f;
    return 2.0f * size / static_cast<float>(engine::Screen::Height());
}

// The setting is in pixels; it is converted at each call so that the offset follows the camera's
// current size during a drag.
engine::Vector3 UserInputController::FingerOffset() const {
    return {0.0f, Settings().FingerStuffOffset() * PixelToWorld(), 0.0f};
}

// The first finger and the wheel pass true, so on the home screen they work under an open screen.
// The second finger passes false, so an open screen stops a pinch there too.
bool UserInputController::TouchesIgnoredForScreens(bool homeExempt) const {
    if (homeExempt && _homeScreenMode) {
        return false;
    }
    return quillora::ui::UIScreenLayout::AnyScreenOpen();
}

// First finger ------------------------------------------------------------------------------------------------------

void UserInputController::OnFirstFingerDown() {
    // This return and the next leave the type as it is, None between touches, so the release of an
    // ignored press does nothing.
    if (TouchesIgnoredForScreens(true)) {
        return;
    }
    const engine::Vector2 p = FirstFingerPosition();
    if (GameplayTouchesBlockerSystem::BlockTouch(p)) {
        return;
    }
    _firstFingerContactStartPosition = p;
    // The order of the tests is the priority: tappable, room button, clickable, item, camera. A
    // tap has done its work by now, and None keeps the frames and the release from acting on it.
    if (TryTap(p)) {
        _detectedType = UserInputType::None;
        return;
    }
    if (HitsRoomButton(p)) {
        _detectedType = UserInputType::None;
        return;
    }
    // Whether this is a click or a drag is only known later, so the camera drag starts as well;
    // the distance at release decides about the click.
    if (TryPressClickable(p)) {
        _detectedType = UserInputType::DragCameraOrClick;
        StartDragCamera(p);
        return;
    }
    // With item drags off, or with no item found, control falls through to the camera drag.
    if (_enableStuffDrag) {
        if (Stuff* stuff = FindStuff(p, Settings().LookForStuffRadius() * PixelToWorld())) {
            _detectedType = UserInputType::DragStuff;
            StartDragStuff(*stuff, p);
            return;
        }
    }
    _detectedType = UserInputType::DragCameraOrClick;
    StartDragCamera(p);
}

engine::SceneObject* UserInputController::TappableObjectAt(const engine::Vector2& p) const {
    const engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return nullptr;
    }
    // One ray yields one collider, and the callers look for their component on that object alone:
    // a tappable behind another collider of these layers is not found.
    const auto hit =
        engine::Physics::Raycast(RayThrough(*camera, p), engine::Physics::Unlimited,
                                 PhysicsHelper::Input_LookForTappableMask(), engine::QueryTriggerInteraction::Ignore);
    return hit ? &hit->collider->GetSceneObject() : nullptr;
}

bool UserInputController::TryTap(const engine::Vector2& p) {
    engine::SceneObject* object = TappableObjectAt(p);
    ITappable* tappable = object != nullptr ? object->GetComponent<ITappable>() : nullptr;
    if (tappable == nullptr || !tappable->CanBeTapped()) {
        return false;
    }
    tappable->OnTap(p);
    return true;
}

// _checkpoints holds a single point, so one ray is cast. Unlike the other casts here it also hits
// trigger colliders. A button that is not interactable does not count, and the press goes on to
// the later tests.
bool UserInputController::HitsRoomButton(const engine::Vector2& p) {
    const engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return false;
    }
    _checkpoints[0] = p;
    for (const engine::Vector2& point : _checkpoints) {
        const auto hit = engine::Physics::Raycast(RayThrough(*camera, point), engine::Physics::Unlimited,
                                                  PhysicsHelper::Input_LookForRoomButtonMask(),
                                                  engine::QueryTriggerInteraction::Collide);
        if (!hit) {
            continue;
        }
        const RoomButton* button = hit->collider->GetSceneObject().GetComponent<RoomButton>();
        if (button != nullptr && button->IsInteractable) {
            return true;
        }
    }
    return false;
}

bool UserInputController::TryPressClickable(const engine::Vector2& p) {
    // Cleared before the test, so that a clickable left from an earlier touch cannot receive this
    // one's release.
    _clickable = nullptr;
    engine::SceneObject* object = TappableObjectAt(p);
    IClickable* clickable = object != nullptr ? object->GetComponent<IClickable>() : nullptr;
    if (clickable == nullptr || !clickable->CanBeClicked()) {
        return false;
    }
    _clickable = clickable;
    clickable->OnPointerDown(p);
    return true;
}

// Items -------------------------------------------------------------------------------------------------------------

Stuff* UserInputController::FindStuff(const engine::Vector2& p, float radius) {
    // A draggable item hit directly wins. Otherwise the search widens to a sphere around the point
    // that was hit, so a finger that lands slightly beside a small item still picks it.
    const engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return nullptr;
    }
    const auto hit =
        engine::Physics::Raycast(RayThrough(*camera, p), engine::Physics::Unlimited,
                                 PhysicsHelper::Input_LookForStuffMask(), engine::QueryTriggerInteraction::Ignore);
    if (!hit) {
        return nullptr; // rooms have colliders under every point; off them nothing is picked
    }
    Stuff* found = Stuff::TryGetStuffFromTransform(&hit->collider->GetTransform());
    if (found != nullptr && !found->CanBeDraggedNow()) {
        found = nullptr;
    }
    if (found == nullptr) {
        _stuffLookPoint = hit->point;
        found = FindStuffInRadius(hit->point, radius);
    }
    // An item that moves with its root is swapped for the item found from its parent. Without a
    // parent the item itself is returned; if the parent leads to no item the result is null, and
    // the press becomes a camera drag.
    if (found != nullptr && found->DraggedWithRootStuff()) {
        if (engine::Transform* parent = found->GetTransform().Parent()) {
            found = Stuff::TryGetStuffFromTransform(parent);
            // The root comes out with its contents, so it must itself be free to move (not behind a closed door).
            if (found != nullptr && !found->CanBeDraggedNow()) {
                found = nullptr;
            }
        }
    }
    return found;
}

Stuff* UserInputController::FindStuffInRadius(const engine::Vector3& centre, float radius) const {
    auto& buffer = PhysicsHelper::RequestColliders();
    const std::size_t count =
        engine::Physics::OverlapSphere(centre, radius, buffer, PhysicsHelper::Input_LookForStuffInRadiusMask(),
                                       engine::QueryTriggerInteraction::Ignore);
    Stuff* best = nullptr;
    float bestSqrDistance = 0.0f;
    // Only the first `count` entries of the buffer belong to this query.
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Collider& collider = *buffer[i];
        // Compares the height of the collider's transform, not its surface: with the centre at y
        // 1.0, one at 0.95 stays and one at 0.85 is skipped.
        if (collider.IsTrigger() || collider.GetTransform().Position().y < centre.y - BelowCentreTolerance) {
            continue;
        }
        Stuff* stuff = Stuff::TryGetStuffFromTransform(&collider.GetTransform());
        if (stuff == nullptr || !stuff->CanBeDraggedNow()) {
            continue;
        }
        // Mesh colliders are measured to their transform's position, the others to their point
        // nearest the centre, so a wide mesh can lose to a box whose edge is closer.
        const bool isMesh = dynamic_cast<const engine::MeshCollider*>(&collider) != nullptr;
        const engine::Vector3 point = isMesh ? collider.GetTransform().Position() : collider.ClosestPoint(centre);
        const float sqrDistance = (point - centre).SqrMagnitude();
        // Squared distances sort like real ones without a square root. On a tie the earlier
        // collider in the buffer stays.
        if (best == nullptr || sqrDistance < bestSqrDistance) {
            best = stuff;
            bestSqrDistance = sqrDistance;
        }
    }
    return best;
}

Stuff* UserInputController::FindInvalidStuffUnderTheFinger(const engine::Vector2& screenPos) const {
    const engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return nullptr;
    }
    // Uses the same layers as the radius search but only one ray: an item beside the finger is not
    // found.
    const auto hit = engine::Physics::Raycast(RayThrough(*camera, screenPos), engine::Physics::Unlimited,
                                              PhysicsHelper::Input_LookForStuffInRadiusMask(),
                                              engine::QueryTriggerInteraction::Ignore);
    if (!hit) {
        return nullptr;
    }
    Stuff* stuff = Stuff::TryGetStuffFromTransform(&hit->collider->GetTransform());
    if (stuff == nullptr || stuff->IsOnValidPlace() || !stuff->CanBeDraggedNow()) {
        return nullptr;
    }
    if (stuff->DraggedWithRootStuff()) {
        if (engine::Transform* parent = stuff->GetTransform().Parent()) {
            return Stuff::TryGetStuffFromTransform(parent);
        }
    }
    return stuff;
}

// Skips every test of OnFirstFingerDown, the _enableStuffDrag switch included, and so sets the
// type itself. From here the frames and the release treat it like any other item drag.
void UserInputController::EmulateStartDragStuff(Stuff& stuff, const engine::Vector2& screenPos) {
    _detectedType = UserInputType::DragStuff;
    StartDragStuff(stuff, screenPos);
}

void UserInputController::StartDragStuff(Stuff& stuff, const engine::Vector2& p) {
    // Held still before the camera check; StopDragStuff frees it again even when no item was
    // picked up.
    if (CameraScrollArea* scroll = _homeScreenScrollArea.Get()) {
        scroll->SetInteractable(false);
    }
    const engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return; // an item is only picked up through a camera: the touch stays a drag of nothing
    }
    _draggedStuff = stuff;
    stuff.StartDrag(p, FingerOffset(), *camera);
    // The position gives HandleUpdate its dead zone, and the time tells OnSecondFingerDown whether
    // a pinch may still replace the drag.
    _startStuffDragScreenPos = p;
    _startStuffDragTime = Now();
}

void UserInputController::StopDragStuff() {
    if (CameraScrollArea* scroll = _homeScreenScrollArea.Get()) {
        scroll->SetInteractable(true);
    }
    if (Stuff* stuff = _draggedStuff.Get()) {
        stuff->StopDrag(_camera.Get(), nullptr, true);
    }
    _draggedStuff = nullptr;
}

// Camera ------------------------------------------------------------------------------------------------------------

void UserInputController::StartDragCamera(const engine::Vector2& p) {
    // Without a room camera nothing starts, yet the touch keeps its type, so clicks and double
    // taps still work at release.
    if (RoomCamera* roomCamera = _moveZoomCamera.Get()) {
        _startDragCameraScreenPos = p;
        roomCamera->DragCameraStart(engine::Vector3{p.x, p.y, 0.0f});
    }
}

// Frames ------------------------------------------------------------------------------------------------------------

void UserInputController::HandleUpdate() {
    if (!_input) {
        return;
    }
    const engine::Vector2 p = FirstFingerPosition();
    RoomCamera* roomCamera = _moveZoomCamera.Get();
    switch (_detectedType) {
    case UserInputType::None:
        if (roomCamera != nullptr) {
            // The wheel is read only between touches, so it cannot zoom during a drag or a pinch.
            UpdateWheelZoom(*roomCamera);
            roomCamera->UpdateWhileNoUserInput();
        }
        break;
    case UserInputType::DragStuff:
        // The distance is measured from the start, not along the path. With the default 20 pixels
        // and a start at x 100, a finger at 115 moves nothing and one at 130 does; back at 110 the
        // updates pause again.
        if (engine::Vector2::Distance(_startStuffDragScreenPos, p) > _maxTapOrClickDistance) {
            Stuff* stuff = _draggedStuff.Get();
            if (stuff != nullptr && _camera) {
                stuff->DragUpdate(p, FingerOffset(), *_camera, nullptr);
            }
            if (roomCamera != nullptr) {
                roomCamera->MoveCameraIfNeededWhileDragStuff(p);
            }
            if (CameraScrollArea* scroll = _homeScreenScrollArea.Get()) {
                scroll->MoveCameraIfNeededWhileDragStuff(p);
            }
        }
        break;
    case UserInputType::DragCameraOrClick:
        if (roomCamera != nullptr && engine::Vector2::Distance(_startDragCameraScreenPos, p) > _maxTapOrClickDistance) {
            roomCamera->DragCamera(engine::Vector3{p.x, p.y, 0.0f});
        }
        break;
    case UserInputType::ZoomCamera:
        if (roomCamera != nullptr) {
            roomCamera->ZoomCameraUpdate(PinchPivot(p), SecondFingerPosition());
        }
        break;
    }
}

void UserInputController::UpdateWheelZoom(RoomCamera& roomCamera) {
    const float steps = engine::InputDevices::MouseScroll().y;
    if (steps == 0.0f || TouchesIgnoredForScreens(true)) {
        return;
    }
    // Blocking is tested under the mouse, where the wheel acts, not at the first finger's
    // position.
    if (!GameplayTouchesBlockerSystem::BlockTouch(engine::InputDevices::MousePosition())) {
        roomCamera.ZoomByWheel(steps);
    }
}

engine::Vector2 UserInputController::PinchPivot(const engine::Vector2& first) const {
    // A mouse has one pointer for both fingers; the pinch turns about the screen's centre instead.
    return PointerIsMouse() ? Utils::ScreenCenter() : first;
}

// Release -----------------------------------------------------------------------------------------------------------

void UserInputController::OnFirstFingerUp() {
    const engine::Vector2 p = FirstFingerPosition();
    RoomCamera* roomCamera = _moveZoomCamera.Get();
    switch (_detectedType) {
    // Lifting the first finger ends the pinch even if the second is still down.
    case UserInputType::ZoomCamera:
        if (roomCamera != nullptr) {
            roomCamera->ZoomCameraStop();
        }
        break;
    case UserInputType::DragCameraOrClick:
        if (roomCamera != nullptr) {
            roomCamera->DragCameraStop();
        }
        ReleaseCameraDragOrClick(p);
        break;
    case UserInputType::DragStuff:
        StopDragStuff();
        break;
    case UserInputType::None:
        break;
    }
    // Reset last, so handlers of OnClick and DoubleTap still see the old type in TouchType. A type
    // set from inside them is overwritten here.
    _detectedType = UserInputType::None;
}

void UserInputController::ReleaseCameraDragOrClick(const engine::Vector2& p) {
    if (IClickable* clickable = _clickable.Get()) {
        // The member is emptied before the callbacks run; the local pointer carries the call.
        _clickable = nullptr;
        // A press at x 100 released at 110 is a click under the default 20 pixels, reported at the
        // press position. Exactly 20 is no longer one: the clickable gets OnPointerUp instead. A
        // click returns early and so never counts towards a double tap.
        if (engine::Vector2::Distance(p, _firstFingerContactStartPosition) < _maxTapOrClickDistance) {
            clickable->OnClick(_firstFingerContactStartPosition);
            return;
        }
        clickable->OnPointerUp(p);
    }
    if (IsDoubleTap(p)) {
        HandleDoubleTap();
    }
}

// Compares this release with the previous one and then records it, whatever the result. Three
// quick releases in one spot therefore give true for the second and again for the third.
bool UserInputController::IsDoubleTap(const engine::Vector2& p) {
    const float now = Now();
    const bool isDouble = now - _lastTapTime < Settings().DoubleTapInterval() &&
                          engine::Vector2::Distance(p, _lastTapPos) < Settings().DoubleTapRadius();
    _lastTapPos = p;
    _lastTapTime = now;
    return isDouble;
}

void UserInputController::HandleDoubleTap() {
    const engine::Vector2 q = FirstFingerPosition();
    // The camera toggles its scale before the event is raised, so subscribers run after that call.
    if (RoomCamera* roomCamera = _moveZoomCamera.Get()) {
        roomCamera->ToggleMaxMinScale(q);
    }
    DoubleTap.Raise(q);
}

// Second finger -----------------------------------------------------------------------------------------------------

void UserInputController::OnSecondFingerDown() {
    if (TouchesIgnoredForScreens(false)) {
        return;
    }
    const engine::Vector2 p1 = FirstFingerPosition();
    const engine::Vector2 p2 = SecondFingerPosition();
    RoomCamera* roomCamera = _moveZoomCamera.Get();
    if (_detectedType == UserInputType::DragStuff) {
        // A young item drag gives way to the pinch, an older one ignores the second finger. For a
        // drag begun at 10.0 s, a finger at 10.3 drops the item and zooms, while one at 10.6
        // changes nothing.
        if (Now() - _startStuffDragTime > SecondFingerDropsDragWithin) {
            return;
        }
        StopDragStuff();
    }
    // The camera drag has to be stopped before the zoom starts. The press on a clickable ends here
    // too, without a click.
    if (_detectedType == UserInputType::DragCameraOrClick) {
        if (roomCamera != nullptr) {
            roomCamera->DragCameraStop();
        }
        _clickable = nullptr;
    }
    if (roomCamera != nullptr) {
        roomCamera->ZoomCameraStart(PinchPivot(p1), p2);
    }
    // Also reached from None, so a second finger can start a pinch after a first press that was
    // taken as a tap.
    _detectedType = UserInputType::ZoomCamera;
}

void UserInputController::OnSecondFingerUp() {
    // The second finger was ignored during this drag, so lifting it must not end the drag.
    if (_detectedType == UserInputType::DragStuff) {
        return;
    }
    if (RoomCamera* roomCamera = _moveZoomCamera.Get()) {
        roomCamera->ZoomCameraStop();
    }
    // A first finger that is still down moves nothing on its own until it is pressed again.
    _detectedType = UserInputType::None;
}

// Does nothing without a level or a current stage.
void UserInputController::OnDebugKey() {
    if (Level* level = Level::Current()) {
        if (AbstractStage* stage = level->CurrentStage()) {
            stage->ForDebugConsole_TryToAutoComplete(0, false);
        }
    }
}

} // namespace stowly
