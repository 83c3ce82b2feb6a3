/*
 * Finds a conversation by a linear search from the front, so the earlier of two entries with the
 * same id wins.
 */
#include "game/records/conversations/ConversationsCollectionExtensions.h"

#include <algorithm>

namespace stowly::home {

const Conversation* ConversationsCollectionExtensions::GetConversation(std::span<const Conversation> conversations,
                                                                       std::string_view id) {
    const auto found = std::ranges::find_if(conversations, [id](const Conversation& c) { return c.Id() == id; });
    // The iterator becomes a pointer to the caller's own element, so nothing is copied.
    return found != conversations.end() ? &*found : nullptr;
}

} // namespace stowly::home
