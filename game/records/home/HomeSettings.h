#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/records/home/MapZoneSettings.h"
#include "game/records/home/MetaObjectPriceStep.h"
#include "game/records/home/PinUnlockPriceSteps.h"
#include "game/records/home/ProgressionStep.h"

namespace stowly::home {

/// The tuning of one home map: skin and pin prices by progression index, its zones and its global progression, with
/// the level rules derived from it. Read-only once loaded; the derived tables are built on first use and kept.
class HomeSettings {
public:
    /// Stored as "_id", "_mapObjectPrices", "_mapObjectPriceSteps", "_secondTier", "_thirdTier", "_pinUnlockPrices",
    /// "_pinUnlockPriceSteps", "_mainMapZones" and "_progression".
    static void Describe(engine::TypeBuilder<HomeSettings>& type);

    HomeSettings() = default;
    explicit HomeSettings(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    const std::vector<MapZoneSettings>& MainMapZones() const { return _mainMapZones; }
    const std::vector<ProgressionStep>& Progression() const { return _progression; }

    /// The gem prices of an object's first, second and third skin at that progression index, with `roundUnit` (the
    /// general settings' `HomeRoundPrice`) as the rounding unit of the second and third; the first is the base price
    /// itself. Beyond the table the base grows by the price steps, the last step repeating. All zero without a table.
    std::array<int, 3> GetMapObjectPrices(int progressionIdx, int roundUnit) const;
    /// The same with the game settings' `HomeRoundPrice` as the unit.
    std::array<int, 3> GetMapObjectPrices(int progressionIdx) const;
    /// The star price of an object's pin at its own progression index (0: free). Beyond the table the price grows
    /// once per period of each step, the last step repeating. 0 without a table.
    int GetPinUnlockPrice(int progressionIdx) const;

    /// The home level (from 1) reached with `points` experience points; the last level's width repeats for ever.
    /// 1 for a progression without steps.
    int GetLevel(int points) const;
    /// The inclusive range of points of `level`; (0, −1) for level 0 or below, or a progression without steps.
    std::pair<int, int> GetExperiencePointsRange(int level) const;
    /// Points needed for each level, computed on first use (and again while it came out empty).
    const std::vector<int>& GetLevelScoreDelta() const;
    /// The level widths afresh: each run of consecutive steps in one room is one level, 10 points a step.
    std::vector<int> CalculateLevelsFromProgression() const;

    /// The first zone of that id, or null.
    const MapZoneSettings* GetMapZoneSettings(std::string_view zoneId) const;
    /// The zones in the order the progression first names them; zones no step names are left out.
    std::vector<const MapZoneSettings*> GetMapZoneSettingsInOrder() const;

    /// The progression step of an object and its index; false (index −1, no step) for an unknown object.
    bool GetObjectProgressionStep(const std::string& objectId, int& index, const ProgressionStep*& step) const;
    const ProgressionStep* GetObjectProgressionStep(const std::string& objectId) const;
    /// The index, or −1.
    int GetObjectProgressionStepIndex(const std::string& objectId) const;

    /// Takes the price tables and the progression of `fallback` where this one's are empty (a remote configuration
    /// that emptied them); the names of the tables taken.
    std::vector<std::string> FillEmptyTablesFrom(const HomeSettings& fallback);

private:
    std::string _id;
    std::vector<int> _mapObjectPrices;
    std::vector<MetaObjectPriceStep> _mapObjectPriceSteps;
    float _secondTier = 1.0f;
    float _thirdTier = 1.0f;
    std::vector<int> _pinUnlockPrices;
    std::vector<PinUnlockPriceSteps> _pinUnlockPriceSteps;
    std::vector<MapZoneSettings> _mainMapZones;
    std::vector<ProgressionStep> _progression;

    // Derived on first use; indexes rather than pointers, so that a copy of the settings stays sound.
    mutable std::vector<int> _levelScoreDelta;
    mutable std::optional<std::vector<std::size_t>> _mapZonesOrder;
    mutable std::optional<std::map<std::string, int>> _mapObjectProgressionStepIndexes;
};

} // namespace stowly::home
