#include <algorithm>
#include <vector>

#include "engine/canvas/EventSystem.h"
#include "engine/input/InputDevices.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/conversations/ConversationMessageView.h"
#include "game/conversations/ConversationsController.h"
#include "game/maps/city/CityMap.h"
#include "game/maps/city/MapObject.h"
#include "game/maps/city/MapObjectButton.h"
#include "game/maps/city/MapObjectButtonAnchor.h"
#include "game/maps/city/Order.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/records/TutorialsData.h"
#include "game/screens/city/CityScreen.h"
#include "game/screens/city/IntroControl.h"
#include "game/screens/city/StartLevelControl.h"
#include "game/screens/city/StartLevelWindow.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/screens/home/HomeScreen.h"
#include "tools/drive/Reach.h"
#include "tools/drive/TouchPlayer.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/RewardedVideoButtonModule.h"

namespace nookwise::drive {
namespace {

/// Frames for the city to answer a tap: a pin's popup to open, a message to change.
constexpr int CityAnswerFrames = 40;
/// Taps on one message of the introduction before the player waits for something else.
constexpr int TapsPerMessage = 20;
constexpr int TriesPerPin = 4;
constexpr int TriesPerCard = 6;
/// Drags of the map towards an order whose pin is off the screen, their length in pixels, their steps and the frames
/// the finger rests before it lifts.
constexpr int MapDrags = 20;
constexpr float MapDragPixels = 300.0f;
constexpr int MapDragSteps = 20;
constexpr int MapDragHoldFrames = 10;
constexpr int DragsPerOrder = 4;
/// Frames that the city must stay ready before it counts as taking orders: a pin's growth and the map's glide.
constexpr long CitySettleFrames = 60;

/// The city screen that shows and takes touches, if any.
stowly::city::CityScreen* ShownCity() {
    for (engine::Scene* scene : engine::Scenes::All()) {
        std::vector<stowly::city::CityScreen*> screens;
        scene->FindComponents<stowly::city::CityScreen>(screens);
        for (stowly::city::CityScreen* screen : screens) {
            if (screen->IsActiveAndEnabled() && !screen->IsClosing()) {
                return screen;
            }
        }
    }
    return nullptr;
}

/// Whether the city's hint points at the home button: the map then holds still until the player visits the home.
bool HomeHintShown(const stowly::city::CityScreen& city) {
    stowly::GameSaveData* save = stowly::GameSaveData::Instance();
    const engine::SceneObject* button = city.GetSceneObject().Find("Buttons/Home");
    const stowly::city::CityMap* map = city.Map();
    return save != nullptr && save->Tutorials().TapToHome && button != nullptr && button->ActiveInHierarchy() &&
           map != nullptr && !map->Interactable();
}

/// The open home screen, if any.
stowly::home::HomeScreen* OpenHome() {
    for (engine::Scene* scene : engine::Scenes::All()) {
        std::vector<stowly::home::HomeScreen*> screens;
        scene->FindComponents<stowly::home::HomeScreen>(screens);
        for (stowly::home::HomeScreen* home : screens) {
            if (home->IsActiveAndEnabled()) {
                return home;
            }
        }
    }
    return nullptr;
}

bool PopupShown(const stowly::city::CityScreen& city) {
    const stowly::city::IntroControl* intro = city.GetIntroControl();
    const stowly::city::StartLevelControl* popup = city.GetStartLevelControl();
    return (intro != nullptr && intro->IsShown()) || (popup != nullptr && popup->IsShown());
}

/// Where the level stands in the game's list of rooms, the VIP rooms before the main ones; past both lists for one that
/// is on neither. A VIP order shows only once its recharge has passed since the last VIP room, so a player who wants
/// every room takes it while it shows: left for last, the second VIP room would wait behind rooms played again.
std::size_t PlaceInTheLevelList(const stowly::LevelSettings& level) {
    const stowly::GameSettings& settings = *stowly::GameSettings::Instance();
    std::size_t at = 0;
    for (const auto* queue : {&settings.VipLevels(), &settings.MainLevels()}) {
        for (const auto& entry : *queue) {
            if (entry != nullptr && entry->Id() == level.Id()) {
                return at;
            }
            ++at;
        }
    }
    return at;
}

/// The order in which the player takes rooms: one never finished before any finished one, then the game's list.
std::pair<bool, std::size_t> PlayingRank(const stowly::LevelSettings& level) {
    const stowly::GameSaveData* save = stowly::GameSaveData::Instance();
    return {save != nullptr && save->IsCompletedLevel(level.Id()), PlaceInTheLevelList(level)};
}

using Pin = std::pair<stowly::city::MapObject*, stowly::city::MapObjectButton*>;

stowly::city::MapObject* BuildingOf(stowly::city::MapObject* building) {
    return building;
}

stowly::city::MapObject* BuildingOf(const Pin& pin) {
    return pin.first;
}

/// Buildings or their pins in the order of `PlayingRank`, scanned for the minimum so that equals keep the map's order.
template <class T>
std::vector<T> ByPlayingRank(std::vector<T> items) {
    const auto rank = [](const T& item) { return PlayingRank(*BuildingOf(item)->GetOrder()->Level()); };
    std::vector<T> ordered;
    while (!items.empty()) {
        auto earliest = items.begin();
        for (auto item = items.begin(); item != items.end(); ++item) {
            if (rank(*item) < rank(*earliest)) {
                earliest = item;
            }
        }
        ordered.push_back(*earliest);
        items.erase(earliest);
    }
    return ordered;
}

/// The order pins a touch would reach now, with their buildings, in the order of `PlayingRank`, so that a run plays
/// every room once, in the game's order, before it plays one again.
std::vector<Pin> ReachablePins(const stowly::city::CityScreen& city) {
    std::vector<Pin> pins;
    stowly::city::CityMap* map = city.Map();
    engine::EventSystem* events = engine::EventSystem::Current();
    if (map == nullptr || events == nullptr) {
        return pins;
    }
    for (stowly::city::MapObject* building : map->GetMapObjectsWithOrder()) {
        stowly::city::MapObjectButtonAnchor* anchor = building->ButtonAnchor();
        stowly::city::MapObjectButton* pin = anchor != nullptr ? anchor->Button() : nullptr;
        const quillora::ui::QuillButton* button = pin != nullptr ? pin->Button() : nullptr;
        const std::optional<engine::Vector2> point =
            button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable()
                ? ReachablePoint(*events, *button)
                : std::nullopt;
        if (!point || point->x < 0.0f || point->y < 0.0f || point->x > static_cast<float>(engine::Screen::Width()) ||
            point->y > static_cast<float>(engine::Screen::Height())) {
            continue;
        }
        pins.emplace_back(building, pin);
    }
    return ByPlayingRank(std::move(pins));
}

/// The building whose order the player takes first among those whose pin shows and takes taps, on the screen or off
/// it; null when no pin shows.
const stowly::city::MapObject* FirstShownOrder(const stowly::city::CityScreen& city) {
    stowly::city::CityMap* map = city.Map();
    if (map == nullptr) {
        return nullptr;
    }
    for (stowly::city::MapObject* building : ByPlayingRank(map->GetMapObjectsWithOrder())) {
        const stowly::city::MapObjectButtonAnchor* anchor = building->ButtonAnchor();
        const stowly::city::MapObjectButton* pin = anchor != nullptr ? anchor->Button() : nullptr;
        const quillora::ui::QuillButton* button = pin != nullptr ? pin->Button() : nullptr;
        if (button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable()) {
            return building;
        }
    }
    return nullptr;
}

/// Whether some order's pin shows and takes taps, on the screen or off it.
bool PinsShown(const stowly::city::CityScreen& city) {
    stowly::city::CityMap* map = city.Map();
    if (map == nullptr) {
        return false;
    }
    for (stowly::city::MapObject* building : map->GetMapObjectsWithOrder()) {
        const stowly::city::MapObjectButtonAnchor* anchor = building->ButtonAnchor();
        const stowly::city::MapObjectButton* pin = anchor != nullptr ? anchor->Button() : nullptr;
        const quillora::ui::QuillButton* button = pin != nullptr ? pin->Button() : nullptr;
        if (button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable()) {
            return true;
        }
    }
    return false;
}

/// The shown button of a VIP card's paid start: the ticket while the player holds one, else the video.
quillora::ui::QuillButton* PaidStart(const stowly::city::StartLevelWindow& card) {
    const stowly::TicketRewardedVideoButtonModule* paid = card.PaidStartButton();
    if (paid == nullptr) {
        return nullptr;
    }
    quillora::ui::QuillButton* ticket = paid->TicketButton();
    if (ticket != nullptr && ticket->IsActiveAndEnabled() && ticket->IsInteractable()) {
        return ticket;
    }
    const quillora::ui::RewardedVideoButtonModule* video = paid->RewardedButton();
    return video != nullptr ? video->Button() : nullptr;
}

} // namespace

bool TouchPlayer::AdvanceIntroduction() {
    const stowly::city::CityScreen* city = ShownCity();
    const stowly::city::IntroControl* intro = city != nullptr ? city->GetIntroControl() : nullptr;
    if (intro == nullptr || !intro->IsShown()) {
        return false;
    }
    std::vector<stowly::home::ConversationsController*> talks;
    intro->GetSceneObject().GetComponentsInChildren(talks);
    for (stowly::home::ConversationsController* talk : talks) {
        const stowly::home::ConversationMessageView* message = talk->MessageView();
        if (!talk->IsPlaying() || message == nullptr || !message->IsVisible()) {
            continue;
        }
        _lastDoing = "tapping through the city's introduction";
        if (!TryOnce("introduction", TapsPerMessage)) {
            return false;
        }
        // The conversation takes a tap anywhere on its dimmed screen; the middle is clear of every button.
        Tap({static_cast<float>(engine::Screen::Width()) * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.5f});
        Frames(CityAnswerFrames);
        return true;
    }
    _lastDoing = "waiting for the city's introduction";
    return false;
}

bool TouchPlayer::TapAnOrderPin() {
    const stowly::city::CityScreen* city = ShownCity();
    if (city == nullptr || PopupShown(*city)) {
        return false;
    }
    const std::vector<Pin> pins = ReachablePins(*city);
    // The order the player wants most may lie off the screen, as a VIP pin at the map's edge: the map is dragged
    // towards it before a nearer pin is taken.
    const stowly::city::MapObject* wanted = FirstShownOrder(*city);
    const bool wantedInReach = std::ranges::any_of(pins, [&](const Pin& pin) { return pin.first == wanted; });
    if (wanted != nullptr && !wantedInReach && DragTheMapTowardsAnOrder(*city)) {
        return true;
    }
    engine::EventSystem* events = engine::EventSystem::Current();
    for (const auto& [building, pin] : pins) {
        const std::string thing = "the pin of " + building->Id();
        if (!TryOnce(thing, TriesPerPin)) {
            continue;
        }
        const std::optional<engine::Vector2> point = ReachablePoint(*events, *pin->Button());
        if (!point) {
            continue;
        }
        _lastDoing = "tapping " + thing;
        Tap(*point);
        Frames(CityAnswerFrames);
        return true;
    }
    return DragTheMapTowardsAnOrder(*city);
}

bool TouchPlayer::DragTheMapTowardsAnOrder(const stowly::city::CityScreen& city) {
    _lastDoing = "finding an order pin in the city";
    stowly::city::CityMap* map = city.Map();
    const engine::Camera* camera = map != nullptr ? map->Camera() : nullptr;
    if (camera == nullptr || !TryOnce("dragging the map", MapDrags)) {
        return false;
    }
    const engine::Vector2 middle{static_cast<float>(engine::Screen::Width()) * 0.5f,
                                 static_cast<float>(engine::Screen::Height()) * 0.5f};
    // Towards the order the player would take first; one that the map's edge keeps away gives way to the next.
    for (stowly::city::MapObject* building : ByPlayingRank(map->GetMapObjectsWithOrder())) {
        if (!TryOnce("dragging towards " + building->Id(), DragsPerOrder)) {
            continue;
        }
        const engine::Transform& anchor =
            building->ButtonAnchor() != nullptr ? building->ButtonAnchor()->GetTransform() : building->GetTransform();
        const engine::Vector3 screen = camera->WorldToScreenPoint(anchor.Position());
        engine::Vector2 shift = middle - engine::Vector2{screen.x, screen.y};
        if (shift.Magnitude() > MapDragPixels) {
            shift = shift.Normalized() * MapDragPixels;
        }
        _lastDoing = "dragging the map towards the order at " + building->Id();
        // A slow drag held still at its end, so that the map stops where the finger leaves it.
        engine::InputDevices::InjectTouch(0, engine::TouchAction::Down, middle.x, middle.y);
        Frames(2);
        for (int step = 1; step <= MapDragSteps; ++step) {
            const engine::Vector2 at = middle + shift * (static_cast<float>(step) / MapDragSteps);
            engine::InputDevices::InjectTouch(0, engine::TouchAction::Move, at.x, at.y);
            Frames(1);
        }
        Frames(MapDragHoldFrames);
        engine::InputDevices::InjectTouch(0, engine::TouchAction::Up, middle.x + shift.x, middle.y + shift.y);
        Frames(CityAnswerFrames);
        return true;
    }
    return false;
}

bool TouchPlayer::AcceptTheOrder() {
    const stowly::city::CityScreen* city = ShownCity();
    const stowly::city::StartLevelControl* popup = city != nullptr ? city->GetStartLevelControl() : nullptr;
    if (popup == nullptr || !popup->IsShown()) {
        return false;
    }
    engine::EventSystem* events = engine::EventSystem::Current();
    std::vector<stowly::city::StartLevelWindow*> cards;
    popup->GetSceneObject().GetComponentsInChildren(cards);
    for (stowly::city::StartLevelWindow* card : cards) {
        if (!card->IsActiveAndEnabled() || !card->Interactable()) {
            continue;
        }
        quillora::ui::QuillButton* start = card->StartButton();
        const bool plain = start != nullptr && start->IsActiveAndEnabled();
        // A VIP room opens behind a ticket or a video: the player pays it, as it plays every room of the game.
        quillora::ui::QuillButton* button = plain ? start : PaidStart(*card);
        const auto point = button != nullptr ? ReachablePoint(*events, *button) : std::nullopt;
        const std::string path = button != nullptr ? button->GetSceneObject().Path() : std::string();
        if (!point || !TryOnce(path, TriesPerCard)) {
            _lastDoing = "reaching the order card's button";
            continue;
        }
        _lastDoing = plain ? "accepting the order" : "paying for the VIP order";
        Tap(*point);
        Frames(CityAnswerFrames);
        return true;
    }
    _lastDoing = "waiting for the order card";
    return false;
}

bool TouchPlayer::FollowTheHomeHint() {
    const stowly::city::CityScreen* city = ShownCity();
    if (city == nullptr || OpenHome() != nullptr || PopupShown(*city) || !HomeHintShown(*city)) {
        return false;
    }
    _lastDoing = "following the hint to the home button";
    return EnterTheHome();
}

bool TouchPlayer::LeaveTheHome() {
    stowly::home::HomeScreen* home = OpenHome();
    if (home == nullptr) {
        return false;
    }
    if (CloseStarsTutorial() || AdvanceHomeConversation() || DismissShadedHint()) {
        return true;
    }
    _lastDoing = "leaving the home for the city";
    engine::SceneObject* close = home->GetSceneObject().Find("Buttons/Close");
    return close != nullptr && TapPlainButtonUnder(*close);
}

bool TouchPlayer::CityTakesOrders() {
    const stowly::city::CityScreen* city = ShownCity();
    const bool ready =
        city != nullptr && city->Interactable() && !PopupShown(*city) && OpenHome() == nullptr && PinsShown(*city);
    // Pins grow in and the map glides to the first one: the city takes orders once that has settled.
    _cityReadyFrames = ready ? _cityReadyFrames + 1 : 0;
    return _cityReadyFrames > CitySettleFrames;
}

void TouchPlayer::AppendCityProgress(std::vector<long>& marks) const {
    const stowly::city::CityScreen* city = ShownCity();
    marks.push_back(city != nullptr);
    if (city == nullptr) {
        return;
    }
    const stowly::city::IntroControl* intro = city->GetIntroControl();
    const stowly::city::StartLevelControl* popup = city->GetStartLevelControl();
    marks.push_back(intro != nullptr && intro->IsShown());
    marks.push_back(popup != nullptr && popup->IsShown());
    marks.push_back(static_cast<long>(ReachablePins(*city).size()));
}

} // namespace nookwise::drive
