#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace stowly {

class Room;
class SnapResult;
class Stuff;

/// Base of every place an item can belong to: shelves, rails, hooks, containers, shelf areas, boxes being packed,
/// furniture. A place knows its room and the direction from it towards the camera, and answers the questions of an
/// item's list of allowed places.
class AbstractTargetPlace : public engine::Component {
public:
    /// Gives the forward direction of the camera that looks at places where no main camera exists (the home map's
    /// camera); none when the place has none. Places read it when they wake.
    using CameraForwardSource = std::function<std::optional<engine::Vector3>(const engine::SceneObject& place)>;

    static void Describe(engine::TypeBuilder<AbstractTargetPlace>& type);

    /// Installs the fallback camera of places without a main camera; null removes it.
    static void SetCameraForwardSource(CameraForwardSource source);
    /// The fallback camera's forward for an object below it (a place, a stacking item); none without one.
    static std::optional<engine::Vector3> FallbackCameraForward(const engine::SceneObject& object);

    /// The room that contains the place; null outside every room.
    Room* GetRoom() const { return _room.Get(); }
    /// The direction in which visibility rays leave the place: minus the camera's forward. Zero before a camera.
    const engine::Vector3& ToCameraDirection() const { return _toCameraDirection; }

    /// The room the place belongs to for an item's target room.
    virtual Room* GetTargetRoom() const { return GetRoom(); }
    /// Some place for the item here (hints, automatic placement); none when the place has no room for it.
    virtual std::shared_ptr<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) = 0;
    /// Whether another place counts as part of this one (furniture contains its own shelves).
    virtual bool Contains([[maybe_unused]] const AbstractTargetPlace& place) const { return false; }
    virtual bool IsWallShelf() const { return false; }
    /// Whether the item could go here at all; used when a random place is picked.
    virtual bool SuitableForStuff([[maybe_unused]] Stuff& stuff) const { return false; }

    /// Records the room among the place's ancestors. Every kind of place calls it when it wakes.
    void SaveCurrentRoom();
    /// Records the direction towards the main camera, else towards the fallback camera, when there is one.
    void SaveCamera();
    /// Sets the direction towards the camera directly (a place built before its camera, a test).
    void SetDirectionToCamera(const engine::Vector3& toCamera) { _toCameraDirection = toCamera; }

    bool ForbiddenByDefault = false; // authored; nothing reads it

private:
    engine::Ref<Room> _room;
    engine::Vector3 _toCameraDirection;
};

} // namespace stowly
