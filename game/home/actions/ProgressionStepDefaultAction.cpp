/*
 * Settles completion in one check without waiting: no zone, or no available objects left,
 * completes the step.
 */
#include "game/home/actions/ProgressionStepDefaultAction.h"

#include "game/maps/home/MapZone.h"

namespace stowly::home {

engine::Routine ProgressionStepDefaultAction::Run() {
    const MapZone* zone = Zone();
    _isComplete = zone == nullptr || zone->GetAvailableObjectsCount(true) == 0;
    return {};
}

} // namespace stowly::home
