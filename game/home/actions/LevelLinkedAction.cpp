/*
 * Runs a script by comparing the level it has recorded with the player's: no record starts it, a
 * lower record completes it, otherwise it repeats.
 */
#include "game/home/actions/LevelLinkedAction.h"

#include "game/maps/home/HomeMap.h"
#include "game/records/GameSaveData.h"

namespace stowly::home {

namespace {

int CurrentLevelNumber() {
    const GameSaveData* save = GameSaveData::Instance();
    return save != nullptr ? save->LevelNumber : 0;
}

} // namespace

engine::Routine LevelLinkedAction::Run() {
    return Play(this);
}

// The controller keeps the script alive until its routine has ended.
engine::Routine LevelLinkedAction::Play(LevelLinkedAction* self) {
    co_await self->Prepare();
    if (!self->HasLevel()) {
        if (HomeMap* map = self->Map()) {
            map->AllowSnapToNextAvailableObject = false;
        }
        co_await self->FirstRunning();
        // Read after the first run has ended, so a level gained meanwhile is part of the record.
        self->SetLevel(CurrentLevelNumber());
    } else if (self->Level() < CurrentLevelNumber()) {
        // Recorded at level 7, the script repeats while the player is at 7 and completes from 8
        // on.
        co_await self->Completing();
        self->_isComplete = true;
    } else {
        if (HomeMap* map = self->Map()) {
            map->AllowSnapToNextAvailableObject = false;
        }
        co_await self->Repeating();
    }
}

} // namespace stowly::home
