/*
 * Gives the action scripts their shared services and the coroutines for walking, talking,
 * experience and moving things. The context handed to InitializeBase is the source of the map,
 * bar, navigation and conversations, so their accessors answer null before it and after Dispose,
 * and the routines that need them end early. A derived script calls InitializeBase from its own
 * Initialize once its data key is ready. Scene objects used again after a co_await are held as
 * engine::Ref and tested again, since they may have gone during the wait.
 */
#include "game/home/scripts/BaseMapActionScript.h"

#include <span>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/async/Routines.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/CustomerController.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/characters/navigation/NavMeshCharacterAgent.h"
#include "game/characters/navigation/NavigationController.h"
#include "game/conversations/ConversationBindings.h"
#include "game/conversations/ConversationsController.h"
#include "game/home/scripts/MapActionScriptContext.h"
#include "game/maps/home/CharacterRotationHelper.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapCharactersController.h"
#include "game/maps/home/MapPoint.h"
#include "game/maps/home/buttons/MapProgressBar.h"
#include "game/records/conversations/Conversation.h"
#include "game/records/conversations/ConversationsCollectionExtensions.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/HomeSettings.h"

namespace stowly::home {

namespace {

// A negative speed walks at the character's own speed.
constexpr float OwnSpeed = -1.0f;
constexpr float NormalZoom = 1.0f;

} // namespace

BaseMapActionScript::BaseMapActionScript() = default;
BaseMapActionScript::~BaseMapActionScript() = default;

// The context is stored first because Map() and Player() read from it. DataKey() is asked for here
// and not later, so a key that a derived class sets after this call opens no record.
void BaseMapActionScript::InitializeBase(std::shared_ptr<BaseMapActionScriptContext> context) {
    _context = std::move(context);
    HomeMap* map = Map();
    const std::string key = DataKey();
    if (!key.empty() && map != nullptr && map->Data() != nullptr) {
        _data.emplace(map->Data()->GetActionScriptDataRef(key));
    }
    if (CustomerController* player = Player()) {
        Bindings().BindMessageSource(MessageSource::Player, player->GetTransform());
    }
}

// Following is cancelled first, while the map can still be reached through the context. Every part
// is checked before it is released, so a second call finds nothing to do.
void BaseMapActionScript::Dispose() {
    if (HomeMap* map = Map()) {
        map->CancelFollowing();
    }
    _data.reset();
    if (_context != nullptr) {
        _context->Dispose();
        _context.reset();
    }
    if (_conversationBindings != nullptr) {
        _conversationBindings->Dispose();
        _conversationBindings.reset();
    }
}

HomeMap* BaseMapActionScript::Map() const {
    return _context != nullptr ? _context->Map.Get() : nullptr;
}

MapProgressBar* BaseMapActionScript::ProgressBar() const {
    return _context != nullptr ? _context->ProgressBar.Get() : nullptr;
}

NavigationController* BaseMapActionScript::Navigation() const {
    return _context != nullptr ? _context->Navigation.Get() : nullptr;
}

ConversationsController* BaseMapActionScript::Conversations() const {
    return _context != nullptr ? _context->Conversations.Get() : nullptr;
}

ConversationBindings& BaseMapActionScript::Bindings() {
    if (_conversationBindings == nullptr) {
        _conversationBindings = std::make_unique<ConversationBindings>();
    }
    return *_conversationBindings;
}

engine::Transform* BaseMapActionScript::ActionsRootObject() const {
    return _context != nullptr ? _context->ActionsRootObject.Get() : nullptr;
}

CustomerController* BaseMapActionScript::Player() const {
    const HomeMap* map = Map();
    const MapCharactersController* characters = map != nullptr ? map->Characters() : nullptr;
    return characters != nullptr ? characters->Player() : nullptr;
}

// Lets a caller skip the preparations for a conversation that the step lacks. ShowConversation
// makes the same check itself and can be called without this one.
bool BaseMapActionScript::HasConversation(const std::string& conversationId) const {
    if (_context == nullptr || _context->StepConversations == nullptr) {
        return false;
    }
    return ConversationsCollectionExtensions::GetConversation(*_context->StepConversations, conversationId) != nullptr;
}

engine::Routine BaseMapActionScript::ShowConversation(std::string conversationId, bool changeZoom) {
    if (_context == nullptr || _context->StepConversations == nullptr) {
        co_return;
    }
    const Conversation* conversation =
        ConversationsCollectionExtensions::GetConversation(*_context->StepConversations, conversationId);
    ConversationsController* controller = Conversations();
    if (conversation == nullptr || controller == nullptr) {
        co_return;
    }
    // Held in the routine itself, so the zoom can be put back after the conversation even if the
    // script's context has been released by then.
    engine::Ref<HomeMap> map = _context->Map;
    if (changeZoom && map) {
        map->ZoomTo(HomeMap::ItemZoom, true);
    }
    co_await controller->ShowConversation(*conversation, &Bindings());
    if (changeZoom && map) {
        // Goes back to zoom 1, not to whatever zoom was in use before the conversation.
        map->ZoomTo(NormalZoom, true);
    }
}

engine::Routine BaseMapActionScript::MoveCharacterAndRotate(engine::Ref<CustomerController> character,
                                                            engine::Ref<MapPoint> point) {
    NavigationController* navigation = Navigation();
    if (!character || !point || navigation == nullptr) {
        co_return;
    }
    co_await navigation->MoveCharacterToRoutine(*character, point->Position(), OwnSpeed);
    // The walk can take many frames, so both are tested again before the turn.
    if (character && point) {
        co_await CharacterRotationHelper::RotateCharacterRoutine(*character, *point);
    }
}

engine::Routine BaseMapActionScript::MoveCharacter(engine::Ref<CustomerController> character,
                                                   engine::Vector3 position) {
    NavigationController* navigation = Navigation();
    if (!character || navigation == nullptr) {
        co_return;
    }
    co_await navigation->MoveCharacterToRoutine(*character, position, OwnSpeed);
}

void BaseMapActionScript::StopCharacterMovement(CustomerController& character) {
    if (NavigationController* navigation = Navigation()) {
        navigation->StopCharacterMovement(character);
    }
}

void BaseMapActionScript::SetCharacterPosition(CustomerController& character, const engine::Vector3& position) {
    NavigationController* navigation = Navigation();
    NavMeshCharacterAgent* agent = navigation != nullptr ? navigation->GetAgent(character, false) : nullptr;
    if (agent != nullptr) {
        agent->Warp(position);
    } else {
        character.GetTransform().SetPosition(position);
    }
}

void BaseMapActionScript::SetCharacterPositionAndRotation(CustomerController& character, const MapPoint& point) {
    SetCharacterPosition(character, point.Position());
    CharacterRotationHelper::SetCharacterRotation(character, point.Direction());
}

// The map's points change at once; the bar is then given the new total, not the amount added. The
// wait follows even when there is no bar, so the timing stays the same for the caller.
engine::Routine BaseMapActionScript::IncreaseExperiencePoints(int value,
                                                              std::optional<engine::Vector3> fxStartPosition) {
    HomeMap* map = Map();
    if (map == nullptr) {
        co_return;
    }
    map->IncreaseExperiencePoints(value);
    if (MapProgressBar* bar = ProgressBar()) {
        bar->SetValue(map->ExperiencePoints(), true, fxStartPosition);
    }
    co_await engine::Routines::Seconds(ExperienceWait);
}

engine::Routine BaseMapActionScript::FillToTheNextLevel() {
    HomeMap* map = Map();
    const HomeSettings* settings = map != nullptr ? map->Settings() : nullptr;
    if (settings == nullptr) {
        co_return;
    }
    const int points = map->ExperiencePoints();
    const auto [first, last] = settings->GetExperiencePointsRange(settings->GetLevel(points));
    if (points > first) {
        // One past the level's last point is the next level's first. With a range of 10 to 19 and
        // 14 points, 19 - 14 + 1 = 6 is added and gives 20. With 10 points nothing is added.
        co_await IncreaseExperiencePoints(last - points + 1, std::nullopt);
    }
}

engine::Routine BaseMapActionScript::MoveObject(engine::Ref<engine::Transform> transform, engine::Vector3 point,
                                                float speed) {
    while (transform) {
        const engine::Vector3 from = transform->Position();
        const engine::Vector3 offset = point - from;
        const float distance = offset.Magnitude();
        const float step = speed * engine::Time::DeltaTime();
        // Stopping when the rest fits in one step prevents overshooting, and the division below
        // never sees a distance of 0. A speed of 0 or less would never arrive, so the transform is
        // put on the point at once.
        if (distance <= step || distance <= 0.0f || speed <= 0.0f) {
            break;
        }
        transform->SetPosition(from + offset * (step / distance));
        co_await engine::Routines::NextFrame();
    }
    // The transform may have been destroyed during the wait, which also ends the loop.
    if (transform) {
        transform->SetPosition(point);
    }
}

// A tween that has already ended is not awaited, so the routine then finishes without a wait.
engine::Routine BaseMapActionScript::WaitForTween(engine::Tween tween) {
    if (tween.IsActive()) {
        co_await engine::Routines::Finish(tween);
    }
}

void BaseMapActionScript::DestroyObject(engine::SceneObject* obj) {
    if (obj != nullptr) {
        engine::SceneObject::Destroy(*obj);
    }
}

engine::SceneObject* BaseMapActionScript::InstantiateResource(std::string_view resourcePath) {
    const std::shared_ptr<const engine::Template> original = engine::Resources::LoadTemplate(resourcePath);
    if (original == nullptr) {
        return nullptr;
    }
    engine::Transform* root = ActionsRootObject();
    // Without an actions root the copy is made with no parent. The caller must destroy a copy it
    // does not keep, as CreateObjectFromResource does when the component is missing.
    return &original->Instantiate(root != nullptr ? &root->GetSceneObject() : nullptr);
}

// Clears the record's contents but keeps the reference to it, unlike Dispose, so Data() still
// answers it afterwards.
void BaseMapActionScript::RemoveData() {
    if (_data) {
        _data->Clear();
    }
}

// The work is done by the context's callback, whose answer is passed on; without a context or a
// callback the answer is false.
bool BaseMapActionScript::OpenZone(MapZone* zone) const {
    return _context != nullptr && _context->OpenZone && _context->OpenZone(zone);
}

} // namespace stowly::home
