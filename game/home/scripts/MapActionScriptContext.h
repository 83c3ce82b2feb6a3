#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace stowly {
class NavigationController;
}

namespace stowly::home {

class Conversation;
class ConversationsController;
class HomeMap;
class MapObject;
class MapObjectModifier;
class MapProgressBar;
class MapZone;

/// Everything an action script may use, filled by the home screen. The conversation list points into the home
/// settings, which live as long as the game.
class BaseMapActionScriptContext {
public:
    virtual ~BaseMapActionScriptContext() = default;

    engine::Ref<HomeMap> Map;
    engine::Ref<MapProgressBar> ProgressBar;
    /// Where a script may place objects: the controller's own transform.
    engine::Ref<engine::Transform> ActionsRootObject;
    engine::Ref<NavigationController> Navigation;
    engine::Ref<ConversationsController> Conversations;
    /// The conversations of the step being run; null for none.
    const std::vector<Conversation>* StepConversations = nullptr;
    /// The home screen's zone opening.
    std::function<bool(MapZone*)> OpenZone;

    /// Forgets every member.
    virtual void Dispose();
};

/// For a room's opening.
class OpenZoneActionContext : public BaseMapActionScriptContext {
public:
    engine::Ref<MapZone> Zone;
    void Dispose() override;
};

/// For a story or progression step; a step of an object gets the object's zone.
class ProgressionStepActionContext : public BaseMapActionScriptContext {
public:
    engine::Ref<MapZone> Zone;
    engine::Ref<MapObject> Object;
    void Dispose() override;
};

/// For a script about one object.
class PurchaseActionContext : public BaseMapActionScriptContext {
public:
    engine::Ref<MapObject> Object;
    void Dispose() override;
};

/// For the skin shop of one object.
class PurchaseObjectActionContext : public PurchaseActionContext {
public:
    engine::Ref<MapObjectModifier> Modifier;
    void Dispose() override;
};

} // namespace stowly::home
