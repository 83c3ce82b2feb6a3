/*
 * Builds a story step from an action id and its conversations, moving both in, and registers them
 * for storage. The list is stored as _actionConversations but read through Conversations().
 */
#include "game/records/home/StoryProgressionStep.h"

#include <utility>

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

StoryProgressionStep::StoryProgressionStep(std::string actionId, std::vector<Conversation> conversations)
    : _actionId(std::move(actionId)), _actionConversations(std::move(conversations)) {}

void StoryProgressionStep::Describe(engine::TypeBuilder<StoryProgressionStep>& type) {
    type.Field("_actionId", &StoryProgressionStep::_actionId);
    type.Field("_actionConversations", &StoryProgressionStep::_actionConversations);
}

} // namespace stowly::home
