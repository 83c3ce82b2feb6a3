#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
} // namespace engine

namespace stowly {

class Box;
class GridShelf;

/// One room of a level. Every place and item below it belongs to it; places find their room among their ancestors
/// when they wake. The room measures its box when it is created: its box collider's world bounds (a 10-unit cube
/// at its position without one), made taller so that the camera framing leaves space for the interface above.
class Room final : public engine::Component {
public:
    /// The side of the box of a room that has no collider.
    static constexpr float DefaultRoomSize = 10.0f;
    /// Extra height added to every room's box, and further extra while a banner is shown.
    static constexpr float ExtraHeight = 2.0f;
    static constexpr float BannerExtraHeight = 3.0f;

    static void Describe(engine::TypeBuilder<Room>& type);

    /// The name of the room's scene object; saved as the level's active room.
    const std::string& RoomID() const;
    /// The room's box in world space, as measured at creation.
    const engine::Bounds& GetBounds() const { return _bounds; }
    /// The active grid shelves and moving boxes under the room when it was created.
    const std::vector<engine::Ref<GridShelf>>& GridShelves() const { return _gridShelves; }
    const std::vector<engine::Ref<Box>>& Boxes() const { return _boxes; }
    bool IsComplete() const { return _isComplete; }
    void SetIsComplete(bool value) { _isComplete = value; }

    /// The room's box as seen through `cam`: a box whose centre is the room's centre projected on the plane at the
    /// camera's near distance, and whose x and y extents are the half-widths of the room along the camera's right
    /// and up axes (z extent 0). `roomBBWorldCenter` gets the centre of the room's box.
    engine::Bounds GetRoomBoundsOnCameraPlane(const engine::Camera& cam, engine::Vector3& roomBBWorldCenter) const;

    /// The path of the room's picture for its button, under assets/sprites; empty for none.
    std::string Icon;
    /// The camera framing that the room camera keeps for this room; zero means never kept. Not saved.
    engine::Vector3 LastCameraPosition;
    float LastCameraOrthoSize = 0.0f;
    engine::Vector2 TotalOffset;
    /// The room's progress in [0, 1], reset to 0 when the level is created; the room buttons read it.
    float Progress = 0.0f;
    /// Counters that the room buttons read; nothing in play writes them, so they stay 0.
    int TargetStuffCount = 0;
    int ValidStuffCount = 0;
    int InvalidStuffCount = 0;

protected:
    void HandleCreated() override;

private:
    void MeasureBounds();

    engine::Bounds _bounds;
    std::vector<engine::Ref<GridShelf>> _gridShelves;
    std::vector<engine::Ref<Box>> _boxes;
    bool _isComplete = false;
};

} // namespace stowly
