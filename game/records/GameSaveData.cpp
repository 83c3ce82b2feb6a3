/*
 * Keeps the player's progress in memory and maps it to the keys of the stored record. The money,
 * star and ticket methods are thin wrappers that turn a `Currency` into an index for the base's
 * currency list. Completed and reused levels, and reached and unlocked gifts, are pairs of sets
 * that the methods keep in step. The city, home and tutorial records are made on first request,
 * and `OnAfterLoad` settles the layout version once the base has done its part.
 */
#include "game/records/GameSaveData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/records/Currency.h"
#include "game/records/GameSettings.h"

namespace stowly {
namespace {

// The enum's number is the position in the stored currency list, so renumbering a value would make
// existing saves read another currency's amount.
constexpr int Index(Currency currency) {
    return static_cast<int>(currency);
}

// The settings clamp the index: with an order of three gifts, 7 gives the third and -1 the first.
GiftType GiftAt(int index) {
    return GameSettings::Instance()->GetGiftType(index);
}

} // namespace

void GameSaveData::Describe(engine::TypeBuilder<GameSaveData>& type) {
    using D = GameSaveData;
    type.Base<quillora::QuillGameSaveData>();
    type.Field("LevelNumber", &D::LevelNumber);
    type.Field("LastVipLevelNumber", &D::LastVipLevelNumber);
    type.Field("LevelName", &D::LevelName);
    type.Field("LevelReplay", &D::LevelReplay);
    type.Field("LevelAdditionalReward", &D::LevelAdditionalReward);
    type.Field("FreeHintsUsed", &D::FreeHintsUsed);
    type.Field("GiftProgressionIndex", &D::GiftProgressionIndex);
    type.Field("GiftProgressionStep", &D::GiftProgressionStep);
    type.Field("_unlockedGifts", &D::_unlockedGifts);
    type.Field("_reachedGifts", &D::_reachedGifts);
    type.Field("_currentLevel", &D::_currentLevel);
    type.Field("_completedLevels", &D::_completedLevels);
    type.Field("_reusedLevels", &D::_reusedLevels);
    type.Field("_customizeRewardedWasShown", &D::_customizeRewardedWasShown);
    type.Field("_cityData", &D::_cityData);
    // The older key stays described so that a city record stored under it still loads;
    // `GetCityData` then moves it to "_cityData".
    type.Field("_metaGameData", &D::_metaGameData);
    type.Field("_homeData", &D::_homeData);
    type.Field("_collectedStuff", &D::_collectedStuff);
    type.Field("CollectedStuffChanged", &D::CollectedStuffChanged);
    type.Field("_tutorials", &D::_tutorials);
    type.Property("CompletedLevelsCount", &D::CompletedLevelsCount);
    // The key has no underscore, unlike the member.
    type.Field("DataVersion", &D::_dataVersion);
}

int GameSaveData::GetMoney() const {
    return GetCurrency(Index(Currency::Gems));
}
void GameSaveData::SetMoney(int value, const std::string& placement) {
    SetCurrency(Index(Currency::Gems), value, placement);
}
int GameSaveData::ChangeMoney(int diff, const std::string& placement) {
    return ChangeCurrency(Index(Currency::Gems), diff, placement);
}
int GameSaveData::GetStars() const {
    return GetCurrency(Index(Currency::Stars));
}
void GameSaveData::SetStars(int value, const std::string& placement) {
    SetCurrency(Index(Currency::Stars), value, placement);
}
int GameSaveData::ChangeStars(int diff, const std::string& placement) {
    return ChangeCurrency(Index(Currency::Stars), diff, placement);
}
int GameSaveData::GetTickets() const {
    return GetCurrency(Index(Currency::Tickets));
}
void GameSaveData::SetTickets(int value, const std::string& placement) {
    SetCurrency(Index(Currency::Tickets), value, placement);
}
int GameSaveData::ChangeTickets(int diff, const std::string& placement) {
    return ChangeCurrency(Index(Currency::Tickets), diff, placement);
}

// Both steps are harmless when repeated: a set keeps one copy of an id, and erasing an absent id
// does nothing.
void GameSaveData::SaveCompletedLevel(const std::string& id) {
    _completedLevels.insert(id);
    _reusedLevels.erase(id);
}

// Erasing first keeps a gift out of both sets at once; a gift that was never reached can be
// unlocked directly.
void GameSaveData::SetGiftUnlocked(GiftType gift) {
    _reachedGifts.erase(gift);
    _unlockedGifts.insert(gift);
}

void GameSaveData::SetGiftUnlocked(int index) {
    SetGiftUnlocked(GiftAt(index));
}

void GameSaveData::SetGiftReached(GiftType gift) {
    // Without this check an unlocked gift would return to the reached set and be in both.
    if (_unlockedGifts.contains(gift)) {
        engine::Log::Warning("Gift '{}' is already unlocked.", engine::EnumName(gift));
        return;
    }
    _reachedGifts.insert(gift);
}

void GameSaveData::SetGiftReached(int index) {
    SetGiftReached(GiftAt(index));
}

city::CityData& GameSaveData::GetCityData() {
    if (_cityData == nullptr) {
        // A record already under "_cityData" wins. Otherwise the older one is moved, not copied,
        // so the two members never share one record.
        _cityData = std::move(_metaGameData);
        _metaGameData = nullptr;
        if (_cityData == nullptr) {
            _cityData = std::make_shared<city::CityData>();
        }
    }
    return *_cityData;
}

home::HomeData* GameSaveData::GetHomeData(const std::string& id, bool createIfNotExists) {
    // A plain lookup leaves the list absent; only a creating call turns "no list" into a list.
    if (!_homeData) {
        if (!createIfNotExists) {
            return nullptr;
        }
        _homeData.emplace();
    }
    // Null entries are skipped, since the list may hold them.
    const auto found =
        std::ranges::find_if(*_homeData, [&id](const auto& home) { return home != nullptr && home->Id() == id; });
    if (found != _homeData->end()) {
        return found->get();
    }
    if (!createIfNotExists) {
        return nullptr;
    }
    // The vector holds shared pointers, so the returned address stays valid when a later home
    // makes the vector grow.
    return _homeData->emplace_back(std::make_shared<home::HomeData>(id)).get();
}

void GameSaveData::AddCollectedStuff(const engine::Guid& guid) {
    // Raised even when the set already holds the item.
    CollectedStuffChanged = true;
    _collectedStuff.insert(guid);
}

TutorialsData& GameSaveData::Tutorials() {
    if (_tutorials == nullptr) {
        _tutorials = std::make_shared<TutorialsData>();
    }
    return *_tutorials;
}

void GameSaveData::OnAfterLoad() {
    QuillGameSaveData::OnAfterLoad();
    // With `StructureVersion` 1, a stored 0 becomes 1, while a stored 3 stays 3 and only logs the
    // warning.
    if (_dataVersion > StructureVersion) {
        engine::Log::Warning("Version of saved data is more than version of class. It may cause unexpected behaviour.");
    } else if (_dataVersion < StructureVersion) {
        _dataVersion = StructureVersion;
    }
}

} // namespace stowly
