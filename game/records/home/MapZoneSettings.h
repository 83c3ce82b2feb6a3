#pragma once

#include <string>
#include <vector>

#include "game/records/conversations/Conversation.h"
#include "game/records/home/StoryProgressionStep.h"

namespace stowly::home {

/// The tuning of one zone of a home: the script that opens it, whether it lies outside the progression order, and its
/// story.
class MapZoneSettings {
public:
    /// Stored as "_zoneId", "_openZoneActionId", "_isExtraZone", "_openZoneConversations" and
    /// "_storyProgressionSteps".
    static void Describe(engine::TypeBuilder<MapZoneSettings>& type);

    MapZoneSettings() = default;
    explicit MapZoneSettings(std::string zoneId) : _zoneId(std::move(zoneId)) {}

    const std::string& Id() const { return _zoneId; }
    const std::string& OpenZoneActionId() const { return _openZoneActionId; }
    bool IsExtraZone() const { return _isExtraZone; }
    const std::vector<Conversation>& Conversations() const { return _openZoneConversations; }
    const std::vector<StoryProgressionStep>& StoryProgressionSteps() const { return _storyProgressionSteps; }

private:
    std::string _zoneId;
    std::string _openZoneActionId;
    bool _isExtraZone = false;
    std::vector<Conversation> _openZoneConversations;
    std::vector<StoryProgressionStep> _storyProgressionSteps;
};

} // namespace stowly::home
