/*
 * Holds one home's saved state: four maps keyed by id, for zones, objects, skins and action
 * scripts, beside its progression values. The four getters share one lookup that either reports a
 * missing entry as null or creates it with defaults. The purchase queries are computed from the
 * same maps, so no separate count has to be kept in step.
 */
#include "game/records/home/HomeData.h"

#include <algorithm>
#include <utility>

#include "engine/core/types/TypeBuilder.h"
#include "game/records/home/MapActionScriptDataJson.h"

namespace stowly::home {
namespace {

// The pointer leads into the map itself, so writes through it change the record. Since std::map is
// node-based, it stays valid while other entries are added or removed, until its own entry is
// erased.
template <class T>
T* GetEntry(std::map<std::string, T>& dictionary, const std::string& id, bool createIfNotExists) {
    if (const auto found = dictionary.find(id); found != dictionary.end()) {
        return &found->second;
    }
    // Operator [] inserts a default entry, so it is used only when creation is asked for; a plain
    // query must not add entries to the save.
    return createIfNotExists ? &dictionary[id] : nullptr;
}

} // namespace

HomeData::HomeData(std::string id) : _id(std::move(id)) {}

void HomeData::Describe(engine::TypeBuilder<HomeData>& type) {
    type.Field("_id", &HomeData::_id);
    type.Field("_zonesData", &HomeData::_zonesData);
    type.Field("_objectsData", &HomeData::_objectsData);
    type.Field("_objectSkinsData", &HomeData::_objectSkinsData);
    type.Field("_actionScriptsData", &HomeData::_actionScriptsData);
    type.Field("ProgressionStepIndex", &HomeData::ProgressionStepIndex);
    type.Field("ExperiencePoints", &HomeData::ExperiencePoints);
    type.Field("LevelContent", &HomeData::LevelContent);
}

MapZoneData* HomeData::GetZoneData(const std::string& zoneId, bool createIfNotExists) {
    return GetEntry(_zonesData, zoneId, createIfNotExists);
}

MapObjectData* HomeData::GetObjectData(const std::string& objectId, bool createIfNotExists) {
    return GetEntry(_objectsData, objectId, createIfNotExists);
}

MapObjectSkinData* HomeData::GetObjectSkinData(const std::string& skinId, bool createIfNotExists) {
    return GetEntry(_objectSkinsData, skinId, createIfNotExists);
}

MapActionScriptData* HomeData::GetActionScriptData(const std::string& actionScriptId, bool createIfNotExists) {
    return GetEntry(_actionScriptsData, actionScriptId, createIfNotExists);
}

bool HomeData::HasPurchasedSkins() {
    // Only a true answer is remembered: while it is false, each call searches the skins again and
    // so notices a purchase made through a pointer from GetObjectSkinData.
    if (!_hasPurchasedSkins) {
        _hasPurchasedSkins =
            std::ranges::any_of(_objectSkinsData, [](const auto& entry) { return entry.second.IsPurchased; });
    }
    return _hasPurchasedSkins;
}

// Counts objects, not skins: with three objects of which two have a selected skin the result is 2,
// however many skins were bought.
int HomeData::GetPurchasedObjectsTotalCount() const {
    return static_cast<int>(
        std::ranges::count_if(_objectsData, [](const auto& entry) { return entry.second.HasSelectedSkin(); }));
}

void HomeData::Clear() {
    ProgressionStepIndex = 0;
    ExperiencePoints = 0;
    // Clearing the maps destroys their entries, so pointers from the getters and entries cached in
    // a DataRef must not be used afterwards.
    _zonesData.clear();
    _objectsData.clear();
    _objectSkinsData.clear();
    _actionScriptsData.clear();
}

} // namespace stowly::home
