/*
 * Ties a room-opening script to one zone, whose id gives the key of the saved record. Without a
 * record the stage reads 0 and a write to it is dropped.
 */
#include "game/home/actions/OpenZoneAction.h"

#include "game/home/scripts/MapActionScriptContext.h"
#include "game/maps/home/MapZone.h"

namespace stowly::home {

void OpenZoneAction::Initialize(std::shared_ptr<OpenZoneActionContext> context) {
    MapZone* zone = context != nullptr ? context->Zone.Get() : nullptr;
    // Set before InitializeBase, which calls DataKey() to open the record; with an empty key it
    // opens none.
    _dataKey = zone != nullptr ? DataKeyPrefix + zone->Id() : std::string();
    _mapZone = engine::Ref<MapZone>(zone);
    InitializeBase(std::move(context));
}

void OpenZoneAction::Dispose() {
    _mapZone = {};
    BaseMapActionScript::Dispose();
}

int OpenZoneAction::Stage() {
    DataRef<MapActionScriptData>* data = Data();
    const MapActionScriptData* record = data != nullptr ? data->Read() : nullptr;
    return record != nullptr ? record->Stage.value_or(0) : 0;
}

void OpenZoneAction::SetStage(int stage) {
    if (DataRef<MapActionScriptData>* data = Data()) {
        data->Write().Stage = stage;
    }
}

} // namespace stowly::home
