/*
 * Builds one dialogue line and describes its two fields; a default-made line has no speaker and an
 * empty text.
 */
#include "game/records/conversations/Message.h"

#include <utility>

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

Message::Message(MessageSource source, std::string text) : _source(source), _text(std::move(text)) {}

void Message::Describe(engine::TypeBuilder<Message>& type) {
    type.Field("_source", &Message::_source);
    type.Field("_text", &Message::_text);
}

} // namespace stowly::home
