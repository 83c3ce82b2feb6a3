#pragma once

#include <string>
#include <vector>

#include "game/records/conversations/Message.h"

namespace stowly::home {

/// A short scripted dialogue of the settings: messages shown one after another, found by id by the scripts that
/// play them.
class Conversation {
public:
    /// Stored as "_id" and "_messages".
    static void Describe(engine::TypeBuilder<Conversation>& type);

    Conversation() = default;
    Conversation(std::string id, std::vector<Message> messages);

    const std::string& Id() const { return _id; }
    /// The messages in display order.
    const std::vector<Message>& Messages() const { return _messages; }

private:
    std::string _id;
    std::vector<Message> _messages;
};

} // namespace stowly::home
