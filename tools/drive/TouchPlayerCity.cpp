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
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/screens/city/CityScreen.h"
#include "game/screens/city/IntroControl.h"
#include "game/screens/city/StartLevelControl.h"
#include "game/screens/city/StartLevelWindow.h"
#include "tools/drive/Reach.h"
#include "tools/drive/TouchPlayer.h"
#include "ui/controls/QuillButton.h"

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
constexpr int MapDrags = 12;
constexpr float MapDragPixels = 300.0f;
constexpr int MapDragSteps = 20;
constexpr int MapDragHoldFrames = 10;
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

bool PopupShown(const stowly::city::CityScreen& city) {
    const stowly::city::IntroControl* intro = city.GetIntroControl();
    const stowly::city::StartLevelControl* popup = city.GetStartLevelControl();
    return (intro != nullptr && intro->IsShown()) || (popup != nullptr && popup->IsShown());
}

/// Where the level stands in the game's list of rooms; the list's length for one that is not on it.
std::size_t PlaceInTheLevelList(const stowly::LevelSettings& level) {
    const auto& levels = stowly::GameSettings::Instance()->MainLevels();
    std::size_t at = 0;
    while (at < levels.size() && (levels[at] == nullptr || levels[at]->Id() != level.Id())) {
        ++at;
    }
    return at;
}

using Pin = std::pair<stowly::city::MapObject*, stowly::city::MapObjectButton*>;

/// The order pins a touch would reach now, with their buildings: plain orders first, the earliest room of the
/// game's list first, so that a run plays the rooms in their order.
std::vector<Pin> ReachablePins(const stowly::city::CityScreen& city) {
    std::vector<Pin> plain;
    std::vector<Pin> vip;
    stowly::city::CityMap* map = city.Map();
    engine::EventSystem* events = engine::EventSystem::Current();
    if (map == nullptr || events == nullptr) {
        return plain;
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
        (building->GetOrder()->IsVip() ? vip : plain).emplace_back(building, pin);
    }
    // Earliest room first, scanned for the minimum so that equals keep the building order.
    std::vector<Pin> ordered;
    while (!plain.empty()) {
        auto earliest = plain.begin();
        for (auto pin = plain.begin(); pin != plain.end(); ++pin) {
            if (PlaceInTheLevelList(*pin->first->GetOrder()->Level()) <
                PlaceInTheLevelList(*earliest->first->GetOrder()->Level())) {
                earliest = pin;
            }
        }
        ordered.push_back(*earliest);
        plain.erase(earliest);
    }
    ordered.insert(ordered.end(), vip.begin(), vip.end());
    return ordered;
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
    engine::EventSystem* events = engine::EventSystem::Current();
    for (const auto& [building, pin] : ReachablePins(*city)) {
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
    for (stowly::city::MapObject* building : map->GetMapObjectsWithOrder()) {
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
        quillora::ui::QuillButton* button = plain ? start : card->CloseButton();
        const auto point = button != nullptr ? ReachablePoint(*events, *button) : std::nullopt;
        const std::string path = button != nullptr ? button->GetSceneObject().Path() : std::string();
        if (!point || !TryOnce(path, TriesPerCard)) {
            _lastDoing = "reaching the order card's button";
            continue;
        }
        _lastDoing = plain ? "accepting the order" : "closing the VIP order's card";
        Tap(*point);
        Frames(CityAnswerFrames);
        return true;
    }
    _lastDoing = "waiting for the order card";
    return false;
}

bool TouchPlayer::CityTakesOrders() {
    const stowly::city::CityScreen* city = ShownCity();
    const bool ready = city != nullptr && city->Interactable() && !PopupShown(*city) && PinsShown(*city);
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
