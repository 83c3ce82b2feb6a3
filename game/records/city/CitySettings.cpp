/*
 * Holds the city's tuning and answers how many pins a level shows, from a table that may be
 * shorter than the run of levels.
 */
#include "game/records/city/CitySettings.h"

#include <algorithm>
#include <utility>

#include "engine/core/types/TypeBuilder.h"
#include "game/records/TableGuard.h"

namespace stowly::city {

CitySettings::CitySettings(home::Conversation introConversation, std::vector<int> pinsCount)
    : _introConversation(std::move(introConversation)), _pinsCount(std::move(pinsCount)) {}

void CitySettings::Describe(engine::TypeBuilder<CitySettings>& type) {
    type.Field("_introConversation", &CitySettings::_introConversation);
    TableGuard::Field(type, "_pinsCount", &CitySettings::_pinsCount);
}

int CitySettings::GetPinsCount(int levelIndex) const {
    // This must come before the clamp: with no entries the last index would be -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (_pinsCount.empty()) {
        return 0;
    }
    const int last = static_cast<int>(_pinsCount.size()) - 1;
    // With the table {1, 2, 4}, index 1 gives 2, index 9 is clamped to 2 and gives 4, and index -1
    // is clamped to 0 and gives 1.
    return _pinsCount[static_cast<std::size_t>(std::clamp(levelIndex, 0, last))];
}

} // namespace stowly::city
