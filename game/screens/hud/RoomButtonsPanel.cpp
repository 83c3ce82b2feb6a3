/*
 * Keeps a group of room buttons at one screen point and one apparent size, and rotates them
 * through a fixed set of slots. Init must run first: it records the slots, the starting scale and
 * the camera size that the later steps measure against. From then on camera updates move and scale
 * the panel as a whole, while RearangeRoomButtons moves the buttons inside it.
 */
#include "game/screens/hud/RoomButtonsPanel.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/cameras/RoomCamera.h"
#include "game/level/Room.h"
#include "game/screens/hud/RoomButton.h"

namespace stowly {

void RoomButtonsPanel::Describe(engine::TypeBuilder<RoomButtonsPanel>&) {}

void RoomButtonsPanel::Init(RoomCamera& cam, std::vector<engine::Ref<RoomButton>> roomButtons) {
    cam.CameraUpdated.Subscribe(*this, &RoomButtonsPanel::OnCameraUpdated);
    _roomButtons = std::move(roomButtons);
    _roomButtonPositions.clear();
    for (const engine::Ref<RoomButton>& button : _roomButtons) {
        // An empty reference still gets an entry, so both vectors keep the same length and
        // indices.
        _roomButtonPositions.push_back(button ? button->GetTransform().LocalPosition() : engine::Vector3::Zero());
    }
    _initialCameraSize = cam.OrthographicSize();
    _initialScale = GetTransform().LocalScale();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const float aspect = height > 0.0f ? width / height : ReferenceAspect;
    // The width cancels out, leaving x = height * 0.5625 / 2. A 1080x1920 screen gives 540, its
    // middle; 1536x2048 gives 576, left of its middle at 768.
    _screenPos = engine::Vector3(width * 0.5f * (ReferenceAspect / aspect), height * 0.5f, 0.0f);
}

void RoomButtonsPanel::OnCameraUpdated(engine::Camera& camera) {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 forward = camera.GetTransform().Forward();
    transform.SetPosition(camera.ScreenToWorldPoint(_screenPos) + forward * DistanceFromCamera);
    if (_initialCameraSize > 0.0f) {
        // Scaling with the view cancels the zoom: when the orthographic size drops from 5 to 2.5,
        // the panel halves in world units.
        transform.SetLocalScale(_initialScale * (camera.OrthographicSize() / _initialCameraSize));
    }
}

int RoomButtonsPanel::GetRoomButtonIndex(const Room* room) const {
    for (std::size_t i = 0; i < _roomButtons.size(); ++i) {
        if (_roomButtons[i] && room != nullptr && _roomButtons[i]->LinkedRoom() == room) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void RoomButtonsPanel::RearangeRoomButtons(const Room* activeRoom) {
    const int count = static_cast<int>(_roomButtons.size());
    if (count == 0) {
        return;
    }
    const int index = GetRoomButtonIndex(activeRoom);
    _nextActiveRoomButtonIndex = index < 0 ? 0 : (index + 1) % count;
    for (int i = 0; i < count; ++i) {
        if (RoomButton* button = _roomButtons[static_cast<std::size_t>(i)].Get()) {
            button->ShowAsActive(i == _nextActiveRoomButtonIndex);
        }
    }
    // Slots are read from the stored positions, never from the buttons, so repeated calls don't
    // drift. With three buttons and the active room at index 0, next is 1: buttons 1, 2, 0 take
    // slots 0, 1, 2.
    for (int k = 0; k < count; ++k) {
        const int moved = (_nextActiveRoomButtonIndex + k) % count;
        if (RoomButton* button = _roomButtons[static_cast<std::size_t>(moved)].Get()) {
            button->GetTransform().SetLocalPosition(_roomButtonPositions[static_cast<std::size_t>(k)]);
        }
    }
}

} // namespace stowly
