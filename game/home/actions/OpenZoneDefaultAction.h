#pragma once

#include "game/home/actions/OpenZoneAction.h"

namespace stowly::home {

/// Opens a room: fills the bar to the next level first (unless the home has no points yet), lights and opens the
/// room, walks the player to its open point, and plays the room's "before" conversation, then its "after" one.
class OpenZoneDefaultAction final : public OpenZoneAction {
public:
    /// Game seconds between the two conversations.
    static constexpr float ConversationsPause = 0.5f;

    engine::Routine Run() override;
};

} // namespace stowly::home
