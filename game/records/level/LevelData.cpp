/*
 * Registers the members of a level record for storage, tells whether it counts as clear and resets
 * it.
 */
#include "game/records/level/LevelData.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void LevelData::Describe(engine::TypeBuilder<LevelData>& type) {
    type.Field("LevelSceneName", &LevelData::LevelSceneName);
    type.Field("ActiveRoomID", &LevelData::ActiveRoomID);
    type.Field("ActiveStageIndex", &LevelData::ActiveStageIndex);
    type.Field("LevelStages", &LevelData::LevelStages);
    type.Field("SkipStages", &LevelData::SkipStages);
    type.Field("Stuff", &LevelData::Stuff);
    type.Field("Doors", &LevelData::Doors);
    type.Field("Boxes", &LevelData::Boxes);
    type.Field("Customizables", &LevelData::Customizables);
    type.Field("PlayTime", &LevelData::PlayTime);
    // Bound to a member function instead of a data member, so there is nothing to read it back
    // into.
    type.Property("IsClear", &LevelData::IsClear);
}

// A record with a scene name and 30 seconds played but empty maps is still clear.
bool LevelData::IsClear() const {
    return Stuff.empty() && Doors.empty() && Customizables.empty();
}

// Members are reset one by one, so a member added to the record must be added here too or its old
// value survives.
void LevelData::Clear() {
    Stuff.clear();
    Doors.clear();
    Boxes.clear();
    Customizables.clear();
    SkipStages.clear();
    LevelStages.clear();
    PlayTime = 0.0f;
    LevelSceneName.reset();
    ActiveRoomID.reset();
    ActiveStageIndex = 0;
}

} // namespace stowly
