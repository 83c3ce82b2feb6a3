#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/records/home/DataRef.h"
#include "game/records/home/MapActionScriptData.h"
#include "game/records/home/MapObjectData.h"
#include "game/records/home/MapObjectSkinData.h"
#include "game/records/home/MapZoneData.h"
#include "game/records/level/LevelData.h"

namespace stowly::home {

/// The player's saved record of one home map: per zone, object, skin and action script, the progression, the
/// experience points, and the saved state of the map's boxes and items. Entries are made on first write and never
/// removed by play. Held by the save record behind a shared pointer, so its address is stable. Main thread only.
class HomeData {
public:
    /// Stored as "_id", "_zonesData", "_objectsData", "_objectSkinsData", "_actionScriptsData",
    /// "ProgressionStepIndex", "ExperiencePoints" and "LevelContent"; the caches are not stored.
    static void Describe(engine::TypeBuilder<HomeData>& type);

    /// A record without id, as the reader makes it before filling it.
    HomeData() = default;
    explicit HomeData(std::string id);

    const std::optional<std::string>& Id() const { return _id; }

    /// The entry under the id; created with its defaults when absent and `createIfNotExists`, else null.
    MapZoneData* GetZoneData(const std::string& zoneId, bool createIfNotExists);
    MapObjectData* GetObjectData(const std::string& objectId, bool createIfNotExists);
    MapObjectSkinData* GetObjectSkinData(const std::string& skinId, bool createIfNotExists);
    MapActionScriptData* GetActionScriptData(const std::string& actionScriptId, bool createIfNotExists);

    /// Lazy handles on one entry; they must not outlive this record.
    DataRef<MapZoneData> GetZoneDataRef(std::string zoneId) { return {_zonesData, std::move(zoneId)}; }
    DataRef<MapObjectData> GetObjectDataRef(std::string objectId) { return {_objectsData, std::move(objectId)}; }
    DataRef<MapObjectSkinData> GetObjectSkinDataRef(std::string skinId) {
        return {_objectSkinsData, std::move(skinId)};
    }
    DataRef<MapActionScriptData> GetActionScriptDataRef(std::string actionScriptId) {
        return {_actionScriptsData, std::move(actionScriptId)};
    }

    /// Whether any skin was bought. Once true it stays true for the run without a new scan, even after `Clear`.
    bool HasPurchasedSkins();
    /// The number of skin entries.
    int TotalPurchasedSkins() const { return static_cast<int>(_objectSkinsData.size()); }
    /// The number of objects that have a chosen skin.
    int GetPurchasedObjectsTotalCount() const;

    /// Progression and points back to 0 and the four maps emptied; the id and the level state stay.
    void Clear();

    const std::map<std::string, MapZoneData>& ZonesData() const { return _zonesData; }
    const std::map<std::string, MapObjectData>& ObjectsData() const { return _objectsData; }
    const std::map<std::string, MapObjectSkinData>& ObjectSkinsData() const { return _objectSkinsData; }
    const std::map<std::string, MapActionScriptData>& ActionScriptsData() const { return _actionScriptsData; }

    /// Set once the points and the progression index were recomputed in this run; not stored.
    bool IsProgressionCalculated = false;
    /// Index of the current step of the home's progression; may equal the step count (all done).
    int ProgressionStepIndex = 0;
    int ExperiencePoints = 0;
    /// The saved state of the home map's boxes, items, doors and customisable objects.
    LevelData LevelContent;

private:
    std::optional<std::string> _id;
    std::map<std::string, MapZoneData> _zonesData;
    std::map<std::string, MapObjectData> _objectsData;
    std::map<std::string, MapObjectSkinData> _objectSkinsData;
    std::map<std::string, MapActionScriptData> _actionScriptsData;
    bool _hasPurchasedSkins = false;
};

} // namespace stowly::home
