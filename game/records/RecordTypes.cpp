/*
 * Binds the two top-level records to the names that stored data finds them by, so changing either
 * string cuts the link to data already written.
 */
#include "game/records/RecordTypes.h"

#include "engine/core/types/Types.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"

namespace stowly {

void RegisterRecordTypes() {
    engine::Types::Register<GameSaveData>("GameSaveData");
    engine::Types::Register<GameSettings>("GameSettings");
}

} // namespace stowly
