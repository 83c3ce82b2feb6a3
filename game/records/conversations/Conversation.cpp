/*
 * Builds a dialogue from an id and its messages and describes both fields; the content of each
 * message is described by Message itself.
 */
#include "game/records/conversations/Conversation.h"

#include <utility>

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

Conversation::Conversation(std::string id, std::vector<Message> messages)
    : _id(std::move(id)), _messages(std::move(messages)) {}

void Conversation::Describe(engine::TypeBuilder<Conversation>& type) {
    type.Field("_id", &Conversation::_id);
    type.Field("_messages", &Conversation::_messages);
}

} // namespace stowly::home
