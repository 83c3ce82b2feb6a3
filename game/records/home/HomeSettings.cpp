/*
 * Turns one home's tuning tables into prices by progression index, experience levels, and lookups
 * of zones and steps. Both price methods read their table first and extend it past its end with
 * their list of steps. The level methods share the widths summed from the progression, so
 * `GetLevel` and `GetExperiencePointsRange` agree on where a level starts. Level widths, zone
 * order and step indexes are built by the first call that needs them and dropped when
 * `FillEmptyTablesFrom` takes a table.
 */
#include "game/records/home/HomeSettings.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/records/GameSettings.h"
#include "game/records/home/HomeUtils.h"

namespace stowly::home {
namespace {

/// The room of a step: its object id up to the first "/", or "" for an id without one.
std::string_view RoomOf(const ProgressionStep& step) {
    const std::string& id = step.ObjectId();
    const std::size_t slash = id.find('/');
    return slash == std::string::npos ? std::string_view() : std::string_view(id).substr(0, slash);
}

/// The zone of an object step, or none for a step without a "/" in its object id.
std::optional<std::string_view> ZoneOf(const ProgressionStep& step) {
    const std::string& id = step.ObjectId();
    const std::size_t slash = id.find('/');
    if (id.empty() || slash == std::string::npos) {
        return std::nullopt;
    }
    // An id such as "/lamp" gives an empty zone name here, not none.
    return std::string_view(id).substr(0, slash);
}

/// Scales a base price by a tier and rounds it to whole units, in single precision, halves to even.
int TierPrice(int base, float tier, int roundUnit) {
    return HomeUtils::RoundTo(tier * static_cast<float>(base), roundUnit);
}

} // namespace

// The three derived tables are not bound, since they can be rebuilt from the fields that are.
void HomeSettings::Describe(engine::TypeBuilder<HomeSettings>& type) {
    type.Field("_id", &HomeSettings::_id);
    type.Field("_mapObjectPrices", &HomeSettings::_mapObjectPrices);
    type.Field("_mapObjectPriceSteps", &HomeSettings::_mapObjectPriceSteps);
    type.Field("_secondTier", &HomeSettings::_secondTier);
    type.Field("_thirdTier", &HomeSettings::_thirdTier);
    type.Field("_pinUnlockPrices", &HomeSettings::_pinUnlockPrices);
    type.Field("_pinUnlockPriceSteps", &HomeSettings::_pinUnlockPriceSteps);
    type.Field("_mainMapZones", &HomeSettings::_mainMapZones);
    type.Field("_progression", &HomeSettings::_progression);
}

// Prices past the table start from its last entry and add one price step per index. With prices
// {10, 20, 30} and steps of 2 × 5 and then 3 × 10, the base is 35 at index 3, 40 at index 4, 70 at
// index 7 and 80 at index 8.
std::array<int, 3> HomeSettings::GetMapObjectPrices(int progressionIdx, int roundUnit) const {
    if (_mapObjectPrices.empty()) {
        return {0, 0, 0};
    }
    // A negative index, such as the −1 of an object outside the progression, is priced like index
    // 0.
    const int index = std::max(progressionIdx, 0);
    const int tableLength = static_cast<int>(_mapObjectPrices.size());
    int base = 0;
    if (index < tableLength) {
        base = _mapObjectPrices[static_cast<std::size_t>(index)];
    } else {
        base = _mapObjectPrices.back();
        // The last index already counted into the base, hence one less than the table length;
        // `GetPinUnlockPrice` holds the first index not yet covered instead.
        int covered = tableLength - 1;
        int priceStep = 0;
        for (const MetaObjectPriceStep& step : _mapObjectPriceSteps) {
            priceStep = step.PriceStep();
            // The index lies inside this step, so only a part of the step is due, and the line
            // after the loop adds it.
            if (index < covered + step.Count()) {
                break;
            }
            base += step.Count() * step.PriceStep();
            covered += step.Count();
        }
        // Uses the rate of the step where the loop stopped, or of the last step when the index
        // lies beyond them all. Without steps the rate stays 0 and the last table price holds.
        base += priceStep * (index - covered);
    }
    // With base 105, tiers 1.5 and 2 and unit 10 this gives 105, 160 and 210: 157.5 is 15.75
    // units, which rounds to 16.
    return {base, TierPrice(base, _secondTier, roundUnit), TierPrice(base, _thirdTier, roundUnit)};
}

std::array<int, 3> HomeSettings::GetMapObjectPrices(int progressionIdx) const {
    return GetMapObjectPrices(progressionIdx, GameSettings::Instance()->GetHomeGeneralSettings().HomeRoundPrice());
}

// Unlike the object price, this one is flat within a period. With prices {1, 2, 3} and steps of
// period 2 adding 1 and period 3 adding 2, indexes 3 and 4 cost 4, indexes 5 to 7 cost 6, indexes
// 8 to 10 cost 8, and index 11 costs 10.
int HomeSettings::GetPinUnlockPrice(int progressionIdx) const {
    if (_pinUnlockPrices.empty()) {
        return 0;
    }
    const int index = std::max(progressionIdx, 0);
    int covered = static_cast<int>(_pinUnlockPrices.size());
    if (index < covered) {
        return _pinUnlockPrices[static_cast<std::size_t>(index)];
    }
    int price = _pinUnlockPrices.back();
    for (const PinUnlockPriceSteps& step : _pinUnlockPriceSteps) {
        covered += step.Period();
        // Added before the test, because the rise is due from the first index of the period.
        price += step.PriceStep();
        if (index < covered) {
            return price;
        }
    }
    if (_pinUnlockPriceSteps.empty()) {
        return price;
    }
    const PinUnlockPriceSteps& last = _pinUnlockPriceSteps.back();
    // `covered` is now the first index past all the steps, and that index already starts a new
    // period, hence the + 1.
    return price + last.PriceStep() * ((index - covered) / last.Period() + 1);
}

// Only neighbouring steps are joined, so a room the progression returns to later opens another
// level: 10-point steps in rooms a, a, b, a give {20, 10, 10}.
std::vector<int> HomeSettings::CalculateLevelsFromProgression() const {
    std::vector<int> deltas;
    // Unset until the first step is read, so that the empty room name of an id without a slash
    // still counts as a room.
    std::optional<std::string_view> previousRoom;
    int sum = 0;
    for (const ProgressionStep& step : _progression) {
        const std::string_view room = RoomOf(step);
        if (previousRoom && room != *previousRoom) {
            deltas.push_back(sum);
            sum = 0;
        }
        sum += step.ExperiencePoints();
        previousRoom = room;
    }
    // No change of room closes the last run, so it is added here; an empty progression adds
    // nothing.
    if (sum > 0) {
        deltas.push_back(sum);
    }
    return deltas;
}

const std::vector<int>& HomeSettings::GetLevelScoreDelta() const {
    if (_levelScoreDelta.empty()) {
        _levelScoreDelta = CalculateLevelsFromProgression();
    }
    return _levelScoreDelta;
}

// Takes the widths off the points one by one until a width exceeds what is left. With widths {20,
// 30}, 19 points are level 1, 20 are level 2, 50 are level 3 and 80 are level 4.
int HomeSettings::GetLevel(int points) const {
    const std::vector<int>& deltas = GetLevelScoreDelta();
    int remainder = points;
    for (std::size_t k = 0; k < deltas.size(); ++k) {
        remainder -= deltas[k];
        if (remainder < 0) {
            return static_cast<int>(k) + 1;
        }
    }
    const int levels = static_cast<int>(deltas.size());
    const int last = deltas.empty() ? 0 : deltas.back();
    // The test keeps a last width of 0 out of the division.
    return last > 0 ? levels + 1 + remainder / last : levels + 1;
}

// The inverse of `GetLevel`: widths {20, 30} give (0, 19), (20, 49), (50, 79) and (80, 109) for
// levels 1 to 4.
std::pair<int, int> HomeSettings::GetExperiencePointsRange(int level) const {
    const std::vector<int>& deltas = GetLevelScoreDelta();
    if (level <= 0 || deltas.empty()) {
        return {0, -1};
    }
    const int levels = static_cast<int>(deltas.size());
    // Capped so that the sum stays inside the widths; for a level beyond them it covers all but
    // the last width.
    const int m = std::min(levels, level);
    const int before = std::accumulate(deltas.begin(), deltas.begin() + (m - 1), 0);
    if (level <= levels) {
        return {before, before + deltas[static_cast<std::size_t>(m - 1)] - 1};
    }
    const int width = deltas.back();
    const int total = before + width;
    return {total + (level - levels - 1) * width, total + (level - levels) * width - 1};
}

// The pointer leads into `_mainMapZones`; `GetMapZoneSettingsInOrder` relies on that to compute an
// index from it.
const MapZoneSettings* HomeSettings::GetMapZoneSettings(std::string_view zoneId) const {
    const auto found =
        std::ranges::find_if(_mainMapZones, [zoneId](const MapZoneSettings& z) { return z.Id() == zoneId; });
    return found != _mainMapZones.end() ? &*found : nullptr;
}

std::vector<const MapZoneSettings*> HomeSettings::GetMapZoneSettingsInOrder() const {
    if (!_mapZonesOrder) {
        std::vector<std::size_t> order;
        std::vector<std::string_view> seen;
        for (const ProgressionStep& step : _progression) {
            const auto zone = ZoneOf(step);
            if (!zone || std::ranges::find(seen, *zone) != seen.end()) {
                continue;
            }
            // Noted before the lookup, so a zone without settings is searched for only once.
            seen.push_back(*zone);
            if (const MapZoneSettings* settings = GetMapZoneSettings(*zone)) {
                order.push_back(static_cast<std::size_t>(settings - _mainMapZones.data()));
            }
        }
        _mapZonesOrder = std::move(order);
    }
    std::vector<const MapZoneSettings*> zones;
    zones.reserve(_mapZonesOrder->size());
    for (const std::size_t index : *_mapZonesOrder) {
        zones.push_back(&_mainMapZones[index]);
    }
    return zones;
}

bool HomeSettings::GetObjectProgressionStep(const std::string& objectId, int& index,
                                            const ProgressionStep*& step) const {
    if (!_mapObjectProgressionStepIndexes) {
        std::map<std::string, int> indexes;
        for (std::size_t i = 0; i < _progression.size(); ++i) {
            const std::string& id = _progression[i].ObjectId();
            // `emplace` leaves an existing entry alone, so the lower index wins for a repeated id.
            if (!id.empty() && !indexes.emplace(id, static_cast<int>(i)).second) {
                engine::Log::Warning(
                    "Object '{}' appears twice in the progression of home '{}'; the first step counts.", id, _id);
            }
        }
        _mapObjectProgressionStepIndexes = std::move(indexes);
    }
    const auto found = _mapObjectProgressionStepIndexes->find(objectId);
    if (found == _mapObjectProgressionStepIndexes->end()) {
        index = -1;
        step = nullptr;
        return false;
    }
    index = found->second;
    step = &_progression[static_cast<std::size_t>(index)];
    return true;
}

const ProgressionStep* HomeSettings::GetObjectProgressionStep(const std::string& objectId) const {
    int index = -1;
    const ProgressionStep* step = nullptr;
    GetObjectProgressionStep(objectId, index, step);
    return step;
}

int HomeSettings::GetObjectProgressionStepIndex(const std::string& objectId) const {
    int index = -1;
    const ProgressionStep* step = nullptr;
    GetObjectProgressionStep(objectId, index, step);
    return index;
}

// Price steps, tiers and zones stay this record's own, even when the price table they extend is
// taken.
std::vector<std::string> HomeSettings::FillEmptyTablesFrom(const HomeSettings& fallback) {
    std::vector<std::string> taken;
    const auto fill = [&taken](auto& table, const auto& from, const char* name) {
        if (table.empty() && !from.empty()) {
            table = from;
            taken.emplace_back(name);
        }
    };
    fill(_mapObjectPrices, fallback._mapObjectPrices, "_mapObjectPrices");
    fill(_pinUnlockPrices, fallback._pinUnlockPrices, "_pinUnlockPrices");
    fill(_progression, fallback._progression, "_progression");
    // Tables derived before the change are dropped, so the next call rebuilds them from the
    // current progression.
    if (!taken.empty()) {
        _levelScoreDelta.clear();
        _mapZonesOrder.reset();
        _mapObjectProgressionStepIndexes.reset();
    }
    return taken;
}

} // namespace stowly::home
