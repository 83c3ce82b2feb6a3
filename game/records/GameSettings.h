#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "game/records/GiftType.h"
#include "game/records/LevelReward.h"
#include "game/records/LevelSettings.h"
#include "game/records/city/CitySettings.h"
#include "game/records/home/HomeGeneralSettings.h"
#include "game/records/home/HomeSettings.h"
#include "toolkit/settings/QuillGameSettings.h"

namespace stowly {

/// Every tuning value of the game: the level table and its main and VIP queues, rewards, the gift progression, item
/// and box animations, touch thresholds, ads and hints, per-level exclusions, stage switches and the map settings.
/// Loaded from the settings asset "GameSettings" and overlaid by the remote configuration, member by member, before
/// the game starts; read-only after that except for the queues it builds, its cached GUID lists and the console's
/// stage switches. The tables the game can't do without keep the asset's entries when the remote configuration
/// empties them. Main thread only.
class GameSettings final : public quillora::QuillGameSettingsOf<GameSettings> {
public:
    /// Every field under its key, after the base's; the console switches' properties are not described.
    static void Describe(engine::TypeBuilder<GameSettings>& type);

    /// Whether the remote configuration may set the member of that key: every described key but the starting money.
    static bool IsRemoteMember(std::string_view key);

    // Levels, rewards and gifts ---------------------------------------------------------------------------------

    /// Gems given on the first launch.
    int StartingMoney() const { return _startingMoney; }
    /// The result screen may ask for a rating while this is below the level number.
    int ShowRateAppAfterLevel() const { return _showRateAppAfterLevel; }
    bool ShowWatchAdIcon() const { return _showWatchAdIcon; }
    int DefaultLevelReward() const { return _defaultLevelReward; }
    int DefaultLevelRewardMultiplier() const { return _defaultLevelRewardMultiplier; }
    const LevelReward& FirstLevelReward() const { return _firstLevelReward; }
    const LevelReward& LevelReplayAdditionalReward() const { return _levelReplayAdditionalReward; }
    int VipLevelsStart() const { return _vipLevelsStart; }
    int VipLevelsRecharge() const { return _vipLevelsRecharge; }
    bool IsGiftRequiresRewardedVideo() const { return _isGiftRequiresRewardedVideo; }
    const std::vector<GiftType>& GiftsUnlockingOrder() const { return _giftsUnlockingOrder; }
    const std::vector<int>& GiftsUnlockingProgression() const { return _giftsUnlockingProgression; }
    int StuffBoxesForAds() const { return _stuffBoxesForAds; }

    /// Builds the main and VIP queues from the level table, once: levels named in the VIP list form the VIP queue in
    /// that list's order (and are marked VIP), the others the main queue in table order. Later calls do nothing.
    void UpdateLevelQueues();
    const std::vector<std::shared_ptr<LevelSettings>>& MainLevels() const { return _mainLevels; }
    const std::vector<std::shared_ptr<LevelSettings>>& VipLevels() const { return _vipLevels; }
    /// The first level of that id in the main queue, else in the VIP queue; null when neither has it.
    std::shared_ptr<LevelSettings> GetLevelSettings(std::string_view id) const;
    /// False for an empty id; else whether either queue holds the level.
    bool ContainsLevelSettings(std::string_view id) const;
    bool IsVipLevel(std::string_view id) const;

    /// The reward row of a room size (row 0 for size 1), the size clamped to the table; none for an empty table.
    LevelReward GetLevelReward(int levelSize) const;
    /// Levels needed for the gift at that position of the order, the index clamped; 0 for an empty table.
    int GetGiftsProgressionTotalSteps(int index) const;
    /// The gift at that position of the order, the index clamped; the first kind for an empty order.
    GiftType GetGiftType(int index) const;

    /// The items a gift offers first, parsed on first use and kept; a text that is no GUID throws
    /// `engine::GuidFormatError` and nothing is kept.
    const std::vector<engine::Guid>& PredefinedStuff();
    const std::vector<engine::Guid>& PredefinedPremiumStuff();

    // Items, boxes and touch ----------------------------------------------------------------------------------

    float LookForStuffRadius() const { return _lookForStuffRadius; }
    float FingerStuffOffset() const { return _fingerStuffOffset; }
    float StuffBounceScale() const { return _stuffBounceScale; }
    float StuffBounceTime() const { return _stuffBounceTime; }
    engine::Ease StuffBounceEasing() const { return _stuffBounceEasing; }
    float OpenBoxJumpTime() const { return _openBoxJumpTime; }
    engine::Ease OpenBoxJumpEasing() const { return _openBoxJumpEasing; }
    float ShowStuffTime() const { return _showStuffTime; }
    float ShowStuffBoxBounceTime() const { return _showStuffBoxBounceTime; }
    float ShowStuffBoxBounceScale() const { return _showStuffBoxBounceScale; }
    engine::Ease ShowStuffBoxBounceEasing() const { return _showStuffBoxBounceEasing; }
    float BoxCoverOpenTime() const { return _boxCoverOpenTime; }
    engine::Ease BoxCoverOpenEasing() const { return _boxCoverOpenEasing; }
    float BoxHideFXDelay() const { return _boxHideFXDelay; }
    float BoxHideDelay() const { return _boxHideDelay; }
    float ScrollSpeed() const { return _scrollSpeed; }
    float ScrollArea() const { return _scrollArea; }
    float DoubleTapInterval() const { return _doubleTapInterval; }
    float DoubleTapRadius() const { return _doubleTapRadius; }

    float ShowBoxFromSkyTime = 0.4f; // seconds
    engine::Ease ShowBoxFromSkyEasing = engine::Ease::InQuad;
    float ShowBoxFromSkyScale = 0.9f;
    float ShowBoxFromSkyScaleTime = 0.75f; // seconds
    engine::Ease ShowBoxFromSkyScaleEasing = engine::Ease::OutElastic;
    float MinDistanceToChangeSnap = 0.25f;
    float BoxPlankDelayPerPlank = 0.0f; // seconds
    float BoxPlankMoveDuration = 0.5f;  // seconds
    float BoxPlankHideDelay = 0.5f;     // seconds
    float BoxPlankMovement = 1.0f;
    float BoxPlankScale = 1.2f;
    engine::Ease BoxPlankMoveEasing = engine::Ease::OutQuad;

    // Ads, hints, popups ----------------------------------------------------------------------------------------

    bool EnableBanner() const { return _enableBanner; }
    int FreeHintsCount() const { return _freeHintsCount; }
    int MinimumSnapsBeforeAds() const { return _minimumSnapsBeforeAds; }
    engine::Ease PremiumBoxPopupOpenEasing() const { return _premiumBoxPopupOpenEasing; }
    engine::Ease PremiumBoxPopupCloseEasing() const { return _premiumBoxPopupCloseEasing; }
    float PremiumBoxPopupOpenTime() const { return _premiumBoxPopupOpenTime; }
    float PremiumBoxPopupCloseTime() const { return _premiumBoxPopupCloseTime; }

    float OpenElementTime = 0.3f;    // seconds
    float OpenElementDelay = 0.075f; // seconds
    engine::Vector3 OpenStartScale{0.5f, 0.0f, 0.5f};
    engine::Vector3 OpenScale1{0.9f, 1.25f, 0.9f};
    engine::Vector3 OpenScale2{1.0f, 1.0f, 1.0f};
    engine::Ease OpenScale1Easing = engine::Ease::OutQuad;
    engine::Ease OpenScale2Easing = engine::Ease::InQuad;
    float OpenScale1Time = 0.2f; // seconds
    float OpenScale2Time = 0.1f; // seconds
    bool EnableUIBox = true;

    // Per-level exclusions and stage switches -------------------------------------------------------------------

    /// Object names excluded from the level: the second parts of the entries "<level id>/<name>" whose first part is
    /// exactly `levelName`, in order; entries without exactly one "/" are skipped.
    std::vector<std::string> GetLevelExcludedStuff(std::string_view levelName) const;
    std::vector<std::string> GetLevelExcludedBoxes(std::string_view levelName) const;
    /// Stage names skipped in the level, by the same rule.
    std::vector<std::string> GetLevelExcludedStages(std::string_view levelName) const;
    const std::vector<std::string>& ExcludedStuff() const { return _excludedStuff; }
    const std::vector<std::string>& ExcludedBoxes() const { return _excludedBoxes; }
    const std::vector<std::string>& ExcludedStages() const { return _excludedStages; }

    bool DisablePremiumBoxes() const { return _disablePremiumBoxes; }
    bool MergePremiumBoxes() const { return _mergePremiumBoxes; }
    /// The console's switches, changed in memory only.
    bool AllowAnyStuffPlaces() const { return _allowAnyStuffPlaces; }
    void SetAllowAnyStuffPlaces(bool value) { _allowAnyStuffPlaces = value; }
    bool DisablePackingStage() const { return _disablePackingStage; }
    void SetDisablePackingStage(bool value) { _disablePackingStage = value; }
    bool DisableFurnitureBoxes() const { return _disableFurnitureBoxes; }
    void SetDisableFurnitureBoxes(bool value) { _disableFurnitureBoxes = value; }
    bool DisableFurnitureBoxesDrag() const { return _disableFurnitureBoxesDrag; }
    void SetDisableFurnitureBoxesDrag(bool value) { _disableFurnitureBoxesDrag = value; }
    bool ShowPinForFurnitureBoxes() const { return _showPinForFurnitureBoxes; }
    void SetShowPinForFurnitureBoxes(bool value) { _showPinForFurnitureBoxes = value; }
    bool OnlyStowlyMode() const { return _onlyStowlyMode; }
    void SetOnlyStowlyMode(bool value) { _onlyStowlyMode = value; }

    // Maps ------------------------------------------------------------------------------------------------------

    const city::CitySettings& GetCitySettings() const { return _citySettings; }
    const home::HomeGeneralSettings& GetHomeGeneralSettings() const { return _homeGeneralSettings; }
    const std::vector<home::HomeSettings>& GetHomeSettings() const { return _homeSettings; }
    /// The home settings of that id; throws `KeyNotFoundError` "Missing HomeSettings with id '<id>'" when none.
    const home::HomeSettings& GetHomeSettings(std::string_view id) const;

private:
    static std::vector<std::string> GetLevelExclusionList(const std::vector<std::string>& fullList,
                                                          std::string_view levelName);
    static std::vector<engine::Guid> ParseGuids(const std::vector<std::string>& texts);
    void SetLevels(std::vector<std::shared_ptr<LevelSettings>> levels);
    void SetHomeSettings(std::vector<home::HomeSettings> settings);

    int _startingMoney = 0;
    int _showRateAppAfterLevel = 1;
    bool _showWatchAdIcon = true;
    int _defaultLevelReward = 100;
    int _defaultLevelRewardMultiplier = 3;
    std::vector<std::shared_ptr<LevelSettings>> _levels;
    std::vector<std::string> _vipLevelIds;
    std::vector<LevelReward> _levelsReward;
    LevelReward _firstLevelReward;
    LevelReward _levelReplayAdditionalReward;
    int _vipLevelsStart = 3;
    int _vipLevelsRecharge = 3;
    bool _isGiftRequiresRewardedVideo = true;
    std::vector<GiftType> _giftsUnlockingOrder;
    std::vector<int> _giftsUnlockingProgression;
    int _stuffBoxesForAds = 1;
    std::vector<std::string> _predefinedStuff;
    std::vector<std::string> _predefinedPremiumStuff;

    float _lookForStuffRadius = 100.0f;
    float _fingerStuffOffset = 150.0f;
    float _stuffBounceScale = 1.3f;
    float _stuffBounceTime = 0.2f;
    engine::Ease _stuffBounceEasing = engine::Ease::InOutCubic;
    float _openBoxJumpTime = 0.4f;
    engine::Ease _openBoxJumpEasing = engine::Ease::Linear;
    float _showStuffTime = 0.4f;
    float _showStuffBoxBounceTime = 0.4f;
    float _showStuffBoxBounceScale = 1.3f;
    engine::Ease _showStuffBoxBounceEasing = engine::Ease::OutCubic;
    float _boxCoverOpenTime = 0.4f;
    engine::Ease _boxCoverOpenEasing = engine::Ease::Linear;
    float _boxHideFXDelay = 0.45f;
    float _boxHideDelay = 0.45f;
    float _scrollSpeed = 2.0f;
    float _scrollArea = 0.15f; // fraction of the screen
    float _doubleTapInterval = 0.4f;
    float _doubleTapRadius = 20.0f;

    bool _enableBanner = true;
    int _freeHintsCount = 1;
    int _minimumSnapsBeforeAds = 5;
    engine::Ease _premiumBoxPopupOpenEasing = engine::Ease::Linear;
    engine::Ease _premiumBoxPopupCloseEasing = engine::Ease::Linear;
    float _premiumBoxPopupOpenTime = 0.5f;
    float _premiumBoxPopupCloseTime = 0.5f;

    std::vector<std::string> _excludedStuff;
    std::vector<std::string> _excludedBoxes;
    std::vector<std::string> _excludedStages;
    bool _disablePremiumBoxes = false;
    bool _mergePremiumBoxes = false;
    bool _allowAnyStuffPlaces = false;
    bool _disablePackingStage = false;
    bool _disableFurnitureBoxes = false;
    bool _disableFurnitureBoxesDrag = false;
    bool _showPinForFurnitureBoxes = true;
    bool _onlyStowlyMode = false;

    city::CitySettings _citySettings;
    home::HomeGeneralSettings _homeGeneralSettings;
    std::vector<home::HomeSettings> _homeSettings;

    std::vector<std::shared_ptr<LevelSettings>> _mainLevels;
    std::vector<std::shared_ptr<LevelSettings>> _vipLevels;
    bool _levelQueuesNeedUpdate = true;
    std::optional<std::vector<engine::Guid>> _predefinedStuffGuids;
    std::optional<std::vector<engine::Guid>> _predefinedPremiumStuffGuids;
};

} // namespace stowly
