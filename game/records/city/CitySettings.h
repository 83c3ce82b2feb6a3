#pragma once

#include <vector>

#include "game/records/conversations/Conversation.h"

namespace stowly::city {

/// The city's tuning inside the game settings: the first-visit introduction and how many order pins each level
/// shows.
class CitySettings {
public:
    /// Stored as "_introConversation" and "_pinsCount". The remote configuration can't empty the pins table: an
    /// empty one is refused with a warning and the one before stays.
    static void Describe(engine::TypeBuilder<CitySettings>& type);

    CitySettings() = default;
    CitySettings(home::Conversation introConversation, std::vector<int> pinsCount);

    const home::Conversation& IntroConversation() const { return _introConversation; }
    /// Order pins for the level index (level number − 1); the last entry repeats for every later level and a
    /// negative index reads the first. 0 only when the table is empty.
    int GetPinsCount(int levelIndex) const;
    const std::vector<int>& PinsCount() const { return _pinsCount; }

private:
    home::Conversation _introConversation;
    std::vector<int> _pinsCount;
};

} // namespace stowly::city
