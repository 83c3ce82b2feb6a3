#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelora {

/// The SDK's analytics calls. Each is written to the event file as one object: "event" names the call and the
/// other members are its arguments. Nothing is recorded before the SDK starts. Main thread only.
class PeloraAnalytics {
public:
    /// One argument of a custom event.
    using Value = std::variant<std::int64_t, double, bool, std::string>;

    /// Item sources.
    static constexpr int SourceFree = 1;
    static constexpr int SourceRewardedAd = 2;
    static constexpr int SourceSoftCurrency = 3;

    static void LevelStart(int level);
    static void LevelStart(std::string_view tag, int level);
    static void LevelComplete(int level, int score);
    static void LevelComplete(std::string_view tag, int level, int score);
    static void LevelFail(int level, int score);
    static void LevelFail(std::string_view tag, int level, int score);

    static void ChunkStart(std::string_view name, int number);
    static void ChunkComplete();
    static void ChunkFail();

    static void RewardedOffer(std::string_view placement, std::string_view extra);
    static void CustomEvent(std::string_view name, const std::vector<Value>& arguments);
    static void Item(std::string_view id, int count, int source, std::string_view customData);

    static void SoftCurrencyIncome(int amount, int balance, std::string_view placement);
    static void SoftCurrencyOutcome(int amount, int balance, std::string_view placement);
    static void HardCurrencyIncome(int amount, int balance, std::string_view placement);
    static void HardCurrencyOutcome(int amount, int balance, std::string_view placement);
};

} // namespace pelora
