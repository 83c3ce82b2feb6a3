/*
 * Turns game events into PeloraAnalytics calls, with one process-wide record of the current level
 * and stage deciding what is sent. A level start opens the record, and a completion or
 * ResetLevelTracking ends it. Level outcomes, stage starts and the events that go through Custom
 * are dropped while no level is tracked. Currency, items, offers, tutorial steps and extra levels
 * go out regardless.
 */
#include "ui/services/analytics/AnalyticsHelper.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "pelora/PeloraAnalytics.h"

namespace quillora::analytics {
namespace {

using pelora::PeloraAnalytics;
using Value = PeloraAnalytics::Value;

constexpr int Gems = 0;
constexpr int Stars = 1;

// -1 means none. The stage number outlives its stage, so that the next unnumbered one can count on
// from it; stageStarted alone tells whether a stage is open.
struct Tracking {
    int level = -1;
    int stage = -1;
    bool stageStarted = false;
};

Tracking& State() {
    static Tracking tracking;
    return tracking;
}

bool IsLevelTracked() {
    return State().level >= 0;
}

Value Text(std::string_view text) {
    return Value(std::string(text));
}

// Needs a tracked level, 0 included; otherwise the event is dropped without a log entry.
void Custom(std::string_view name, std::initializer_list<Value> arguments) {
    if (IsLevelTracked()) {
        PeloraAnalytics::CustomEvent(name, std::vector<Value>(arguments));
    }
}

} // namespace

void AnalyticsHelper::TrackLevelStarted(int level, std::string_view tag) {
    Tracking& state = State();
    // A level still tracked is closed first, with score 0: while 5 is tracked, a start of 3
    // reports 5 as completed, and a start of 5 or 6 reports it as failed.
    if (state.level >= 0) {
        if (level < state.level) {
            TrackLevelCompleted(0);
        } else {
            TrackLevelFailed(0);
        }
    }
    state.level = level;
    state.stage = -1;
    if (!tag.empty()) {
        PeloraAnalytics::LevelStart(tag, level);
    } else {
        PeloraAnalytics::LevelStart(level);
    }
}

void AnalyticsHelper::TrackLevelCompleted(int score, std::string_view tag) {
    if (!IsLevelTracked()) {
        return;
    }
    // The order matters: the open stage is reported before its level, and ResetLevelStageTracking
    // forgets the stage number only once no stage is open.
    TrackLevelStageCompleted();
    ResetLevelStageTracking();
    const int level = State().level;
    if (!tag.empty()) {
        PeloraAnalytics::LevelComplete(tag, level, score);
    } else {
        PeloraAnalytics::LevelComplete(level, score);
    }
    // Ends tracking, so a second completion is ignored and Custom events stop until the next level
    // start.
    State().level = -1;
}

void AnalyticsHelper::TrackLevelFailed(int score, std::string_view tag) {
    if (!IsLevelTracked()) {
        return;
    }
    TrackLevelStageFailed();
    ResetLevelStageTracking();
    const int level = State().level;
    if (!tag.empty()) {
        PeloraAnalytics::LevelFail(tag, level, score);
    } else {
        PeloraAnalytics::LevelFail(level, score);
    }
}

void AnalyticsHelper::ResetLevelTracking() {
    State().level = -1;
}

void AnalyticsHelper::TrackLevelStageStarted(std::string_view name, int stage) {
    if (!IsLevelTracked()) {
        return;
    }
    if (name.empty()) {
        engine::Log::Error("Trying to log level chunk start without NAME!");
        return;
    }
    Tracking& state = State();
    state.stageStarted = true;
    // A given number of 0 or more wins; otherwise the stage follows the last one, or is 1 if there
    // is none. After stage 2 a negative argument gives 3; for the first stage of a level it gives
    // 1.
    state.stage = stage >= 0 ? stage : (state.stage >= 0 ? state.stage + 1 : 1);
    PeloraAnalytics::ChunkStart(name, state.stage);
}

void AnalyticsHelper::TrackLevelStageCompleted() {
    // Lowering the flag here and in TrackLevelStageFailed means a started stage sends at most one
    // closing event; with no open stage the call does nothing.
    if (State().stageStarted) {
        State().stageStarted = false;
        PeloraAnalytics::ChunkComplete();
    }
}

void AnalyticsHelper::TrackLevelStageFailed() {
    if (State().stageStarted) {
        State().stageStarted = false;
        PeloraAnalytics::ChunkFail();
    }
}

void AnalyticsHelper::ResetLevelStageTracking() {
    // An open stage keeps its number, so calling this in mid-stage changes nothing.
    if (!State().stageStarted) {
        State().stage = -1;
    }
}

void AnalyticsHelper::TrackRewardedVideoOffer(std::string_view placement) {
    if (placement.empty()) {
        engine::Log::Warning("AdsPlacement is null or empty.");
        return;
    }
    PeloraAnalytics::RewardedOffer(placement, "");
}

void AnalyticsHelper::TrackRewardedVideoOffer(std::string_view placement, std::string_view objectName) {
    if (placement.empty()) {
        engine::Log::Warning("AdsPlacement is not specified in RewardedVideoButtonModule on object '{}'", objectName);
        return;
    }
    TrackRewardedVideoOffer(placement);
}

void AnalyticsHelper::TrackBoxUnpacked(std::string_view levelName, std::string_view boxName, int validBoxStuff,
                                       int totalBoxStuff) {
    Custom("stowly_result", {std::int64_t{validBoxStuff}, std::int64_t{totalBoxStuff}, Text(levelName), Text(boxName)});
}

void AnalyticsHelper::TrackHintUse(std::string_view levelName, std::string_view, std::string_view stuffName) {
    Custom("hint_used", {Text(stuffName), Text(levelName)});
}

void AnalyticsHelper::TrackRoomChange(std::string_view levelName, std::string_view newRoomName) {
    Custom("room_change", {Text(newRoomName), Text(levelName)});
}

void AnalyticsHelper::TrackStuffMovedToAnotherRoom(std::string_view levelName, std::string_view roomName,
                                                   std::string_view stuffName) {
    Custom("item_to_room", {Text(stuffName), Value(std::string(levelName) + "/" + std::string(roomName))});
}

void AnalyticsHelper::TrackRoomComplete(std::string_view roomName) {
    // With no level tracked this reads -1, but Custom then drops the event.
    Custom("complete_room", {std::int64_t{State().level}, std::int64_t{0}, Text(roomName)});
}

void AnalyticsHelper::TrackSnap(std::string_view levelName, std::string_view stuffName, bool isValid,
                                std::string_view placeId, std::string_view previousPlaceId, bool showInvalidStuffMode) {
    nlohmann::json details{{"map_name", levelName}, {"place_id", placeId}};
    if (showInvalidStuffMode) {
        details["previous_place_id"] = previousPlaceId;
    }
    // Compact, on one line, as -1 turns indentation off. The replace handler substitutes U+FFFD
    // for invalid UTF-8, where the default one would throw out of this call.
    const std::string text = details.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Custom(showInvalidStuffMode ? "replacing" : "stowly_placing", {Value(text), Value(isValid), Text(stuffName)});
}

void AnalyticsHelper::TrackCollectedItem(std::string_view category, std::string_view itemId, int count,
                                         int sourceType) {
    // Category hat and item red give hat_red; an empty category gives plain red.
    const std::string id = category.empty() ? std::string(itemId) : std::string(category) + "_" + std::string(itemId);
    PeloraAnalytics::Item(id, count, sourceType, "");
}

void AnalyticsHelper::OnCurrencyChanged(int type, int total, int diff, std::string_view placement) {
    if (diff == 0 || placement.empty() || (type != Gems && type != Stars)) {
        return;
    }
    // The total is the balance after the change: 120 with a diff of -30 gives 150 before it, and
    // the outcome call receives 30 as a positive amount. Gems go out as soft currency, stars as
    // hard.
    const int before = total - diff;
    if (type == Gems) {
        diff > 0 ? PeloraAnalytics::SoftCurrencyIncome(diff, before, placement)
                 : PeloraAnalytics::SoftCurrencyOutcome(-diff, before, placement);
    } else {
        diff > 0 ? PeloraAnalytics::HardCurrencyIncome(diff, before, placement)
                 : PeloraAnalytics::HardCurrencyOutcome(-diff, before, placement);
    }
}

void AnalyticsHelper::TrackTutorialStep(std::string_view name) {
    PeloraAnalytics::CustomEvent("main_funnel", {Text(name)});
}

void AnalyticsHelper::TrackItem(std::string_view id) {
    PeloraAnalytics::Item(id, 1, SourceFree, "");
}

void AnalyticsHelper::TrackExtraLevelStarted(std::string_view tag) {
    // Extra levels leave the tracked level alone, so one can run while a normal level stays
    // tracked.
    PeloraAnalytics::CustomEvent("extra_level_start", {Text(tag)});
}

void AnalyticsHelper::TrackExtraLevelCompleted(int score, std::string_view tag) {
    PeloraAnalytics::CustomEvent("extra_level_complete", {Text(tag), std::int64_t{score}});
}

void AnalyticsHelper::TrackExtraLevelFailed(int score, std::string_view tag) {
    PeloraAnalytics::CustomEvent("extra_level_fail", {Text(tag), std::int64_t{score}});
}

void AnalyticsHelper::LogCurrencyOperation(int type, int total, int diff, std::string_view placement) {
    // The sign is printed apart from the amount: type 0, total 120 and diff -30 at shop read [0:
    // 120(-30) :: shop]. A zero diff shows as +0.
    engine::Log::Info("[Analytics] Currency track [{}: {}({}{}) :: {}]", type, total, diff < 0 ? "-" : "+",
                      std::abs(diff), placement);
}

void AnalyticsHelper::LogMessage(std::string_view message) {
    engine::Log::Info("[Analytics] {}", message);
}

void AnalyticsHelper::LogWarning(std::string_view message) {
    engine::Log::Warning("[Analytics] {}", message);
}

void AnalyticsHelper::LogError(std::string_view message) {
    engine::Log::Error("[Analytics] {}", message);
}

int AnalyticsHelper::TrackedLevel() {
    return State().level;
}

int AnalyticsHelper::TrackedStage() {
    return State().stage;
}

bool AnalyticsHelper::IsStageStarted() {
    return State().stageStarted;
}

} // namespace quillora::analytics
