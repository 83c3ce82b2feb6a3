#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/items/Stuff.h"
#include "game/level/Level.h"
#include "game/level/Room.h"
#include "game/level/boxes/Box.h"
#include "game/level/stages/AbstractStage.h"
#include "game/screens/hud/RoomButton.h"
#include "tools/drive/TouchPlayer.h"

// What the touch player knows of levels with several rooms: when the room on screen leaves nothing to do, it taps
// the button of a room where the running stage still has a box to open or an item to place.
namespace nookwise::drive {
namespace {

constexpr int TriesPerRoomButton = 3;
constexpr int RoomSwitchFrames = 40;

bool BoxWaits(const stowly::Box& box) {
    return box.GetSceneObject().ActiveSelf() && box.Enabled() && !box.FullyUnpackedAndHidden() &&
           !box.NotOpenedPremiumBox();
}

bool ItemWaits(const stowly::Stuff& stuff) {
    // Items still in their boxes are hidden; those of the room left behind stay active in themselves.
    return stuff.GetSceneObject().ActiveSelf() && stuff.Enabled() && !stuff.IsOnValidPlace();
}

template <class T>
std::vector<T*> InRoom(const stowly::AbstractStage& stage, const stowly::Room& room) {
    std::vector<T*> found;
    for (const engine::Ref<engine::Transform>& node : stage.contentNodes) {
        if (node) {
            node->GetSceneObject().GetComponentsInChildren(found, true);
        }
    }
    std::erase_if(found,
                  [&room](const T* each) { return each->template GetComponentInParent<stowly::Room>(true) != &room; });
    return found;
}

/// Whether the item came with the stage: it was loaded under one of the stage's content nodes, wherever a drag has
/// put it since (an item dropped off its table hangs under the floor or another shelf of the room).
bool CameWithStage(const stowly::Stuff& stuff, const stowly::AbstractStage& stage) {
    return std::ranges::any_of(stage.contentNodes, [&stuff](const engine::Ref<engine::Transform>& node) {
        return node && stuff.ID().starts_with(node->GetSceneObject().Path() + "/");
    });
}

/// Whether the running stage has a box to open or an item to place in `room`; what later stages hold there waits.
bool RoomHasWork(const stowly::AbstractStage& stage, const stowly::Room& room) {
    for (const stowly::Box* box : InRoom<stowly::Box>(stage, room)) {
        if (BoxWaits(*box)) {
            return true;
        }
    }
    std::vector<stowly::Stuff*> items;
    room.GetSceneObject().GetComponentsInChildren(items, true);
    return std::ranges::any_of(items, [&](const stowly::Stuff* stuff) {
        return stuff->GetComponentInParent<stowly::Room>(true) == &room && CameWithStage(*stuff, stage) &&
               ItemWaits(*stuff);
    });
}

} // namespace

bool TouchPlayer::TapARoomButton() {
    stowly::Level* level = stowly::Level::Current();
    const stowly::AbstractStage* stage = level != nullptr ? level->CurrentStage() : nullptr;
    if (stage == nullptr || level->IsCompleting() || level->Rooms().size() < 2) {
        return false;
    }
    for (const engine::Ref<stowly::Room>& room : level->Rooms()) {
        if (!room || room.Get() == level->ActiveRoom() || !RoomHasWork(*stage, *room)) {
            continue;
        }
        stowly::RoomButton* button = level->FindRoomButton(*room);
        if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable) {
            continue;
        }
        const std::string path = button->GetSceneObject().Path();
        if (!TryOnce(path, TriesPerRoomButton)) {
            continue;
        }
        const engine::Ref<stowly::RoomButton> kept(*button);
        const auto point = WhenStill([kept]() -> std::optional<engine::Vector3> {
            return kept ? std::optional<engine::Vector3>(kept->GetTransform().Position()) : std::nullopt;
        });
        if (!point) {
            _lastDoing = "seeing the room button " + path;
            continue;
        }
        _lastDoing = "tapping the room button " + path;
        Tap(*point);
        Frames(RoomSwitchFrames);
        return true;
    }
    return false;
}

} // namespace nookwise::drive
