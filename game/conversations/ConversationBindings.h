#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "game/records/conversations/MessageSource.h"

namespace engine {
class Transform;
}

namespace stowly::home {

class ConversationsController;

/// Where each speaker of a conversation stands in the 3D scene, so that the bubble can point at them. Made and
/// disposed by the script that plays the conversation. Main thread only.
class ConversationBindings {
public:
    /// A bound speaker: its transform and the offset above it where the bubble points.
    struct Item {
        engine::Ref<engine::Transform> Target;
        engine::Vector3 Offset;
    };

    /// Above a bound target, in world units, unless a binding says otherwise.
    engine::Vector3 DefaultOffset{0.0f, 6.5f, 0.0f};

    ConversationBindings() = default;
    ConversationBindings(const ConversationBindings&) = delete;
    ConversationBindings& operator=(const ConversationBindings&) = delete;
    ~ConversationBindings() { Dispose(); }

    /// Whether a live controller shows the conversation now.
    bool IsAttached() const;
    void AttachConversationsController(ConversationsController& controller);
    void DetachController();

    /// Binds the speaker to `target` with `offset`, replacing an earlier binding.
    void BindMessageSource(MessageSource source, engine::Transform& target, const engine::Vector3& offset);
    /// The same with `DefaultOffset`.
    void BindMessageSource(MessageSource source, engine::Transform& target);
    void UnbindMessageSource(MessageSource source);
    void UnbindAllMessageSources();

    /// Where the bubble of that speaker goes on the controller's surface: (0, 0) when detached; the controller's
    /// default position for a speaker that is unbound, destroyed or off the camera's view plane.
    engine::Vector2 GetMessageSourceAnchoredPosition(MessageSource source) const;

    /// Unbinds every speaker and detaches the controller.
    void Dispose();

private:
    engine::Ref<ConversationsController> _controller;
    std::map<MessageSource, Item> _messageSources;
};

} // namespace stowly::home
