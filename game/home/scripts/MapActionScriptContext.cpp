/*
 * Empties the contexts handed to action scripts: a context's Dispose clears the members its own
 * class adds, then calls its base's Dispose, so the chain ends in BaseMapActionScriptContext.
 */
#include "game/home/scripts/MapActionScriptContext.h"

#include "engine/scene/Transform.h"
#include "game/characters/navigation/NavigationController.h"
#include "game/conversations/ConversationsController.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapZone.h"
#include "game/maps/home/buttons/MapProgressBar.h"
#include "game/screens/home/MapObjectModifier.h"

namespace stowly::home {

void BaseMapActionScriptContext::Dispose() {
    Map = {};
    ProgressBar = {};
    ActionsRootObject = {};
    Navigation = {};
    Conversations = {};
    StepConversations = nullptr;
    // Dropping the function also frees whatever it captured.
    OpenZone = {};
}

void OpenZoneActionContext::Dispose() {
    Zone = {};
    BaseMapActionScriptContext::Dispose();
}

void ProgressionStepActionContext::Dispose() {
    Zone = {};
    Object = {};
    BaseMapActionScriptContext::Dispose();
}

void PurchaseActionContext::Dispose() {
    Object = {};
    BaseMapActionScriptContext::Dispose();
}

void PurchaseObjectActionContext::Dispose() {
    Modifier = {};
    // Goes through PurchaseActionContext, since calling the root class directly would leave Object
    // set.
    PurchaseActionContext::Dispose();
}

} // namespace stowly::home
