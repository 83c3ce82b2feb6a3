/*
 * Keeps the zone and object of a progression step and gives access to the stage and level in its
 * saved record. Reads go through Record(), writes through Data(). When the script has no data key,
 * reads give 0 and writes are dropped.
 */
#include "game/home/actions/ProgressionStepAction.h"

#include "game/home/scripts/MapActionScriptContext.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapZone.h"

namespace stowly::home {

void ProgressionStepAction::Initialize(std::shared_ptr<ProgressionStepActionContext> context) {
    if (context != nullptr) {
        // Both are copied here because the context pointer is moved away below.
        _mapZone = context->Zone;
        _mapObject = context->Object;
    }
    InitializeBase(std::move(context));
}

void ProgressionStepAction::Dispose() {
    _mapZone = {};
    _mapObject = {};
    BaseMapActionScript::Dispose();
}

const MapActionScriptData* ProgressionStepAction::Record() {
    DataRef<MapActionScriptData>* data = Data();
    return data != nullptr ? data->Read() : nullptr;
}

int ProgressionStepAction::Stage() {
    const MapActionScriptData* record = Record();
    return record != nullptr ? record->Stage.value_or(0) : 0;
}

void ProgressionStepAction::SetStage(int stage) {
    if (DataRef<MapActionScriptData>* data = Data()) {
        data->Write().Stage = stage;
    }
}

int ProgressionStepAction::Level() {
    const MapActionScriptData* record = Record();
    return record != nullptr ? record->Level.value_or(0) : 0;
}

void ProgressionStepAction::SetLevel(int level) {
    if (DataRef<MapActionScriptData>* data = Data()) {
        data->Write().Level = level;
    }
}

// Tells a saved level 0 from no saved level, since Level() answers 0 for both.
bool ProgressionStepAction::HasLevel() {
    const MapActionScriptData* record = Record();
    return record != nullptr && record->Level.has_value();
}

} // namespace stowly::home
