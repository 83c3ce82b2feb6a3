/*
 * Fills the game's tuning values by key and answers lookups on them. `Describe` binds the keys,
 * and sends the level and home tables through setters that refuse to replace a filled table with
 * an empty one. `UpdateLevelQueues` then splits the level table into main and VIP queues, which
 * the level lookups search, so it has to run after loading and before those lookups. Reward and
 * gift lookups share one clamping helper, the exclusion lookups share one parser, and the GUID
 * lists are parsed on demand and kept.
 */
#include "game/records/GameSettings.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/records/KeyNotFoundError.h"
#include "game/records/TableGuard.h"

namespace stowly {
namespace {

/// Keys of the asset that the remote configuration does not reach.
constexpr std::string_view LocalOnlyMembers[] = {"_startingMoney"};

// The entry at `index`, forced into the table: with three rows, index 7 reads row 2 and index -2
// reads row 0. The empty case has to leave first, because `last` would be -1 and `std::clamp`
// needs its lower bound not above its upper one.
template <class T>
T ClampedEntry(const std::vector<T>& table, int index, T whenEmpty) {
    if (table.empty()) {
        return whenEmpty;
    }
    const int last = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// A linear scan that returns the first match, so of two levels with one id the later is never
// found. It reads each pointer unchecked and relies on `SetLevels` having dropped the nulls.
std::shared_ptr<LevelSettings> FindLevel(const std::vector<std::shared_ptr<LevelSettings>>& levels,
                                         std::string_view id) {
    const auto found = std::ranges::find_if(levels, [id](const auto& level) { return level->Id() == id; });
    return found != levels.end() ? *found : nullptr;
}

} // namespace

// A key added here also becomes open to the remote configuration through `IsRemoteMember`, unless
// it is listed in `LocalOnlyMembers`. Renaming a key cuts the link to values stored under the old
// one.
void GameSettings::Describe(engine::TypeBuilder<GameSettings>& type) {
    using S = GameSettings;
    type.Base<quillora::QuillGameSettings>();
    type.Field("_startingMoney", &S::_startingMoney);
    type.Field("_showRateAppAfterLevel", &S::_showRateAppAfterLevel);
    type.Field("_showWatchAdIcon", &S::_showWatchAdIcon);
    type.Field("_defaultLevelReward", &S::_defaultLevelReward);
    type.Field("_defaultLevelRewardMultiplier", &S::_defaultLevelRewardMultiplier);
    // A property rather than a field, so that a loaded table passes through `SetLevels` and its
    // null and empty checks. The getter hands out a copy of the vector, but the level objects are
    // shared.
    type.Property("_levels", [](const S& s) { return s._levels; }, &S::SetLevels);
    type.Field("_vipLevelIds", &S::_vipLevelIds);
    TableGuard::Field(type, "_levelsReward", &S::_levelsReward);
    type.Field("_firstLevelReward", &S::_firstLevelReward);
    type.Field("_levelReplayAdditionalReward", &S::_levelReplayAdditionalReward);
    type.Field("_vipLevelsStart", &S::_vipLevelsStart);
    type.Field("_vipLevelsRecharge", &S::_vipLevelsRecharge);
    type.Field("_isGiftRequiresRewardedVideo", &S::_isGiftRequiresRewardedVideo);
    type.Field("_giftsUnlockingOrder", &S::_giftsUnlockingOrder);
    TableGuard::Field(type, "_giftsUnlockingProgression", &S::_giftsUnlockingProgression);
    type.Field("_stuffBoxesForAds", &S::_stuffBoxesForAds);
    type.Field("_predefinedStuff", &S::_predefinedStuff);
    type.Field("_predefinedPremiumStuff", &S::_predefinedPremiumStuff);

    type.Field("_lookForStuffRadius", &S::_lookForStuffRadius);
    type.Field("_fingerStuffOffset", &S::_fingerStuffOffset);
    type.Field("_stuffBounceScale", &S::_stuffBounceScale);
    type.Field("_stuffBounceTime", &S::_stuffBounceTime);
    type.Field("_stuffBounceEasing", &S::_stuffBounceEasing);
    type.Field("_openBoxJumpTime", &S::_openBoxJumpTime);
    type.Field("_openBoxJumpEasing", &S::_openBoxJumpEasing);
    type.Field("_showStuffTime", &S::_showStuffTime);
    type.Field("_showStuffBoxBounceTime", &S::_showStuffBoxBounceTime);
    type.Field("_showStuffBoxBounceScale", &S::_showStuffBoxBounceScale);
    type.Field("_showStuffBoxBounceEasing", &S::_showStuffBoxBounceEasing);
    type.Field("_boxCoverOpenTime", &S::_boxCoverOpenTime);
    type.Field("_boxCoverOpenEasing", &S::_boxCoverOpenEasing);
    type.Field("_boxHideFXDelay", &S::_boxHideFXDelay);
    type.Field("_boxHideDelay", &S::_boxHideDelay);
    type.Field("ShowBoxFromSkyTime", &S::ShowBoxFromSkyTime);
    type.Field("ShowBoxFromSkyEasing", &S::ShowBoxFromSkyEasing);
    type.Field("ShowBoxFromSkyScale", &S::ShowBoxFromSkyScale);
    type.Field("ShowBoxFromSkyScaleTime", &S::ShowBoxFromSkyScaleTime);
    type.Field("ShowBoxFromSkyScaleEasing", &S::ShowBoxFromSkyScaleEasing);
    type.Field("MinDistanceToChangeSnap", &S::MinDistanceToChangeSnap);
    type.Field("BoxPlankDelayPerPlank", &S::BoxPlankDelayPerPlank);
    type.Field("BoxPlankMoveDuration", &S::BoxPlankMoveDuration);
    type.Field("BoxPlankHideDelay", &S::BoxPlankHideDelay);
    type.Field("BoxPlankMovement", &S::BoxPlankMovement);
    type.Field("BoxPlankScale", &S::BoxPlankScale);
    type.Field("BoxPlankMoveEasing", &S::BoxPlankMoveEasing);
    type.Field("_scrollSpeed", &S::_scrollSpeed);
    type.Field("_scrollArea", &S::_scrollArea);
    type.Field("_doubleTapInterval", &S::_doubleTapInterval);
    type.Field("_doubleTapRadius", &S::_doubleTapRadius);

    type.Field("_enableBanner", &S::_enableBanner);
    type.Field("_freeHintsCount", &S::_freeHintsCount);
    type.Field("_minimumSnapsBeforeAds", &S::_minimumSnapsBeforeAds);
    type.Field("OpenElementTime", &S::OpenElementTime);
    type.Field("OpenElementDelay", &S::OpenElementDelay);
    type.Field("OpenStartScale", &S::OpenStartScale);
    type.Field("OpenScale1", &S::OpenScale1);
    type.Field("OpenScale2", &S::OpenScale2);
    type.Field("OpenScale1Easing", &S::OpenScale1Easing);
    type.Field("OpenScale2Easing", &S::OpenScale2Easing);
    type.Field("OpenScale1Time", &S::OpenScale1Time);
    type.Field("OpenScale2Time", &S::OpenScale2Time);
    type.Field("_premiumBoxPopupOpenEasing", &S::_premiumBoxPopupOpenEasing);
    type.Field("_premiumBoxPopupCloseEasing", &S::_premiumBoxPopupCloseEasing);
    type.Field("_premiumBoxPopupOpenTime", &S::_premiumBoxPopupOpenTime);
    type.Field("_premiumBoxPopupCloseTime", &S::_premiumBoxPopupCloseTime);
    type.Field("EnableUIBox", &S::EnableUIBox);

    type.Field("_excludedStuff", &S::_excludedStuff);
    type.Field("_excludedBoxes", &S::_excludedBoxes);
    type.Field("_excludedStages", &S::_excludedStages);
    type.Field("_disablePremiumBoxes", &S::_disablePremiumBoxes);
    type.Field("_mergePremiumBoxes", &S::_mergePremiumBoxes);
    type.Field("_allowAnyStuffPlaces", &S::_allowAnyStuffPlaces);
    type.Field("_disablePackingStage", &S::_disablePackingStage);
    type.Field("_disableFurnitureBoxes", &S::_disableFurnitureBoxes);
    type.Field("_disableFurnitureBoxesDrag", &S::_disableFurnitureBoxesDrag);
    type.Field("_showPinForFurnitureBoxes", &S::_showPinForFurnitureBoxes);
    type.Field("_onlyStowlyMode", &S::_onlyStowlyMode);

    type.Field("_citySettings", &S::_citySettings);
    type.Field("_homeGeneralSettings", &S::_homeGeneralSettings);
    // Goes through `SetHomeSettings` so that empty tables inside a home can be filled from the
    // homes loaded before.
    type.Property("_homeSettings", [](const S& s) { return s._homeSettings; }, &S::SetHomeSettings);
}

// Refuses the local-only keys first, since they are described too and would pass the second test.
// An unknown key is refused because no described member has it.
bool GameSettings::IsRemoteMember(std::string_view key) {
    if (std::ranges::find(LocalOnlyMembers, key) != std::end(LocalOnlyMembers)) {
        return false;
    }
    return engine::TypeOf<GameSettings>().FindField(key) != nullptr;
}

void GameSettings::SetLevels(std::vector<std::shared_ptr<LevelSettings>> levels) {
    // Nulls go before the empty test, so a list of nothing but nulls counts as empty. Later code
    // reads the level pointers without checking them.
    std::erase(levels, nullptr);
    // An empty list is accepted while no table is held yet; only a filled table is protected.
    if (levels.empty() && !_levels.empty()) {
        engine::Log::Warning("\"_levels\" can't be empty; the settings asset's table is kept.");
        return;
    }
    _levels = std::move(levels);
}

void GameSettings::SetHomeSettings(std::vector<home::HomeSettings> settings) {
    if (settings.empty() && !_homeSettings.empty()) {
        engine::Log::Warning("\"_homeSettings\" can't be empty; the settings asset's homes are kept.");
        return;
    }
    // Each new home is matched by id with the one held so far and takes over the tables it lacks.
    // A home with a new id is kept as it came, and a held home missing from the new list is
    // dropped.
    for (home::HomeSettings& home : settings) {
        const auto before = std::ranges::find_if(_homeSettings, [&home](const auto& h) { return h.Id() == home.Id(); });
        if (before == _homeSettings.end()) {
            continue;
        }
        for (const std::string& table : home.FillEmptyTablesFrom(*before)) {
            engine::Log::Warning("\"{}\" of home '{}' can't be empty; the settings asset's table is kept.", table,
                                 home.Id());
        }
    }
    // Replaced last, because `before` points into the old list during the loop.
    _homeSettings = std::move(settings);
}

// With levels A, B, C, D and the VIP list C, A, the main queue becomes B, D and the VIP queue C,
// A. A VIP id with no level in the table adds nothing.
void GameSettings::UpdateLevelQueues() {
    if (!_levelQueuesNeedUpdate) {
        return;
    }
    _mainLevels.clear();
    _vipLevels.clear();
    // Without VIP ids the whole table is the main queue and the VIP queue stays empty.
    if (_vipLevelIds.empty()) {
        _mainLevels = _levels;
    } else {
        std::vector<std::pair<std::size_t, std::shared_ptr<LevelSettings>>> vip;
        for (const auto& level : _levels) {
            // The search stops at the first match, so an id listed twice in the VIP list still
            // queues its level once.
            const auto position = std::ranges::find(_vipLevelIds, level->Id());
            if (position == _vipLevelIds.end()) {
                _mainLevels.push_back(level);
                continue;
            }
            // The queues share the level objects with the table, so the mark shows through
            // `_levels` as well.
            level->SetVip(true);
            vip.emplace_back(static_cast<std::size_t>(position - _vipLevelIds.begin()), level);
        }
        // By position in the VIP list, table order among equals; a scan per position keeps that without a sort.
        for (std::size_t position = 0; position < _vipLevelIds.size(); ++position) {
            for (const auto& [at, level] : vip) {
                if (at == position) {
                    _vipLevels.push_back(level);
                }
            }
        }
    }
    // From here on the queues are fixed: a level table or VIP list set later does not reach them.
    _levelQueuesNeedUpdate = false;
}

// Searches the queues, not the level table, so it finds nothing until `UpdateLevelQueues` has run.
std::shared_ptr<LevelSettings> GameSettings::GetLevelSettings(std::string_view id) const {
    if (auto main = FindLevel(_mainLevels, id)) {
        return main;
    }
    return FindLevel(_vipLevels, id);
}

// The empty test comes first, so a level whose own id is empty is not reported either.
bool GameSettings::ContainsLevelSettings(std::string_view id) const {
    return !id.empty() && GetLevelSettings(id) != nullptr;
}

// Judged by membership in the VIP queue, not by the mark on the level.
bool GameSettings::IsVipLevel(std::string_view id) const {
    return FindLevel(_vipLevels, id) != nullptr;
}

// Sizes count from 1 and rows from 0. With five rows, size 1 reads row 0, size 9 reads row 4, and
// size 0 also ends at row 0.
LevelReward GameSettings::GetLevelReward(int levelSize) const {
    return ClampedEntry(_levelsReward, levelSize - 1, LevelReward::None());
}

// The progression may be shorter than the gift order: gifts past its end reuse the last step
// count.
int GameSettings::GetGiftsProgressionTotalSteps(int index) const {
    return ClampedEntry(_giftsUnlockingProgression, index, 0);
}

GiftType GameSettings::GetGiftType(int index) const {
    return ClampedEntry(_giftsUnlockingOrder, index, GiftType::TempGift1);
}

// Keeps the order and any duplicates of the texts. One bad text ends the whole parse with the
// exception from `Guid::Parse`.
std::vector<engine::Guid> GameSettings::ParseGuids(const std::vector<std::string>& texts) {
    std::vector<engine::Guid> guids;
    guids.reserve(texts.size());
    for (const std::string& text : texts) {
        guids.push_back(engine::Guid::Parse(text));
    }
    return guids;
}

const std::vector<engine::Guid>& GameSettings::PredefinedStuff() {
    if (!_predefinedStuffGuids) {
        // The cache is assigned only after every text has parsed, so after a failure it stays
        // unset and the next call tries again. Once set, it no longer follows changes to the
        // texts.
        _predefinedStuffGuids = ParseGuids(_predefinedStuff);
    }
    return *_predefinedStuffGuids;
}

const std::vector<engine::Guid>& GameSettings::PredefinedPremiumStuff() {
    // An empty list of texts is cached as well: the optional then holds an empty vector and is not
    // parsed again.
    if (!_predefinedPremiumStuffGuids) {
        _predefinedPremiumStuffGuids = ParseGuids(_predefinedPremiumStuff);
    }
    return *_predefinedPremiumStuffGuids;
}

// For `levelName` "lvl1", the entry "lvl1/Box" gives "Box", while "Box" and "lvl1/a/b" are
// skipped. Names keep the list's order and duplicates, and the comparison is case-sensitive.
std::vector<std::string> GameSettings::GetLevelExclusionList(const std::vector<std::string>& fullList,
                                                             std::string_view levelName) {
    std::vector<std::string> excluded;
    for (const std::string& entry : fullList) {
        const std::size_t slash = entry.find('/');
        // The first test also guards the second, which starts its search just after the slash
        // found.
        if (slash == std::string::npos || entry.find('/', slash + 1) != std::string::npos) {
            continue;
        }
        // The whole level id must match: "lvl10/Box" belongs to lvl10, not to lvl1.
        if (std::string_view(entry).substr(0, slash) == levelName) {
            // An entry ending in its slash, such as "lvl1/", adds an empty name.
            excluded.push_back(entry.substr(slash + 1));
        }
    }
    return excluded;
}

// Builds a new list on each call by scanning all entries, so a caller that needs it often should
// hold on to the result.
std::vector<std::string> GameSettings::GetLevelExcludedStuff(std::string_view levelName) const {
    return GetLevelExclusionList(_excludedStuff, levelName);
}

std::vector<std::string> GameSettings::GetLevelExcludedBoxes(std::string_view levelName) const {
    return GetLevelExclusionList(_excludedBoxes, levelName);
}

std::vector<std::string> GameSettings::GetLevelExcludedStages(std::string_view levelName) const {
    return GetLevelExclusionList(_excludedStages, levelName);
}

// The reference points into `_homeSettings` and is valid only until `SetHomeSettings` replaces
// that list. An unknown id throws instead of giving a default.
const home::HomeSettings& GameSettings::GetHomeSettings(std::string_view id) const {
    const auto found = std::ranges::find_if(_homeSettings, [id](const auto& home) { return home.Id() == id; });
    if (found == _homeSettings.end()) {
        throw KeyNotFoundError("Missing HomeSettings with id '" + std::string(id) + "'");
    }
    return *found;
}

} // namespace stowly
