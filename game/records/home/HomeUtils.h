#pragma once

#include <string>

namespace stowly::home {

class HomeData;
class HomeSettings;

/// The home economy's pure helpers: experience points and progression recomputed from the saved record, and price
/// rounding.
class HomeUtils {
public:
    HomeUtils() = delete;

    /// The points of every progression step whose object has a chosen skin; 0 when either record is missing.
    static int CalculateExperiencePoints(const HomeData* data, const HomeSettings* settings);
    /// The index of the first object step whose object has no chosen skin (action-only steps are passed over); the
    /// step count when every object has one; 0 when either record is missing.
    static int CalculateProgressionStepIndex(const HomeData* data, const HomeSettings* settings);
    /// The same two with the save's home record and the settings of that map id (which must exist).
    static int CalculateExperiencePoints(const std::string& mapId);
    static int CalculateProgressionStepIndex(const std::string& mapId);

    /// `unit` × round(`value` / `unit`), rounded in single precision with halves to even; a unit below 1 counts as 1.
    static int RoundTo(float value, int unit);
};

} // namespace stowly::home
