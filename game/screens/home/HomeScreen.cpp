/*
 * Runs a visit to the house: loading wires the map, shop, progress bar and script controller
 * together, then starts whatever step of the story is due. Steps run as queued scripts; when one
 * completes, its callback advances the saved progress and asks for the next step or zone, so the
 * story drives itself through the queue. The controller's start and stop events hide and restore
 * the buttons around the scripts. _actionLocks keeps a step or zone from being queued twice, and
 * once _isClosing is set the callbacks do nothing more.
 */
#include "game/screens/home/HomeScreen.h"

#include <fmt/format.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CustomerController.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/characters/navigation/NavigationController.h"
#include "game/conversations/ConversationsController.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/home/scripts/MapActionScriptContext.h"
#include "game/home/scripts/MapActionScriptsController.h"
#include "game/level/LevelServices.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapCharactersController.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapObjectSkin.h"
#include "game/maps/home/MapZone.h"
#include "game/maps/home/buttons/MapMissionButton.h"
#include "game/maps/home/buttons/MapObjectButtonAnchor.h"
#include "game/maps/home/buttons/MapProgressBar.h"
#include "game/maps/home/buttons/MapProgressBarVfx.h"
#include "game/records/Currency.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/HomeSettings.h"
#include "game/records/home/HomeUtils.h"
#include "game/screens/home/MapObjectModifier.h"
#include "game/screens/home/MessageView.h"
#include "game/screens/home/NavigationControllerDebug.h"
#include "game/screens/home/ShadedHint.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/tutorials/ClickTutorialExtensions.h"
#include "game/tutorials/TutorialOverlay.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "ui/animation/UiMotionExtensions.h"
#include "ui/controls/CurrencyControl.h"
#include "ui/controls/QuillButton.h"
#include "ui/screens/HudManager.h"
#include "ui/services/ads/IAdsService.h"
#include "ui/services/analytics/AnalyticsHelper.h"

namespace stowly::home {

namespace {

constexpr float HintSeconds = 2.0f;
constexpr float TapToPlayDelayAfterRefusal = 1.0f;
constexpr float TapToPlayDelayAfterScripts = 2.0f;
constexpr float TapPinDelay = 0.8f;
constexpr int PinStars = 10;
constexpr float PinPopDelay = 0.7f;
constexpr float PinPopScale = 1.3f;
constexpr float PinPopSeconds = 0.2f;
constexpr float PinHoldSeconds = 0.4f;
// Equals the length of the pin's pop in BuyPin (0.7 + 0.2 + 0.4 + 0.2), so the shop comes as the
// pin vanishes. Change these together.
constexpr float ShopDelayAfterPin = 1.5f;
constexpr float CounterSeconds = 1.5f;
// Added to the z of both ends of the star flight, so that the start and the target are shifted
// alike.
constexpr float StarsDepthShift = -10.0f;
constexpr float CloseHideSeconds = 0.1f;
constexpr float CloseShowSeconds = 0.2f;
constexpr int HomeSourceType = 3;
const engine::Vector3 CloseButtonShift(0.0f, -150.0f, 0.0f);
const engine::Vector3 TapToPlayOffset(10.0f, -50.0f, 0.0f);
const engine::Vector3 TapPinOffset(0.0f, -50.0f, 0.0f);

// Without a save the count is 0, so a pin with a price above zero reads as too expensive.
int Stars() {
    const GameSaveData* save = GameSaveData::Instance();
    return save != nullptr ? save->GetCurrency(static_cast<int>(Currency::Stars)) : 0;
}

} // namespace

// The strings are the names the fields are stored under, so they must stay in step with the stored
// screens. Run-time state such as _actionLocks, _isClosing and the cached shadow distance is not
// listed.
void HomeScreen::Describe(engine::TypeBuilder<HomeScreen>& type) {
    type.Base<Base>();
    type.Field("_surface", &HomeScreen::_surface);
    type.Field("_map", &HomeScreen::_map);
    type.Field("_closeButton", &HomeScreen::_closeButton);
    type.Field("_editButton", &HomeScreen::_editButton);
    type.Field("_missionButton", &HomeScreen::_missionButton);
    type.Field("_mapObjectModifier", &HomeScreen::_mapObjectModifier);
    type.Field("_progressBar", &HomeScreen::_progressBar);
    type.Field("_messageView", &HomeScreen::_messageView);
    type.Field("_shadedHint", &HomeScreen::_shadedHint);
    type.Field("_actionsController", &HomeScreen::_actionsController);
    type.Field("_conversationsController", &HomeScreen::_conversationsController);
    type.Field("_navigationController", &HomeScreen::_navigationController);
    type.Field("_navigationControllerDebug", &HomeScreen::_navigationControllerDebug);
    type.Field("_starsVfx", &HomeScreen::_starsVfx);
}

// Without a map, save or settings the base class is still told of the loading, but none of the
// wiring below takes place. Otherwise the order matters: layout, then progress data, then the map,
// then the subscriptions, and the story last.
void HomeScreen::OnLoaded(std::any parameters) {
    HomeMap* map = _map.Get();
    GameSaveData* save = GameSaveData::Instance();
    const auto settings = GameSettings::Instance();
    if (map == nullptr || save == nullptr || settings == nullptr) {
        engine::Log::Error("The home screen has no map or records");
        Base::OnLoaded(std::move(parameters));
        return;
    }
    engine::Camera* camera = map->Camera();
    if (camera != nullptr) {
        camera->SetEnabled(true);
    }
    if (engine::Canvas* canvas = GetCanvas()) {
        canvas->SetPlaneDistance(CanvasPlaneDistance);
        // The buttons' show animations start from where the layout puts them, so the screen is laid out first.
        canvas->PlaceOnScreen();
        ForceRebuildLayoutImmediate();
    }
    // The shadow distance is a global setting, so the old value is read before the map's camera
    // range replaces it. Close writes it back.
    _cachedShadowDistance = engine::QualitySettings::ShadowDistance();
    if (camera != nullptr) {
        engine::QualitySettings::SetShadowDistance(camera->FarClipPlane());
    }
    if (quillora::ads::IAdsService* ads = LevelServices::Ads()) {
        ads->ShowBanner();
    }
    save->CollectedStuffChanged = false;

    HomeData& data = *save->GetHomeData(map->Id(), true);
    const HomeSettings& homeSettings = settings->GetHomeSettings(map->Id());
    // Points and step index are worked out once per house and then kept in the save; the flag
    // stops later visits from overwriting progress made since. This has to come before the map is
    // initialized with the data.
    if (!data.IsProgressionCalculated) {
        data.ExperiencePoints = HomeUtils::CalculateExperiencePoints(&data, &homeSettings);
        data.ProgressionStepIndex = HomeUtils::CalculateProgressionStepIndex(&data, &homeSettings);
        data.IsProgressionCalculated = true;
    }
    map->Initialize(GetCanvas(), _surface.Get(), _navigationController.Get(), data, homeSettings);
    MapCharactersController* characters = map->Characters();
    CustomerController* player = characters != nullptr ? characters->Player() : nullptr;
    map->SnapTo(player, false, 0.0f);
    map->Follow(player);

    map->MapZoneButtonClicked.Subscribe(*this, &HomeScreen::OnMapZoneButtonClicked);
    map->MapObjectButtonClicked.Subscribe(*this, &HomeScreen::OnMapObjectButtonClicked);
    if (characters != nullptr) {
        characters->PlayIdleWalking();
    }
    // Subscribed before ProcessActiveZones can queue anything, so that the start of the first
    // script already hides the buttons.
    if (MapActionScriptsController* actions = _actionsController.Get()) {
        actions->StartPlaying.Subscribe(*this, &HomeScreen::OnActionsControllerStartPlaying);
        actions->StopPlaying.Subscribe(*this, &HomeScreen::OnActionsControllerStopPlaying);
    }
    if (ConversationsController* conversations = _conversationsController.Get()) {
        conversations->Initialize(GetCanvas(), camera);
    }
    if (NavigationControllerDebug* debug = _navigationControllerDebug.Get()) {
        debug->Initialize(*map, _navigationController.Get());
    }
    if (MapObjectModifier* shop = _mapObjectModifier.Get()) {
        shop->Purchased.Subscribe(*this, &HomeScreen::OnMapObjectSkinPurchased);
        shop->NotEnoughMoney.Subscribe(*this, &HomeScreen::OnNotEnoughMoney);
    }
    if (MapProgressBar* bar = _progressBar.Get()) {
        bar->Initialize(*map, GetCanvas(), _actionsController.Get(), _messageView.Get());
    }
    if (_closeButton) {
        _closeButton->OnClick.Subscribe(*this, [this] { OnCloseButtonClicked(); });
    }
    if (_editButton) {
        _editButton->OnClick.Subscribe(*this, [this] { OnEditButtonClicked(); });
        // Editing is offered only when there is a purchased skin to change.
        // OnActionsControllerStopPlaying tests this again, as a script may have brought the first
        // one.
        _editButton->GetSceneObject().SetActive(data.HasPurchasedSkins());
    }
    // Makes room for the banner. The lift is added to the present position, so running this twice
    // on the same objects would raise them twice; a missing button or shop is a null entry and is
    // skipped.
    if (settings->EnableBanner()) {
        for (engine::RectTransform* lifted :
             {_closeButton ? _closeButton->GetComponent<engine::RectTransform>() : nullptr,
              _mapObjectModifier ? _mapObjectModifier->RootTransform() : nullptr}) {
            if (lifted != nullptr) {
                lifted->SetAnchoredPosition(lifted->AnchoredPosition() + engine::Vector2(0.0f, BannerLift));
            }
        }
    }
    if (MapMissionButton* mission = _missionButton.Get()) {
        // A mission click takes the same path as a tap on the object's own button, with the same
        // guards and price check.
        mission->Click.Subscribe(*this, [this](MapObject* object) {
            if (object != nullptr) {
                OnMapObjectButtonClicked(*object);
            }
        });
        mission->Hide(false);
    }
    // Comes after the wiring because a script started here relies on the subscriptions and views
    // set up above.
    ProcessActiveZones();
    Base::OnLoaded(std::move(parameters));
}

// Picks the story up where the save left it. With no active zone, as in a new house, it only tries
// to open the first one; otherwise each zone in the map's list gets the chance to queue its
// pending step.
void HomeScreen::ProcessActiveZones() {
    HomeMap* map = _map.Get();
    if (map->GetLastActiveZoneInProgression() == nullptr) {
        TryMoveToNextZone();
        return;
    }
    bool started = false;
    // The loop walks its own copy, so a change to the map's list during processing cannot disturb
    // it.
    const std::vector<engine::Ref<MapZone>> zones = map->MapZones();
    for (const engine::Ref<MapZone>& zone : zones) {
        if (zone) {
            // The call stands left of the "||" on purpose: the other way round, the first zone
            // that started something would keep the later ones from being processed.
            started = ProcessCurrentProgressionStep(zone.Get(), false) || started;
        }
    }
    // Buttons appear here only when nothing was started and nothing is playing. After a script,
    // OnActionsControllerStopPlaying shows them.
    if (!started && (!_actionsController || !_actionsController->IsPlaying())) {
        map->ShowAvailableButtons(true);
    }
}

// Fills what the step, zone and purchase contexts have in common. Each caller adds its own zone,
// object and conversations afterwards, before it initializes the action.
void HomeScreen::PrepareBaseActionContext(BaseMapActionScriptContext& context) {
    context.Map = _map;
    context.ProgressBar = _progressBar;
    context.ActionsRootObject = _actionsController ? engine::Ref<engine::Transform>(_actionsController->GetTransform())
                                                   : engine::Ref<engine::Transform>();
    context.Navigation = _navigationController;
    context.Conversations = _conversationsController;
    engine::Ref<HomeScreen> self(*this);
    // Lets a script open a zone through the same checks and lock as the screen itself. The
    // reference is tested when called, so a script that outlives the screen gets false.
    context.OpenZone = [self](MapZone* zone) { return self && self->OpenZone(zone); };
}

// Advances two separate tracks: the story of the given zone, if it is active, and the progression
// of the whole house. One call can queue a script for each. `force` affects the house track only.
// When the house track has nothing to queue, the next zone is tried.
bool HomeScreen::ProcessCurrentProgressionStep(MapZone* zone, bool force) {
    HomeMap* map = _map.Get();
    if (map == nullptr || map->Data() == nullptr || map->Settings() == nullptr) {
        return false;
    }
    const HomeSettings& settings = *map->Settings();
    bool started = false;
    if (zone != nullptr && zone->IsActive()) {
        const MapZoneSettings* zoneSettings = settings.GetMapZoneSettings(zone->Id());
        if (zoneSettings == nullptr) {
            return false;
        }
        if (!zone->IsStoryProgressionPassed()) {
            const int index = zone->StoryProgressionValue();
            const std::string key = fmt::format("story-{}-{}", zone->Id(), index);
            // The insert succeeds once per key, so a story step is queued once in the life of this
            // screen however often this method runs. Zone "a" at value 2 gives "story-a-2";
            // raising the value to 3 makes a new key and frees the next step.
            if (_actionLocks.insert(key).second) {
                const StoryProgressionStep& step =
                    zoneSettings->StoryProgressionSteps()[static_cast<std::size_t>(index)];
                engine::Ref<HomeScreen> self(*this);
                // The conversations are passed as a pointer into the settings, which must
                // therefore outlive the queued script.
                RunProgressionStepAction(zone, {}, step.ActionId(), &step.Conversations(), [self](MapZone* done) {
                    if (self) {
                        self->TryMoveToNextStoryProgressionStep(done);
                    }
                });
                started = true;
            }
        }
    }
    const int index = map->Data()->ProgressionStepIndex;
    // An index equal to the number of steps means the house progression is finished: with five
    // steps, 4 is the last that runs and 5 falls through to the next zone.
    if (index < static_cast<int>(settings.Progression().size())) {
        const std::string key = fmt::format("progression-{}", index);
        // A first purchase calls with `force`, because the current step may have been queued
        // earlier in the visit and its key would otherwise block the second run.
        if (force || !_actionLocks.contains(key)) {
            _actionLocks.insert(key);
            const ProgressionStep& step = settings.Progression()[static_cast<std::size_t>(index)];
            // An id made only of blanks counts as no object. For a step with an object the action
            // id is left out here, since StartPurchaseSkinAction gives it to that object's
            // purchase script.
            const bool objectless = step.ObjectId().find_first_not_of(" \t\r\n") == std::string::npos;
            engine::Ref<HomeScreen> self(*this);
            // No zone is passed, so the context takes its zone from the object. The callback then
            // receives null, and the follow-up call continues the house track without touching a
            // zone's story.
            RunProgressionStepAction(nullptr, step.ObjectId(), objectless ? step.ActionId() : std::string(),
                                     &step.Conversations(), [self](MapZone* done) {
                                         if (self) {
                                             self->TryMoveToNextProgressionStep(done);
                                         }
                                     });
            return true;
        }
    }
    return started || TryMoveToNextZone();
}

// Creates the script, fills its context, queues it and links its end to the next step. `next` runs
// only if the script completed. With a stopped controller nothing is created.
bool HomeScreen::RunProgressionStepAction(MapZone* zone, const std::string& objectId, const std::string& actionId,
                                          const std::vector<Conversation>* conversations,
                                          std::function<void(MapZone*)> next) {
    MapActionScriptsController* actions = _actionsController.Get();
    if (actions == nullptr || actions->IsStopped()) {
        return true;
    }
    std::shared_ptr<IProgressionStepAction> action = actions->CreateProgressionStepAction(actionId);
    auto context = std::make_shared<ProgressionStepActionContext>();
    PrepareBaseActionContext(*context);
    context->StepConversations = conversations;
    context->Zone = engine::Ref<MapZone>(zone);
    if (!objectId.empty() && _map) {
        // An object that is found overrides the zone passed in: the context gets the zone the
        // object belongs to.
        if (MapObject* object = _map->GetObject(objectId)) {
            context->Object = engine::Ref<MapObject>(*object);
            context->Zone = engine::Ref<MapZone>(object->GetMapZone());
        }
    }
    // A step with neither a zone nor an object found in the house cannot run; it is passed over.
    if (!context->Zone) {
        engine::Log::Warning("The home step '{}' names no zone or object of the house",
                             objectId.empty() ? actionId : objectId);
        // The action was created but never reaches the queue, so it is disposed of here.
        action->Dispose();
        return true;
    }
    action->Initialize(context);
    engine::Ref<HomeScreen> self(*this);
    engine::Ref<MapZone> zoneRef(zone);
    // Remembers whether a zone was given at all. After the script an empty zoneRef could mean
    // either "none given", where `next` should still run, or "destroyed meanwhile", where it must
    // not.
    const bool hadZone = zone != nullptr;
    actions->EnqueueActionScript(action, [self, zoneRef, hadZone, next](IMapActionScript& script) {
        if (!self || self->_isClosing) {
            return;
        }
        // The step is advanced before the next zone is tried, because TryMoveToNextZone asks
        // whether the last zone is completely passed and needs the new progress for that.
        if (script.IsComplete() && next && (!hadZone || zoneRef)) {
            next(zoneRef.Get());
        }
        self->TryMoveToNextZone();
    });
    return true;
}

// Raises the zone's story value and, if that succeeded, queues the step it now points to. A
// refused increase ends the chain.
void HomeScreen::TryMoveToNextStoryProgressionStep(MapZone* zone) {
    if (zone != nullptr && zone->IncreaseStoryProgressionValue()) {
        ProcessCurrentProgressionStep(zone, false);
    }
}

// The map decides whether the step may advance. If it refuses, nothing is queued here and the same
// step stays current.
void HomeScreen::TryMoveToNextProgressionStep(MapZone* zone) {
    if (_map && _map->IncreaseProgressionStep()) {
        ProcessCurrentProgressionStep(zone, false);
    }
}

// Opens the next zone once the last active one is completely passed. With no active zone yet, the
// null is handed on to GetNextZoneInProgression to ask for the first.
bool HomeScreen::TryMoveToNextZone() {
    HomeMap* map = _map.Get();
    if (map == nullptr || map->ProgressionMapZones().empty()) {
        return false;
    }
    MapZone* zone = map->GetLastActiveZoneInProgression();
    if (zone != nullptr && !zone->IsCompletelyPassed()) {
        return false;
    }
    MapZone* next = map->GetNextZoneInProgression(zone);
    return next != nullptr && OpenZone(next);
}

// Queues the script that opens a zone; the zone becomes active only when that script completes.
// True means the script was queued, not that the zone is open yet.
bool HomeScreen::OpenZone(MapZone* zone) {
    HomeMap* map = _map.Get();
    MapActionScriptsController* actions = _actionsController.Get();
    if (zone == nullptr || map == nullptr || actions == nullptr || actions->IsStopped() || zone->IsActive()) {
        return false;
    }
    // While the opening script waits or plays, the zone is still inactive and would pass the test
    // above. The lock is what stops a second request in that time.
    if (!_actionLocks.insert("open-" + zone->Id()).second) {
        return false;
    }
    const MapZoneSettings* zoneSettings = map->Settings()->GetMapZoneSettings(zone->Id());
    if (zoneSettings == nullptr) {
        return false;
    }
    std::shared_ptr<IOpenZoneAction> action = actions->CreateOpenZoneAction(zoneSettings->OpenZoneActionId());
    auto context = std::make_shared<OpenZoneActionContext>();
    PrepareBaseActionContext(*context);
    context->Zone = engine::Ref<MapZone>(*zone);
    context->StepConversations = &zoneSettings->Conversations();
    action->Initialize(context);
    engine::Ref<HomeScreen> self(*this);
    engine::Ref<MapZone> zoneRef(*zone);
    actions->EnqueueActionScript(action, [self, zoneRef](IMapActionScript& script) {
        if (!self || self->_isClosing || !zoneRef || !script.IsComplete()) {
            return;
        }
        // The script may have activated the zone itself, so this is done only if it is still
        // needed. It must precede the next call, which skips the story of an inactive zone.
        if (!zoneRef->IsActive()) {
            zoneRef->SetActive();
        }
        self->ProcessCurrentProgressionStep(zoneRef.Get(), false);
    });
    return true;
}

std::shared_ptr<IPurchaseObjectAction> HomeScreen::StartPurchaseSkinAction(MapObject& mapObject) {
    // Cleared before the early return as well, so that a refused start does not leave the object
    // buttons blocked. From here on, the controller's IsPlaying keeps further taps out.
    _purchasePending = false;
    MapActionScriptsController* actions = _actionsController.Get();
    HomeMap* map = _map.Get();
    if (actions == nullptr || map == nullptr || actions->IsStopped()) {
        return nullptr;
    }
    // An object outside the progression has no step; its purchase runs with an empty action id and
    // no conversations.
    const ProgressionStep* step = map->Settings()->GetObjectProgressionStep(mapObject.Id());
    std::shared_ptr<IPurchaseObjectAction> action =
        actions->CreatePurchaseObjectAction(step != nullptr ? step->ActionId() : std::string());
    auto context = std::make_shared<PurchaseObjectActionContext>();
    PrepareBaseActionContext(*context);
    context->Object = engine::Ref<MapObject>(mapObject);
    context->Modifier = _mapObjectModifier;
    context->StepConversations = step != nullptr ? &step->Conversations() : nullptr;
    action->Initialize(context);
    engine::Ref<HomeScreen> self(*this);
    engine::Ref<MapObject> objectRef(mapObject);
    actions->RunActionScriptASAP(action, [self, objectRef](IMapActionScript& script) {
        auto* purchase = dynamic_cast<IPurchaseObjectAction*>(&script);
        // Only the object's first purchase moves the story on. Opening the shop again to change a
        // skin, or leaving it without buying, ends here.
        if (!self || self->_isClosing || !objectRef || purchase == nullptr || !purchase->MadeFirstPurchase()) {
            return;
        }
        self->ProcessCurrentProgressionStep(objectRef->GetMapZone(), true);
    });
    return action;
}

// An unlocked object goes straight to the shop. A locked one must be paid for first: at a price of
// 3, two stars bring the hint and the hand on the close button, while exactly three are enough for
// BuyPin.
void HomeScreen::OnMapObjectButtonClicked(MapObject& mapObject) {
    // One purchase at a time: a second tap while the first one's shop is still on its way is ignored.
    if (_purchasePending || _isClosing || (_actionsController && _actionsController->IsPlaying())) {
        return;
    }
    DismissTapPinTutorial();
    DismissTapToPlayTutorial();
    if (mapObject.IsUnlocked()) {
        // On this path StartPurchaseSkinAction clears the flag again at once; the flag mainly
        // covers the delay in BuyPin.
        _purchasePending = true;
        StartPurchaseSkinAction(mapObject);
        return;
    }
    if (Stars() < mapObject.UnlockPrice()) {
        if (MessageView* view = _messageView.Get()) {
            view->ShowHint(NotEnoughStarsKey, HintSeconds, 0.0f, {});
        }
        ShowTapToPlayTutorial(TapToPlayDelayAfterRefusal);
        return;
    }
    BuyPin(mapObject);
}

// Relies on the caller having checked the price. The stars are taken and the object unlocked
// before any animation, so if the screen closes midway the pin stays bought and a later tap leads
// to the shop.
void HomeScreen::BuyPin(MapObject& mapObject) {
    HomeMap* map = _map.Get();
    GameSaveData* save = GameSaveData::Instance();
    if (map == nullptr || save == nullptr) {
        return;
    }
    _purchasePending = true;
    map->CancelFollowing();
    // The returned total goes to the counter, which runs to it over 1.5 s while the save already
    // holds the new value.
    const int total =
        save->ChangeCurrency(static_cast<int>(Currency::Stars), -mapObject.UnlockPrice(), CurrencyPlacement);
    if (GameHudManager* hud = GameHudManager::Instance()) {
        hud->SetCurrency(Currency::Stars, total, CounterSeconds);
    }
    if (const auto feedbacks = FeedbacksLibrary::Instance()) {
        feedbacks->SuccessPurchase().Play();
    }
    mapObject.SetUnlocked();
    engine::RectTransform* pin =
        mapObject.ButtonAnchor() != nullptr ? mapObject.ButtonAnchor()->ButtonTransform() : nullptr;
    if (MapProgressBarVfx* vfx = _starsVfx.Get(); vfx != nullptr && pin != nullptr) {
        try {
            const engine::Image* icon =
                quillora::ui::HudManager::Instance().GetCurrencyControl(static_cast<int>(Currency::Stars)).GetImage();
            if (icon != nullptr) {
                const engine::Vector3 from =
                    icon->GetTransform().Position() + engine::Vector3(0.0f, 0.0f, StarsDepthShift);
                // The start point is converted to this screen's local space, while the target is
                // passed in world coordinates.
                const engine::Vector3 spawn = GetTransform().InverseTransformPoint(from);
                vfx->Play(PinStars, spawn,
                          pin->GetTransform().Position() + engine::Vector3(0.0f, 0.0f, StarsDepthShift), GetTransform(),
                          {});
            }
        } catch (const engine::ArgumentOutOfRangeError&) {
            // Without a star counter the stars have nowhere to come from.
        }
    }
    if (pin != nullptr) {
        engine::Transform& pinTransform = pin->GetTransform();
        // Times from the tap: the pin waits until 0.7 s, grows to 1.3 by 0.9 s, holds until 1.3 s
        // and shrinks to nothing by 1.5 s.
        engine::Sequence pop = engine::Tweens::CreateSequence(*this);
        pop.AppendInterval(PinPopDelay)
            .Append(
                engine::TransformTweens::Scale(pinTransform, PinPopScale, PinPopSeconds).SetEase(engine::Ease::OutQuad))
            .AppendInterval(PinHoldSeconds)
            .Append(engine::TransformTweens::Scale(pinTransform, 0.0f, PinPopSeconds).SetEase(engine::Ease::InQuad));
        // The screen serves as the id of this sequence and of the delay below, so HandleDestroyed
        // can kill both with one call.
        pop.SetId(engine::TweenId(this));
    }
    // The map stays locked through the animation and the purchase script;
    // OnActionsControllerStopPlaying unlocks it.
    map->SetInteractable(false);
    engine::Ref<HomeScreen> self(*this);
    engine::Ref<MapObject> objectRef(mapObject);
    engine::Tweens::Delay(*this, ShopDelayAfterPin, [self, objectRef] {
        if (self && objectRef && !self->_isClosing) {
            self->StartPurchaseSkinAction(*objectRef);
        }
    }).SetId(engine::TweenId(this));
}

void HomeScreen::OnMapObjectSkinPurchased(MapObject& mapObject, MapObjectSkin& skin) {
    // The choice is recorded before the purchase saves, so that the save holds both.
    mapObject.SelectSkin(&skin, true);
    skin.SetSkinPurchased();
    if (const auto feedbacks = FeedbacksLibrary::Instance()) {
        feedbacks->SuccessPurchase().Play();
    }
    // The count is read after the skin was marked as purchased. It is 0 when there is no map or
    // data.
    const HomeData* data = _map ? _map->Data() : nullptr;
    quillora::analytics::AnalyticsHelper::TrackCollectedItem(
        "home", skin.Id(), data != nullptr ? data->GetPurchasedObjectsTotalCount() : 0, HomeSourceType);
}

void HomeScreen::OnNotEnoughMoney(MapObject& mapObject) {
    (void)mapObject;
    if (MessageView* view = _messageView.Get()) {
        view->ShowHint(NotEnoughMoneyKey, HintSeconds, 0.0f, {});
    }
}

// Tapping a zone's button does not open the zone; it points to the progress bar with the hint on
// how rooms are unlocked.
void HomeScreen::OnMapZoneButtonClicked(MapZone& zone) {
    (void)zone;
    ShadedHint* hint = _shadedHint.Get();
    engine::RectTransform* bar = _progressBar ? _progressBar->RectTransform() : nullptr;
    if (hint != nullptr && bar != nullptr) {
        hint->Show(*bar, true, UnlockRoomsKey, {});
    }
}

// HideAllUI is shared with closing and leaves the edit button alone, so that one is hidden here.
// Idle walking pauses until the stop event.
void HomeScreen::OnActionsControllerStartPlaying() {
    if (_editButton) {
        _editButton->GetSceneObject().SetActive(false);
    }
    if (_map && _map->Characters() != nullptr) {
        _map->Characters()->StopIdleWalking();
    }
    HideAllUI();
}

// Gives control back to the player once the scripts have stopped: unlocks the map, resets the
// zoom, shows the buttons and picks a hint.
void HomeScreen::OnActionsControllerStopPlaying() {
    HomeMap* map = _map.Get();
    // Close stops the controller, and a stop event raised by that must not bring the buttons back.
    if (map == nullptr || _isClosing) {
        return;
    }
    map->SetInteractable(true);
    map->ZoomTo(1.0f, true);
    map->ShowAvailableButtons(true);
    MapCharactersController* characters = map->Characters();
    if (characters != nullptr) {
        characters->PlayIdleWalking();
    }
    if (_firstActionsFlag && characters != nullptr) {
        map->Follow(characters->Player());
    }
    MapObject* next = map->GetNextAvailableObject(false);
    if (next != nullptr) {
        bool pinHintShown = false;
        // The two hints exclude each other: too few stars points the hand at the close button,
        // enough stars at the pin itself.
        if (Stars() < next->UnlockPrice()) {
            ShowTapToPlayTutorial(TapToPlayDelayAfterScripts);
        } else {
            pinHintShown = ShowTapPinTutorial(next->ButtonAnchor());
        }
        // The first stop of a visit leaves the view on the player; later ones bring the next pin into view.
        const bool firstStop = _firstActionsFlag;
        if (firstStop) {
            _firstActionsFlag = false;
            map->AllowSnapToNextAvailableObject = true;
        }
        // A pin hint overrides the rule for the first stop, since the hand needs its pin in view.
        if (!firstStop || pinHintShown) {
            map->SnapTo(next->ButtonAnchor(), true, 0.0f);
        }
    } else if (_firstActionsFlag) {
        _firstActionsFlag = false;
        map->AllowSnapToNextAvailableObject = true;
    }
    if (_editButton && map->Data() != nullptr) {
        _editButton->GetSceneObject().SetActive(map->Data()->HasPurchasedSkins());
    }
    ShowCloseButton();
}

// The button reacts to taps only when its animation has ended. The reference is tested then, as
// the button may be gone by that time.
void HomeScreen::ShowCloseButton() {
    quillora::ui::QuillButton* close = _closeButton.Get();
    if (close == nullptr) {
        return;
    }
    engine::Ref<quillora::ui::QuillButton> ref(*close);
    quillora::UiMotionExtensions::AnimateShow(*close, CloseButtonShift, CloseShowSeconds, engine::Ease::OutBack)
        .move.OnComplete([ref] {
            if (ref) {
                ref->SetInteractable(true);
            }
        });
}

// Used both when scripts start and when the scene closes. Input is switched off before each hide
// animation begins, so a button on its way out cannot be pressed.
void HomeScreen::HideAllUI() {
    HomeMap* map = _map.Get();
    if (map != nullptr) {
        map->SetInteractable(false);
        map->HideAllButtons(true);
        // Until the first stop of a visit the map may not snap to the next object;
        // OnActionsControllerStopPlaying lifts this.
        if (_firstActionsFlag) {
            map->AllowSnapToNextAvailableObject = false;
        }
    }
    if (quillora::ui::QuillButton* close = _closeButton.Get()) {
        close->SetInteractable(false);
        quillora::UiMotionExtensions::AnimateHide(*close, CloseButtonShift, CloseHideSeconds);
    }
    if (MapMissionButton* mission = _missionButton.Get()) {
        mission->Hide(true);
    }
}

void HomeScreen::OnEditButtonClicked() {
    if (HomeMap* map = _map.Get()) {
        map->SetObjectButtonsMode(map->ObjectButtonsMode() == MapObjectButtonsMode::Normal
                                      ? MapObjectButtonsMode::Modifying
                                      : MapObjectButtonsMode::Normal);
    }
}

void HomeScreen::OnCloseButtonClicked() {
    CloseScene();
}

// The hint is dismissed before closing because Close hides the overlay without marking the hint as
// done in the save.
void HomeScreen::CloseScene() {
    DismissTapToPlayTutorial();
    HideAllUI();
    Close({});
}

// While the screen is not interactable or a script plays, the press is answered with Suppress and
// nothing closes, so a script cannot be cut short this way.
void HomeScreen::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    if (!Interactable() || (_actionsController && _actionsController->IsPlaying())) {
        args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
        return;
    }
    args.SetResult(quillora::BackButtonPressedEventResult::Hold);
    Close({});
}

// The first call wins and later ones return at once. The flag is set before the controller is
// stopped, so script callbacks raised by the stop already see it and queue nothing.
void HomeScreen::Close(std::any result) {
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    // The story stops before the house is torn down: nothing runs or is queued from here on.
    if (MapActionScriptsController* actions = _actionsController.Get()) {
        actions->Stop();
    }
    TutorialOverlay::HideAll();
    engine::Ref<HomeScreen> self(*this);
    // The callback runs after this method has returned, so the result moves into shared storage
    // that the callback keeps alive.
    auto kept = std::make_shared<std::any>(std::move(result));
    quillora::ui::HudManager::Instance().ShowTransitShadow([self, kept] {
        if (!self) {
            return;
        }
        // Shadows and camera change back only in the callback of the transit shadow, not at the
        // moment of the call. The base class closes last.
        engine::QualitySettings::SetShadowDistance(self->_cachedShadowDistance);
        if (self->_map && self->_map->Camera() != nullptr) {
            self->_map->Camera()->SetEnabled(false);
        }
        self->ClosingStarted();
        self->Base::Close(*kept);
    });
}

// Also covers a screen destroyed without Close: it stops the scripts and drops the subscriptions
// on the map, controller and shop, so they no longer call into this object.
void HomeScreen::HandleDestroyed() {
    if (_map) {
        _map->MapZoneButtonClicked.UnsubscribeAll(*this);
        _map->MapObjectButtonClicked.UnsubscribeAll(*this);
    }
    if (_actionsController) {
        _actionsController->Stop();
        _actionsController->StartPlaying.UnsubscribeAll(*this);
        _actionsController->StopPlaying.UnsubscribeAll(*this);
    }
    if (_mapObjectModifier) {
        _mapObjectModifier->NotEnoughMoney.UnsubscribeAll(*this);
        _mapObjectModifier->Purchased.UnsubscribeAll(*this);
    }
    if (_closeButton) {
        // Tweens under the close button's own id are not reached by the kill for the screen below.
        engine::Tweens::Kill(engine::TweenId(_closeButton.Get()));
    }
    engine::Tweens::Kill(engine::TweenId(this));
    Base::HandleDestroyed();
}

// HomeTapToStart is true as long as the hint is still due. The shown flag is set when the hint is
// scheduled, so a dismissal during the delay counts too.
void HomeScreen::ShowTapToPlayTutorial(float delay) {
    GameSaveData* save = GameSaveData::Instance();
    ClickTutorial* hand = TutorialOverlay::Click();
    if (save == nullptr || !save->Tutorials().HomeTapToStart || hand == nullptr || !_closeButton) {
        return;
    }
    _playButtonTutorialShown = true;
    ClickTutorialExtensions::ShowBindedToUiObject(*hand, &_closeButton->GetTransform(), TapToPlayOffset, delay);
}

void HomeScreen::DismissTapToPlayTutorial() {
    GameSaveData* save = GameSaveData::Instance();
    // The hint is used up only if it was shown during this visit; tapping a pin before that leaves
    // it due.
    if (!_playButtonTutorialShown || save == nullptr || !save->Tutorials().HomeTapToStart) {
        return;
    }
    save->Tutorials().HomeTapToStart = false;
    TutorialOverlay::HideAll();
}

// Returns true only if the hand was really scheduled; OnActionsControllerStopPlaying uses that to
// decide whether to move the view to the pin.
bool HomeScreen::ShowTapPinTutorial(MapObjectButtonAnchor* target) {
    GameSaveData* save = GameSaveData::Instance();
    ClickTutorial* hand = TutorialOverlay::Click();
    engine::RectTransform* pin = target != nullptr ? target->ButtonTransform() : nullptr;
    if (save == nullptr || !save->Tutorials().HomeTapToPin || hand == nullptr || pin == nullptr) {
        return false;
    }
    ClickTutorialExtensions::ShowBindedToUiObject(*hand, &pin->GetTransform(), TapPinOffset, TapPinDelay);
    return true;
}

// Unlike the close button's hint, this one is used up by the first accepted tap on an object,
// whether or not the hand appeared: the player has found the pin.
void HomeScreen::DismissTapPinTutorial() {
    GameSaveData* save = GameSaveData::Instance();
    if (save == nullptr || !save->Tutorials().HomeTapToPin) {
        return;
    }
    save->Tutorials().HomeTapToPin = false;
    TutorialOverlay::HideAll();
}

} // namespace stowly::home
