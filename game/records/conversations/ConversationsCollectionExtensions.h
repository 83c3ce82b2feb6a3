#pragma once

#include <span>
#include <string_view>

#include "game/records/conversations/Conversation.h"

namespace stowly::home {

/// Lookups in the lists of conversations that the settings hold.
class ConversationsCollectionExtensions {
public:
    ConversationsCollectionExtensions() = delete;

    /// The first conversation whose id equals `id` exactly, or null. The pointer lives as long as the list.
    static const Conversation* GetConversation(std::span<const Conversation> conversations, std::string_view id);
};

} // namespace stowly::home
