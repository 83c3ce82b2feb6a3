#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

class Room;
class RoomButton;
class RoomCamera;

/// Holds a level's room buttons in front of the room camera at a fixed point of the screen and at a fixed screen
/// size while the camera pans and zooms, and orders them so that the button leading to the next room comes first.
/// Main thread only.
class RoomButtonsPanel final : public engine::Component {
public:
    /// The screen aspect (width over height) the anchor is laid out for.
    static constexpr float ReferenceAspect = 0.5625f;
    /// How far in front of the camera the panel stands, in world units.
    static constexpr float DistanceFromCamera = 5.0f;

    static void Describe(engine::TypeBuilder<RoomButtonsPanel>& type);

    /// Keeps `roomButtons` and their local positions, and follows every update of `cam` from now on. Called once
    /// by the level, with each button already linked to its room.
    void Init(RoomCamera& cam, std::vector<engine::Ref<RoomButton>> roomButtons);
    /// Makes the button after `activeRoom`'s (cyclically; the first when the room has none) the only active one and
    /// moves the buttons, starting with it, into the stored positions in cyclic order.
    void RearangeRoomButtons(const Room* activeRoom);
    /// The first button linked to `room`, -1 when none.
    int GetRoomButtonIndex(const Room* room) const;

    int NextActiveRoomButtonIndex() const { return _nextActiveRoomButtonIndex; }
    const engine::Vector3& ScreenAnchor() const { return _screenPos; }

private:
    void OnCameraUpdated(engine::Camera& camera);

    engine::Vector3 _initialScale;
    float _initialCameraSize = 1.0f;
    engine::Vector3 _screenPos;
    std::vector<engine::Ref<RoomButton>> _roomButtons;
    std::vector<engine::Vector3> _roomButtonPositions;
    int _nextActiveRoomButtonIndex = -1;
};

} // namespace stowly
