/*
 * Turns each analytics call into one JSON object and passes it to `Pelora::RecordEvent`, which
 * writes it to the event file, or does nothing before `Pelora::Start`. The level calls share
 * `Level` and the currency calls share `Currency`, so each group keeps one record shape; the
 * others build their object in place. No state is held here between calls.
 */
#include "pelora/PeloraAnalytics.h"

#include <nlohmann/json.hpp>

#include "pelora/Pelora.h"

namespace pelora {
namespace {

// `tag` and `score` are pointers so that null can mean "not given", and the member is then left
// out. `LevelComplete(7, 0)` still writes "score" as 0, while `LevelStart(7)` writes no "score" at
// all.
void Level(std::string_view event, const std::string_view* tag, int level, const int* score) {
    nlohmann::json record{{"event", event}};
    if (tag != nullptr) {
        record["tag"] = *tag;
    }
    record["level"] = level;
    if (score != nullptr) {
        record["score"] = *score;
    }
    Pelora::RecordEvent(record);
}

// The direction lies in the event name alone: `SoftCurrencyOutcome(50, 150, "shop")` records
// "soft_outcome" with amount 50 and balance 150.
void Currency(std::string_view event, int amount, int balance, std::string_view placement) {
    Pelora::RecordEvent({{"event", event}, {"amount", amount}, {"balance", balance}, {"placement", placement}});
}

} // namespace

void PeloraAnalytics::LevelStart(int level) {
    Level("level_start", nullptr, level, nullptr);
}
void PeloraAnalytics::LevelStart(std::string_view tag, int level) {
    Level("level_start", &tag, level, nullptr);
}
void PeloraAnalytics::LevelComplete(int level, int score) {
    Level("level_complete", nullptr, level, &score);
}
void PeloraAnalytics::LevelComplete(std::string_view tag, int level, int score) {
    Level("level_complete", &tag, level, &score);
}
void PeloraAnalytics::LevelFail(int level, int score) {
    Level("level_fail", nullptr, level, &score);
}
void PeloraAnalytics::LevelFail(std::string_view tag, int level, int score) {
    Level("level_fail", &tag, level, &score);
}

void PeloraAnalytics::ChunkStart(std::string_view name, int number) {
    Pelora::RecordEvent({{"event", "chunk_start"}, {"name", name}, {"number", number}});
}
void PeloraAnalytics::ChunkComplete() {
    Pelora::RecordEvent({{"event", "chunk_complete"}});
}
void PeloraAnalytics::ChunkFail() {
    Pelora::RecordEvent({{"event", "chunk_fail"}});
}

void PeloraAnalytics::RewardedOffer(std::string_view placement, std::string_view extra) {
    Pelora::RecordEvent({{"event", "rewarded_offer"}, {"placement", placement}, {"extra", extra}});
}

void PeloraAnalytics::CustomEvent(std::string_view name, const std::vector<Value>& arguments) {
    // Made an array at once: a default json value is null, and a call without arguments would then
    // write null instead of [].
    nlohmann::json values = nlohmann::json::array();
    for (const Value& argument : arguments) {
        // The generic lambda pushes each alternative with its own type, so 3, 3.5 and true stay an
        // integer, a float and a boolean.
        std::visit([&values](const auto& value) { values.push_back(value); }, argument);
    }
    Pelora::RecordEvent({{"event", name}, {"arguments", values}});
}

void PeloraAnalytics::Item(std::string_view id, int count, int source, std::string_view customData) {
    Pelora::RecordEvent({{"event", "item"}, {"id", id}, {"count", count}, {"source", source}, {"data", customData}});
}

void PeloraAnalytics::SoftCurrencyIncome(int amount, int balance, std::string_view placement) {
    Currency("soft_income", amount, balance, placement);
}
void PeloraAnalytics::SoftCurrencyOutcome(int amount, int balance, std::string_view placement) {
    Currency("soft_outcome", amount, balance, placement);
}
void PeloraAnalytics::HardCurrencyIncome(int amount, int balance, std::string_view placement) {
    Currency("hard_income", amount, balance, placement);
}
void PeloraAnalytics::HardCurrencyOutcome(int amount, int balance, std::string_view placement) {
    Currency("hard_outcome", amount, balance, placement);
}

} // namespace pelora
