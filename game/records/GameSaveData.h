#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "game/records/GiftType.h"
#include "game/records/LevelReward.h"
#include "game/records/TutorialsData.h"
#include "game/records/city/CityData.h"
#include "game/records/home/HomeData.h"
#include "game/records/level/LevelData.h"
#include "toolkit/save/QuillGameSaveDataOf.h"

namespace stowly {

/// The player's whole progress: one record, stored as JSON under "GameSaveData" in the key-value store, loaded once
/// at start and reached through `Instance()`. Besides the toolkit's switches and currencies it holds the level
/// number and name, completed and reused levels, the running level's state, the city and home records, gifts,
/// tutorials and collected items. Records inside it keep their addresses for the run: the nested ones live in
/// node-based maps or behind shared pointers. Changes stay in memory until the store saves. Main thread only.
class GameSaveData final : public quillora::QuillGameSaveDataOf<GameSaveData> {
public:
    /// The layout version this code writes.
    static constexpr int StructureVersion = 1;

    /// The base's members, then the game's under their declared names; "CompletedLevelsCount" is written and
    /// ignored when read.
    static void Describe(engine::TypeBuilder<GameSaveData>& type);

    // Currencies: every change raises the base's `CurrencyChanged` with its placement.
    int GetMoney() const;
    void SetMoney(int value, const std::string& placement);
    /// The new amount.
    int ChangeMoney(int diff, const std::string& placement);
    int GetStars() const;
    void SetStars(int value, const std::string& placement);
    int ChangeStars(int diff, const std::string& placement);
    int GetTickets() const;
    void SetTickets(int value, const std::string& placement);
    int ChangeTickets(int diff, const std::string& placement);

    /// Records the level as won once, and no longer as reused.
    void SaveCompletedLevel(const std::string& id);
    bool IsCompletedLevel(const std::string& id) const { return _completedLevels.contains(id); }
    int CompletedLevelsCount() const { return static_cast<int>(_completedLevels.size()); }
    /// Marks a completed level as offered again.
    void ReuseLevel(const std::string& id) { _reusedLevels.insert(id); }
    const std::set<std::string>& ReusedLevels() const { return _reusedLevels; }

    /// Moves the gift from reached to unlocked.
    void SetGiftUnlocked(GiftType gift);
    /// The gift at that position of the settings' unlocking order.
    void SetGiftUnlocked(int index);
    /// Marks the gift reached; an unlocked gift only logs "Gift '<name>' is already unlocked.".
    void SetGiftReached(GiftType gift);
    void SetGiftReached(int index);
    const std::set<GiftType>& UnlockedGifts() const { return _unlockedGifts; }
    const std::set<GiftType>& ReachedGifts() const { return _reachedGifts; }

    /// Customisation options unlocked by a rewarded video, by scene name followed by object path.
    void SaveCustomizeRewardedWasShown(const std::string& key) { _customizeRewardedWasShown.insert(key); }
    bool IsCustomizeRewardedWasShown(const std::string& key) const { return _customizeRewardedWasShown.contains(key); }

    /// The running level's state.
    LevelData& CurrentLevel() { return _currentLevel; }
    /// The city record, never null: taken over from the older "_metaGameData" place, else made empty, on first use.
    city::CityData& GetCityData();
    /// The home record of that id (the first with it); with `createIfNotExists` the list and the record are made
    /// when missing, else null for an unknown id.
    home::HomeData* GetHomeData(const std::string& id, bool createIfNotExists);
    /// Records a gift item and raises `CollectedStuffChanged`.
    void AddCollectedStuff(const engine::Guid& guid);
    const std::set<engine::Guid>& CollectedStuff() const { return _collectedStuff; }
    /// The tutorial flags, made with every flag set on first use.
    TutorialsData& Tutorials();

    /// The toolkit's hook, then the version migration: a newer version than this code's is kept with a warning, an
    /// older one is raised to `StructureVersion`.
    void OnAfterLoad() override;

    /// Number of the level being played, from 1.
    int LevelNumber = 1;
    /// `LevelNumber` at the last won VIP level.
    int LastVipLevelNumber = 0;
    /// Id (scene name) of the current level; none once a level is finished.
    std::optional<std::string> LevelName = std::string();
    /// The current level replays a completed one.
    bool LevelReplay = false;
    /// Extra reward promised for the current level.
    LevelReward LevelAdditionalReward;
    int FreeHintsUsed = 0;
    /// Position in the gift unlocking order.
    int GiftProgressionIndex = 0;
    /// Levels counted towards the current gift.
    int GiftProgressionStep = 0;
    /// A gift item was collected since the home screen last looked.
    bool CollectedStuffChanged = false;

    int DataVersion() const { return _dataVersion; }

private:
    std::set<GiftType> _unlockedGifts;
    std::set<GiftType> _reachedGifts;
    LevelData _currentLevel;
    std::set<std::string> _completedLevels;
    std::set<std::string> _reusedLevels;
    std::set<std::string> _customizeRewardedWasShown;
    std::shared_ptr<city::CityData> _cityData;
    std::shared_ptr<city::CityData> _metaGameData;
    std::optional<std::vector<std::shared_ptr<home::HomeData>>> _homeData;
    std::set<engine::Guid> _collectedStuff;
    std::shared_ptr<TutorialsData> _tutorials;
    int _dataVersion = StructureVersion;
};

} // namespace stowly
