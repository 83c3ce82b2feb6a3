#pragma once

#include <string>
#include <string_view>

namespace quillora::analytics {

/// The game's one door to analytics. It keeps track of the level and the stage ("chunk") that are open, so that
/// starts, completions and failures reach the SDK in a consistent order, and turns currency changes into income and
/// outcome events. Level-scoped events outside a tracked level are dropped silently. Takes plain values, never game
/// objects. Main thread only; the state lives for the process.
class AnalyticsHelper {
public:
    /// Placements that currency changes carry: the first launch's money, the result screen's reward (plain and
    /// tripled), the home map's purchases and videos, and the developer console.
    static constexpr std::string_view StartingMoneyPlacement = "starting_money";
    static constexpr std::string_view ResultPlacement = "result";
    static constexpr std::string_view ResultX3Placement = "result_x3";
    static constexpr std::string_view HomePlacement = "home";
    static constexpr std::string_view DevConsolePlacement = "dev_console";

    /// Item sources of collected items.
    static constexpr int SourceFree = 1;
    static constexpr int SourceRewardedAd = 2;
    static constexpr int SourceSoftCurrency = 3;

    /// Closes a level still tracked (completed when `level` is lower, else failed; score 0, no tag), then opens it.
    static void TrackLevelStarted(int level, std::string_view tag = {});
    /// Closes the open chunk as completed and the level; nothing without a tracked level.
    static void TrackLevelCompleted(int score, std::string_view tag = {});
    /// Closes the open chunk as failed and sends the failure; the level stays tracked.
    static void TrackLevelFailed(int score, std::string_view tag = {});
    static void ResetLevelTracking();

    /// Opens a chunk numbered `stage`, or one past the last when `stage` is negative; an empty name is an error.
    static void TrackLevelStageStarted(std::string_view name, int stage);
    static void TrackLevelStageCompleted();
    static void TrackLevelStageFailed();
    /// Forgets the chunk number when no chunk is open.
    static void ResetLevelStageTracking();

    /// An empty placement is warned about and sends nothing.
    static void TrackRewardedVideoOffer(std::string_view placement);
    /// The button module's form: `objectName` names the module's object in the warning for a missing placement.
    static void TrackRewardedVideoOffer(std::string_view placement, std::string_view objectName);

    static void TrackBoxUnpacked(std::string_view levelName, std::string_view boxName, int validBoxStuff,
                                 int totalBoxStuff);
    static void TrackHintUse(std::string_view levelName, std::string_view roomName, std::string_view stuffName);
    static void TrackRoomChange(std::string_view levelName, std::string_view newRoomName);
    static void TrackStuffMovedToAnotherRoom(std::string_view levelName, std::string_view roomName,
                                             std::string_view stuffName);
    static void TrackRoomComplete(std::string_view roomName);
    /// A placing (or, in invalid-item mode, a replacing) of an item on the place `placeId`.
    static void TrackSnap(std::string_view levelName, std::string_view stuffName, bool isValid,
                          std::string_view placeId, std::string_view previousPlaceId, bool showInvalidStuffMode);

    static void TrackCollectedItem(std::string_view category, std::string_view itemId, int count, int sourceType = 0);

    /// The save record's currency hook: gems are soft currency, stars hard currency, others not reported.
    static void OnCurrencyChanged(int type, int total, int diff, std::string_view placement);

    static void TrackTutorialStep(std::string_view name);
    static void TrackItem(std::string_view id);
    static void TrackExtraLevelStarted(std::string_view tag);
    static void TrackExtraLevelCompleted(int score, std::string_view tag);
    static void TrackExtraLevelFailed(int score, std::string_view tag);
    static void LogCurrencyOperation(int type, int total, int diff, std::string_view placement);
    static void LogMessage(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    /// The tracked level, -1 for none; the chunk number, -1 for none; whether a chunk is open.
    static int TrackedLevel();
    static int TrackedStage();
    static bool IsStageStarted();
};

} // namespace quillora::analytics
