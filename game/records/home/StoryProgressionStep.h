#pragma once

#include <string>
#include <vector>

#include "game/records/conversations/Conversation.h"

namespace stowly::home {

/// One step of a zone's story: the action script it runs and the conversations that script may show.
class StoryProgressionStep {
public:
    /// Stored as "_actionId" and "_actionConversations".
    static void Describe(engine::TypeBuilder<StoryProgressionStep>& type);

    StoryProgressionStep() = default;
    StoryProgressionStep(std::string actionId, std::vector<Conversation> conversations);

    const std::string& ActionId() const { return _actionId; }
    const std::vector<Conversation>& Conversations() const { return _actionConversations; }

private:
    std::string _actionId;
    std::vector<Conversation> _actionConversations;
};

} // namespace stowly::home
