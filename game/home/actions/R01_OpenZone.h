#pragma once

#include "game/home/actions/OpenZoneAction.h"

namespace stowly::home {

/// The scripted opening of the first room: the player comes in at the entrance, walks to its default point and
/// says the "after" conversation. The zone itself is opened by the home screen once this completes.
class R01_OpenZone final : public OpenZoneAction {
public:
    engine::Routine Run() override;
};

} // namespace stowly::home
