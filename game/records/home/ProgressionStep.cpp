/*
 * Builds progression steps and registers their stored members. The constructors take their
 * arguments by value and move them in, so a caller that passes temporaries pays for no copy.
 */
#include "game/records/home/ProgressionStep.h"

#include <utility>

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

// The action id and the conversations stay empty.
ProgressionStep::ProgressionStep(std::string objectId) : _objectId(std::move(objectId)) {}

ProgressionStep::ProgressionStep(std::string objectId, std::string actionId, std::vector<Conversation> conversations)
    : _objectId(std::move(objectId)), _actionId(std::move(actionId)), _conversations(std::move(conversations)) {}

void ProgressionStep::Describe(engine::TypeBuilder<ProgressionStep>& type) {
    type.Field("_objectId", &ProgressionStep::_objectId);
    type.Field("_actionId", &ProgressionStep::_actionId);
    type.Field("_conversations", &ProgressionStep::_conversations);
}

} // namespace stowly::home
