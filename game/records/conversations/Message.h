#pragma once

#include <string>

#include "game/records/conversations/MessageSource.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

/// One line of a conversation: who says it and the localisation key of its text.
class Message {
public:
    /// Stored as "_source" and "_text".
    static void Describe(engine::TypeBuilder<Message>& type);

    Message() = default;
    Message(MessageSource source, std::string text);

    MessageSource Source() const { return _source; }
    const std::string& Text() const { return _text; }

private:
    MessageSource _source = MessageSource::None;
    std::string _text;
};

} // namespace stowly::home
