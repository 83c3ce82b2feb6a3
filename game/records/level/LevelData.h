#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/records/level/BoxData.h"
#include "game/records/level/CustomizableObjectData.h"
#include "game/records/level/DoorData.h"
#include "game/records/level/StuffData.h"

namespace stowly {

/// The saved state of one level in play (or of the home map): which scene, room and stage, and the records of its
/// items, doors, boxes and customisable objects keyed by object id (a box by its name). The maps are node-based, so
/// a record keeps its address while others are added.
class LevelData {
public:
    /// Stored under the member names; "IsClear" is written and ignored when read.
    static void Describe(engine::TypeBuilder<LevelData>& type);

    /// True when no item, door or customisable record is held; box positions don't count.
    bool IsClear() const;
    /// Back to a fresh record: maps and stage lists emptied, no scene or room, stage 0, no play time.
    void Clear();

    std::optional<std::string> LevelSceneName;
    std::optional<std::string> ActiveRoomID;
    int ActiveStageIndex = 0;
    std::vector<std::string> LevelStages;
    std::vector<std::string> SkipStages;
    std::map<std::string, StuffData> Stuff;
    std::map<std::string, DoorData> Doors;
    std::map<std::string, BoxData> Boxes;
    std::map<std::string, CustomizableObjectData> Customizables;
    float PlayTime = 0.0f; // seconds played in this level
};

} // namespace stowly
