/*
 * Hands control to the zone's old-stuff step and polls it each frame until it reports completion.
 * The clean-up and the boxes come after that, and the script is marked complete last. With no step
 * or no map it completes at once.
 */
#include "game/home/actions/RemoveOldStuffAction.h"

#include "engine/async/Routines.h"
#include "game/home/scripts/MapActionScriptContext.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapZone.h"
#include "game/maps/home/MapZoneRemoveOldStuffStep.h"

namespace stowly::home {

void RemoveOldStuffAction::Initialize(std::shared_ptr<ProgressionStepActionContext> context) {
    const MapZone* zone = context != nullptr ? context->Zone.Get() : nullptr;
    // Must be set before the base Initialize, which opens the record under this key.
    _dataKey = zone != nullptr ? DataKeyPrefix + zone->Id() : std::string();
    ProgressionStepAction::Initialize(std::move(context));
}

engine::Routine RemoveOldStuffAction::Run() {
    MapZone* zone = Zone();
    MapZoneRemoveOldStuffStep* found = zone != nullptr ? zone->RemoveOldStuffStep() : nullptr;
    HomeMap* map = Map();
    if (found == nullptr || map == nullptr) {
        _isComplete = true;
        co_return;
    }
    engine::Ref<MapZoneRemoveOldStuffStep> step(*found);
    map->SetInteractable(true);
    step->StartStep(*map);
    while (step && !step->IsCompleted()) {
        co_await engine::Routines::NextFrame();
    }
    // A step that disappeared during the wait ends the run without clean-up and leaves the script
    // incomplete.
    if (!step) {
        co_return;
    }
    step->CleanUpAfterCompleteStep();
    if (HomeMap* current = Map()) {
        current->ShowBoxesIfNeeded();
    }
    _isComplete = true;
}

} // namespace stowly::home
