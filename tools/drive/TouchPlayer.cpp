#include "tools/drive/TouchPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "devconsole/triggers/UiMovableObject.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/Ref.h"
#include "engine/input/InputDevices.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/placement/PhysicsHelper.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/GridShelf.h"
#include "game/items/places/IShelf.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/items/view/StuffView.h"
#include "game/level/Level.h"
#include "game/level/boxes/Box.h"
#include "game/level/stages/AbstractStage.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/screens/hud/PremiumBoxPopup.h"
#include "game/screens/result/ResultScreen.h"
#include "tools/drive/Reach.h"
#include "ui/controls/QuillButton.h"

namespace nookwise::drive {
namespace {

using engine::TouchAction;
using engine::Vector2;
using engine::Vector3;
using ViewState = stowly::StuffView::ViewState;

constexpr int Finger = 0;
/// The longest play: twenty minutes of game time.
constexpr long MaxFrames = 60L * 60 * 20;
/// With nothing left to try and nothing moving on by itself for this long, the player is stuck.
constexpr int IdleFramesBeforeStuck = 60 * 30;
/// A drag moves the finger in this many frames from the item to its place.
constexpr int DragSteps = 20;
/// Frames for the game to answer a touch (a box to open a step, an item to settle).
constexpr int AnswerFrames = 40;
/// The longest wait for a point on screen to stop moving, and how little it may move to count as still (pixels).
constexpr int StillFramesMax = 90;
constexpr float StillPixels = 0.5f;
/// Rings of finger positions tried around the aim when the item does not show a valid place there, in pixels.
constexpr std::array<float, 7> NudgeRadii{6.0f, 12.0f, 20.0f, 30.0f, 42.0f, 56.0f, 72.0f};
constexpr int NudgeDirections = 8;
constexpr float FullTurn = 6.28318531f;
/// Tries of one thing, without the game moving on in between, before the player leaves it alone.
constexpr int TriesPerItem = 8;
constexpr int TriesPerBox = 12;
constexpr int TriesPerButton = 6;
/// Moves of placed items to make room for one that finds none.
constexpr int RoomMakingMoves = 2;
/// How near the shown spot must be to the aimed one to count as the same (world units).
constexpr float SameSpotDistance = 0.05f;
/// Spacing of the points at which a shelf is asked for a spot, in cells: the shelf's search reaches two cells round.
constexpr float LatticeCells = 2.0f;
/// Moves of a console panel off a button before the player leaves that button alone, and the drag's steps.
constexpr int TriesPerCover = 3;
constexpr int CoverDragSteps = 12;
/// Points per side of the lattice over an item's drawn area at which the player may touch it.
constexpr int TouchLatticeSide = 7;

std::optional<Vector2> OnScreen(const Vector3& world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    if (screen.z < 0.0f) {
        return std::nullopt;
    }
    return Vector2{screen.x, screen.y};
}

template <class T>
std::vector<T*> Everywhere() {
    std::vector<T*> found;
    for (engine::Scene* scene : engine::Scenes::All()) {
        scene->FindComponents<T>(found);
    }
    return found;
}

stowly::ResultScreen* ShownResultScreen() {
    for (stowly::ResultScreen* screen : Everywhere<stowly::ResultScreen>()) {
        if (screen->IsActiveAndEnabled()) {
            return screen;
        }
    }
    return nullptr;
}

/// The item that a touch at `point` picks up by the game's first rule: the one whose collider the camera's ray meets
/// first, or the item it stands in when it is carried with that one. The game also looks round where the ray met
/// something else, but a player aims at the item itself.
const stowly::Stuff* ItemUnder(const Vector2& point) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(point), engine::Physics::Unlimited,
                                              stowly::PhysicsHelper::Input_LookForStuffMask(),
                                              engine::QueryTriggerInteraction::Ignore);
    const stowly::Stuff* stuff =
        hit ? stowly::Stuff::TryGetStuffFromTransform(&hit->collider->GetTransform()) : nullptr;
    if (stuff != nullptr && stuff->DraggedWithRootStuff()) {
        stuff = stowly::Stuff::TryGetStuffFromTransform(stuff->GetTransform().Parent());
    }
    return stuff;
}

/// Where a finger picks the item up: the point of its drawn area nearest the middle at which a touch meets the item
/// first. An item standing behind a table shows between the legs, but the table's body takes the touches there, so
/// the player touches the part that shows beside it, as a person would after the first touch moved the camera
/// instead. None when no point of it meets a touch first.
std::optional<Vector2> TouchPointOf(const stowly::Stuff& stuff) {
    const engine::Bounds bounds = stuff.GetVisibleBounds();
    const std::optional<Vector2> middle = OnScreen(bounds.Center());
    if (!middle) {
        return std::nullopt;
    }
    Vector2 low = *middle;
    Vector2 high = *middle;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 at{(corner & 1) != 0 ? bounds.Max().x : bounds.Min().x,
                         (corner & 2) != 0 ? bounds.Max().y : bounds.Min().y,
                         (corner & 4) != 0 ? bounds.Max().z : bounds.Min().z};
        if (const std::optional<Vector2> shown = OnScreen(at)) {
            low = {std::min(low.x, shown->x), std::min(low.y, shown->y)};
            high = {std::max(high.x, shown->x), std::max(high.y, shown->y)};
        }
    }
    std::vector<Vector2> lattice{*middle};
    for (int row = 0; row < TouchLatticeSide; ++row) {
        for (int column = 0; column < TouchLatticeSide; ++column) {
            const float u = (static_cast<float>(column) + 0.5f) / TouchLatticeSide;
            const float v = (static_cast<float>(row) + 0.5f) / TouchLatticeSide;
            lattice.push_back({low.x + (high.x - low.x) * u, low.y + (high.y - low.y) * v});
        }
    }
    // Nearest the middle first, scanned rather than sorted so that equal distances keep the lattice's order.
    std::vector<bool> tried(lattice.size(), false);
    for (std::size_t round = 0; round < lattice.size(); ++round) {
        std::size_t nearest = lattice.size();
        for (std::size_t i = 0; i < lattice.size(); ++i) {
            if (!tried[i] && (nearest == lattice.size() ||
                              Vector2::Distance(lattice[i], *middle) < Vector2::Distance(lattice[nearest], *middle))) {
                nearest = i;
            }
        }
        tried[nearest] = true;
        if (ItemUnder(lattice[nearest]) == &stuff) {
            return lattice[nearest];
        }
    }
    return std::nullopt;
}

/// The bottom centre of the item as it is drawn now: where its first place ray starts while it floats.
Vector3 BottomOf(const stowly::Stuff& stuff) {
    const engine::Bounds bounds = stuff.GetVisibleBounds();
    return bounds.Center() - Vector3{0.0f, bounds.Extents().y, 0.0f};
}

/// The point on the place's surface under the item's visual centre when it stands on `snap`.
Vector3 SurfaceUnder(const stowly::Stuff& stuff, const stowly::SnapResult& snap) {
    return snap.snapPosition - Vector3{0.0f, stuff.GetVisibleBounds().Extents().y, 0.0f};
}

/// Every active place where the item belongs, in the order of its list.
std::vector<stowly::AbstractTargetPlace*> PlacesOf(const stowly::Stuff& stuff) {
    std::vector<stowly::AbstractTargetPlace*> found;
    const stowly::StuffTargetPlaces* places = stuff.TargetPlaces();
    if (places == nullptr) {
        return found;
    }
    const auto& allowed = places->Shelves();
    const bool listed = std::any_of(allowed.begin(), allowed.end(), [](const auto& place) { return bool(place); });
    for (const auto& candidate : listed ? allowed : places->CollectValidLevelPlaces(stuff)) {
        stowly::AbstractTargetPlace* place = candidate.Get();
        if (place != nullptr && place->GetSceneObject().ActiveInHierarchy() && places->IsValidPlace(*place, stuff)) {
            found.push_back(place);
        }
    }
    return found;
}

stowly::AbstractTargetPlace* PlaceOf(const stowly::SnapResult& snap) {
    return dynamic_cast<stowly::AbstractTargetPlace*>(snap.shelf.Get());
}

bool NeedsAPlace(const stowly::Stuff& stuff) {
    return stuff.IsActiveAndEnabled() && !stuff.IsDragged() && !stuff.IsOnValidPlace() && stuff.CanBeDraggedNow() &&
           stuff.TargetPlaces() != nullptr;
}

/// The items still to be placed: those out and off a valid place, and those that boxes other than locked premium
/// ones still hold.
std::vector<const stowly::Stuff*> PendingItems() {
    std::vector<const stowly::Stuff*> pending;
    for (const stowly::Stuff* stuff : Everywhere<stowly::Stuff>()) {
        if (NeedsAPlace(*stuff)) {
            pending.push_back(stuff);
        }
    }
    for (const stowly::Box* box : Everywhere<stowly::Box>()) {
        if (box->GetSceneObject().ActiveInHierarchy() && !box->NotOpenedPremiumBox()) {
            for (const engine::Ref<stowly::Stuff>& inside : box->GetStuff()) {
                if (inside) {
                    pending.push_back(inside.Get());
                }
            }
        }
    }
    return pending;
}

/// A free spot for the item on a floor-like grid shelf, packed towards the shelf's far corner from the camera, so that
/// items put one by one leave the rest of the shelf in one piece for larger ones. Asks the shelf where the item would
/// snap near points of a lattice over its top, nearest the corner first; none when nothing fits.
std::shared_ptr<stowly::SnapResult> PackedSpot(stowly::GridShelf& shelf, stowly::Stuff& stuff) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || shelf.IsWallShelf() || !shelf.CanReceiveStuff(stuff)) {
        return nullptr;
    }
    const engine::Bounds bounds = shelf.Bounds();
    const Vector3 forward = camera->GetTransform().Forward();
    const Vector3 low = bounds.Min();
    const Vector3 high = bounds.Max();
    const Vector3 corner{forward.x >= 0.0f ? high.x : low.x, high.y, forward.z >= 0.0f ? high.z : low.z};
    const float spacing = shelf.ShelfCellSize() * LatticeCells;
    std::vector<Vector3> lattice;
    for (float x = low.x; x <= high.x + spacing * 0.5f; x += spacing) {
        for (float z = low.z; z <= high.z + spacing * 0.5f; z += spacing) {
            lattice.push_back({std::min(x, high.x), high.y, std::min(z, high.z)});
        }
    }
    // Nearest first, scanned rather than sorted so that equal distances keep the lattice's order.
    std::vector<bool> asked(lattice.size(), false);
    for (std::size_t round = 0; round < lattice.size(); ++round) {
        std::size_t nearest = lattice.size();
        for (std::size_t i = 0; i < lattice.size(); ++i) {
            if (!asked[i] && (nearest == lattice.size() ||
                              Vector3::Distance(lattice[i], corner) < Vector3::Distance(lattice[nearest], corner))) {
                nearest = i;
            }
        }
        asked[nearest] = true;
        stowly::SnapSettings settings = stuff.SearchSnapSettings();
        settings.RespectVisibility = true;
        settings.RespectLockDoors = true;
        if (std::shared_ptr<stowly::SnapResult> snap = shelf.LookForSnap(lattice[nearest], stuff, settings)) {
            return snap;
        }
    }
    return nullptr;
}

/// Free spots on places where the item belongs and that the camera sees, found by reading the places alone (the
/// game's own hint search shuffles its lists with the game's random numbers, which the player must leave alone).
/// Places that fewer of the other pending items may take come first, so that an item with a choice leaves the
/// only place of another free.
std::vector<std::shared_ptr<stowly::SnapResult>> FreeValidPlaces(stowly::Stuff& stuff,
                                                                 const stowly::AbstractTargetPlace* except = nullptr) {
    const std::vector<const stowly::Stuff*> pending = PendingItems();
    std::vector<std::pair<int, std::shared_ptr<stowly::SnapResult>>> found;
    for (stowly::AbstractTargetPlace* place : PlacesOf(stuff)) {
        if (place == except) {
            continue;
        }
        auto* grid = dynamic_cast<stowly::GridShelf*>(place);
        std::shared_ptr<stowly::SnapResult> snap = grid != nullptr ? PackedSpot(*grid, stuff) : nullptr;
        if (snap == nullptr) {
            snap = place->FindHintSnapping(stuff, true, true);
        }
        if (snap != nullptr) {
            const auto demand = std::count_if(pending.begin(), pending.end(), [&](const stowly::Stuff* other) {
                const auto others = other != &stuff ? PlacesOf(*other) : std::vector<stowly::AbstractTargetPlace*>{};
                return std::find(others.begin(), others.end(), place) != others.end();
            });
            found.emplace_back(static_cast<int>(demand), std::move(snap));
        }
    }
    // Fewest other takers first, list order among equals.
    std::vector<std::shared_ptr<stowly::SnapResult>> ordered;
    while (ordered.size() < found.size()) {
        auto least = found.end();
        for (auto entry = found.begin(); entry != found.end(); ++entry) {
            if (entry->second != nullptr && (least == found.end() || entry->first < least->first)) {
                least = entry;
            }
        }
        ordered.push_back(std::move(least->second));
    }
    return ordered;
}

/// What the dragged item shows under the finger now: releasing puts it there.
enum class Shown { Nothing, ValidPlace, Target };

Shown WhatItShows(stowly::Stuff& stuff, const stowly::SnapResult& target, const stowly::AbstractTargetPlace* avoid) {
    const std::shared_ptr<stowly::SnapResult>& snap = stuff.CurrentSnap();
    if (snap == nullptr || stuff.CurrentViewState() != ViewState::Normal) {
        return Shown::Nothing;
    }
    stowly::IShelf* shelf = snap->shelf.Get();
    if (shelf == nullptr || PlaceOf(*snap) == avoid || !shelf->IsValidShelfForStuff(stuff, snap.get())) {
        return Shown::Nothing;
    }
    const bool onTarget =
        shelf == target.shelf.Get() && Vector3::Distance(snap->snapPosition, target.snapPosition) < SameSpotDistance;
    return onTarget ? Shown::Target : Shown::ValidPlace;
}

/// Items that want a place, those that a box has just released first: the box gives no more until they stand.
std::vector<stowly::Stuff*> ItemsToPlace() {
    std::vector<stowly::Stuff*> items;
    for (stowly::Box* box : Everywhere<stowly::Box>()) {
        if (stowly::Stuff* shown = box->LastShownStuff(); shown != nullptr && NeedsAPlace(*shown)) {
            items.push_back(shown);
        }
    }
    for (stowly::Stuff* stuff : Everywhere<stowly::Stuff>()) {
        if (NeedsAPlace(*stuff) && std::find(items.begin(), items.end(), stuff) == items.end()) {
            items.push_back(stuff);
        }
    }
    return items;
}

} // namespace

struct TouchPlayer::StartMark {
    engine::Ref<stowly::AbstractStage> stage;
    engine::Ref<stowly::Level> level;
};

std::optional<TouchPlayer::Goal> TouchPlayer::ParseGoal(std::string_view name) {
    if (name == "stage") {
        return Goal::Stage;
    }
    if (name == "level") {
        return Goal::Level;
    }
    if (name == "city") {
        return Goal::City;
    }
    if (name == "order") {
        return Goal::Order;
    }
    if (name == "home") {
        return Goal::Home;
    }
    return std::nullopt;
}

TouchPlayer::Outcome TouchPlayer::Play(Goal goal) {
    _tries.clear();
    StartMark start;
    if (stowly::Level* level = stowly::Level::Current()) {
        start.level = engine::Ref<stowly::Level>(*level);
        if (stowly::AbstractStage* stage = level->CurrentStage()) {
            start.stage = engine::Ref<stowly::AbstractStage>(*stage);
        }
    }
    if (goal == Goal::Stage && !start.stage) {
        return {false, "no stage is running", _frames};
    }
    _resultWasAway = ShownResultScreen() == nullptr;
    int idle = 0;
    std::vector<long> progress = Progress();
    while (_frames < MaxFrames) {
        if (Reached(goal, start)) {
            return {true, {}, _frames};
        }
        // A quit has saved the game and ends it: nothing played after it would count, as nothing would be played.
        if (engine::Application::IsQuitRequested()) {
            return {false, "the game is quitting", _frames};
        }
        const bool acted = Act(goal);
        if (!acted) {
            Frames(1);
        }
        if (std::vector<long> now = Progress(); now != progress) {
            progress = std::move(now);
            _tries.clear();
            idle = 0;
        } else if (!acted && ++idle > IdleFramesBeforeStuck) {
            return {false, _lastDoing.empty() ? "nothing to touch for 30 s" : _lastDoing, _frames};
        }
    }
    return {false, "no end after twenty minutes of play; last: " + _lastDoing, _frames};
}

bool TouchPlayer::Reached(Goal goal, const StartMark& start) {
    if (goal == Goal::City) {
        return CityTakesOrders();
    }
    if (goal == Goal::Home) {
        return HomeIsDone();
    }
    if (goal == Goal::Order) {
        const stowly::Level* level = stowly::Level::Current();
        return level != nullptr && level != start.level.Get() && level->CurrentStage() != nullptr &&
               !level->IsCompleting();
    }
    if (goal == Goal::Level) {
        const bool shown = ShownResultScreen() != nullptr;
        _resultWasAway = _resultWasAway || !shown;
        return shown && _resultWasAway;
    }
    const stowly::Level* level = stowly::Level::Current();
    return level == nullptr || level->IsCompleting() || level->CurrentStage() != start.stage.Get();
}

bool TouchPlayer::Act(Goal goal) {
    if (goal == Goal::Home) {
        return DeclineWaitingCard() || ActInTheHome() || DismissOffer() || TapResultScreenButton() ||
               TapGiftsScreenButton() || AdvanceIntroduction();
    }
    // Short of its goal the city player takes an order; aiming at the city itself, it stops before one.
    return DeclineWaitingCard() || DismissOffer() || ChooseAVariant() || TapResultScreenButton() ||
           TapGiftsScreenButton() || LeaveTheHome() || FollowTheHomeHint() || AdvanceIntroduction() ||
           (goal != Goal::City && (AcceptTheOrder() || TapAnOrderPin())) || TapHudButton() || PlaceAnItem() ||
           OpenABox() || TapAPin() || TapARoomButton();
}

std::vector<long> TouchPlayer::Progress() const {
    std::vector<long> marks;
    const stowly::Level* level = stowly::Level::Current();
    marks.push_back(level != nullptr ? reinterpret_cast<std::intptr_t>(level->CurrentStage()) : 0);
    marks.push_back(level != nullptr && level->IsCompleting());
    marks.push_back(ShownResultScreen() != nullptr);
    long placed = 0;
    for (const stowly::Stuff* stuff : Everywhere<stowly::Stuff>()) {
        placed += stuff->IsActiveAndEnabled() && stuff->IsOnValidPlace();
    }
    marks.push_back(placed);
    for (const stowly::Box* box : Everywhere<stowly::Box>()) {
        marks.push_back(box->CompletedOpenSteps());
        marks.push_back(box->CurrentStuffCount());
        marks.push_back(box->LastShownStuff() != nullptr);
        marks.push_back(box->GetSceneObject().ActiveInHierarchy());
    }
    if (const stowly::GameHudManager* hud = stowly::GameHudManager::Instance()) {
        for (const quillora::ui::QuillButton* button : {hud->CompleteButton(), hud->NextButton()}) {
            marks.push_back(button != nullptr && button->IsActiveAndEnabled());
        }
    }
    AppendStageProgress(marks);
    AppendCityProgress(marks);
    AppendHomeProgress(marks);
    return marks;
}

bool TouchPlayer::TryOnce(const std::string& thing, int allowed) {
    int& tries = _tries[thing];
    if (tries >= allowed) {
        return false;
    }
    ++tries;
    return true;
}

bool TouchPlayer::TapPlainButtonUnder(const engine::SceneObject& root) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr) {
        return false;
    }
    std::vector<quillora::ui::QuillButton*> buttons;
    root.GetComponentsInChildren(buttons);
    for (quillora::ui::QuillButton* button : buttons) {
        // The player takes what is given and moves on; an offer behind a ticket or an advert is left alone.
        if (!button->IsActiveAndEnabled() || !button->IsInteractable() ||
            button->GetSceneObject().GetComponentInParent<stowly::TicketRewardedVideoButtonModule>() != nullptr) {
            continue;
        }
        const auto point = ReachOrUncover(*button);
        const std::string path = button->GetSceneObject().Path();
        if (!point || !TryOnce(path, TriesPerButton)) {
            continue;
        }
        _lastDoing = "tapping " + path;
        Tap(*point);
        Frames(AnswerFrames);
        return true;
    }
    return false;
}

std::optional<Vector2> TouchPlayer::ReachOrUncover(const engine::Selectable& button) {
    engine::EventSystem* events = engine::EventSystem::Current();
    const std::optional<Vector2> centre = CentreOnScreen(button);
    if (events == nullptr || !centre) {
        return std::nullopt;
    }
    if (auto point = ReachablePoint(*events, button)) {
        return point;
    }
    const Vector2 covered = *centre;
    const engine::RaycastResult hit = events->RaycastTopmost(covered);
    const auto* panel = hit.object ? hit.object->GetComponentInParent<vantor::devconsole::UiMovableObject>() : nullptr;
    if (panel == nullptr || !TryOnce("moving the console panel off " + button.GetSceneObject().Path(), TriesPerCover)) {
        return std::nullopt;
    }
    // Into the middle of the other half of the screen, away from the button.
    const float height = static_cast<float>(engine::Screen::Height());
    const Vector2 to{static_cast<float>(engine::Screen::Width()) * 0.5f,
                     covered.y < height * 0.5f ? height * 0.75f : height * 0.25f};
    _lastDoing = "dragging the console panel off " + button.GetSceneObject().Path();
    engine::InputDevices::InjectTouch(Finger, TouchAction::Down, covered.x, covered.y);
    Frames(2);
    for (int step = 1; step <= CoverDragSteps; ++step) {
        const Vector2 at = covered + (to - covered) * (static_cast<float>(step) / CoverDragSteps);
        engine::InputDevices::InjectTouch(Finger, TouchAction::Move, at.x, at.y);
        Frames(1);
    }
    engine::InputDevices::InjectTouch(Finger, TouchAction::Up, to.x, to.y);
    Frames(2);
    return ReachablePoint(*events, button);
}

bool TouchPlayer::DismissOffer() {
    for (stowly::PremiumBoxPopup* popup : Everywhere<stowly::PremiumBoxPopup>()) {
        if (popup->IsActiveAndEnabled() && popup->IsShown() && TapPlainButtonUnder(popup->GetSceneObject())) {
            return true;
        }
    }
    return false;
}

bool TouchPlayer::TapResultScreenButton() {
    stowly::ResultScreen* screen = ShownResultScreen();
    if (screen == nullptr) {
        return false;
    }
    if (TapPlainButtonUnder(screen->GetSceneObject())) {
        return true;
    }
    _lastDoing = "finding a button on the result screen that moves on";
    return false;
}

bool TouchPlayer::TapHudButton() {
    stowly::GameHudManager* hud = stowly::GameHudManager::Instance();
    engine::EventSystem* events = engine::EventSystem::Current();
    if (hud == nullptr || events == nullptr) {
        return false;
    }
    for (quillora::ui::QuillButton* button : {hud->CompleteButton(), hud->NextButton()}) {
        if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) {
            continue;
        }
        const auto point = ReachOrUncover(*button);
        const std::string path = button->GetSceneObject().Path();
        if (!point) {
            _lastDoing = "reaching the button " + path;
            continue;
        }
        if (!TryOnce(path, TriesPerButton)) {
            continue;
        }
        _lastDoing = "tapping " + path;
        Tap(*point);
        Frames(AnswerFrames);
        return true;
    }
    return false;
}

bool TouchPlayer::PlaceAnItem() {
    // Looking for a door or for room runs frames, in which items of the list may go away.
    std::vector<engine::Ref<stowly::Stuff>> items;
    for (stowly::Stuff* each : ItemsToPlace()) {
        items.emplace_back(*each);
    }
    for (const engine::Ref<stowly::Stuff>& kept : items) {
        stowly::Stuff* stuff = kept.Get();
        if (stuff == nullptr) {
            continue;
        }
        const std::string path = stuff->GetSceneObject().Path();
        const auto targets = FreeValidPlaces(*stuff);
        if (targets.empty()) {
            if (MakeRoomFor(*stuff) || OpenDoorsToPlaceFor(*stuff)) {
                return true;
            }
            _lastDoing = "finding a free place for " + path;
            continue;
        }
        const int tried = _tries[path];
        if (!TryOnce(path, TriesPerItem)) {
            continue;
        }
        _lastDoing = "moving " + path + " (no valid place showed under the finger)";
        // Each new try aims at the next place, so that one that the finger cannot reach does not hold it up.
        const stowly::SnapResult& target = *targets[static_cast<std::size_t>(tried) % targets.size()];
        if (OpenDoorsBefore(target)) {
            return true;
        }
        if (Carry(*stuff, target, nullptr)) {
            return true;
        }
    }
    return false;
}

bool TouchPlayer::MakeRoomFor(stowly::Stuff& stuff) {
    const std::string path = stuff.GetSceneObject().Path();
    for (stowly::AbstractTargetPlace* place : PlacesOf(stuff)) {
        for (stowly::Stuff* other : Everywhere<stowly::Stuff>()) {
            const std::shared_ptr<stowly::SnapResult>& snap = other->CurrentSnap();
            if (other == &stuff || !other->IsActiveAndEnabled() || other->IsDragged() || !other->IsOnValidPlace() ||
                !other->CanBeDraggedNow() || snap == nullptr || PlaceOf(*snap) != place) {
                continue;
            }
            const auto elsewhere = FreeValidPlaces(*other, place);
            const std::string moved = other->GetSceneObject().Path();
            if (elsewhere.empty() || !TryOnce("making room with " + moved, RoomMakingMoves)) {
                continue;
            }
            _lastDoing = "making room for " + path + " by moving " + moved;
            if (Carry(*other, *elsewhere.front(), place)) {
                return true;
            }
        }
    }
    return false;
}

bool TouchPlayer::OpenABox() {
    for (stowly::Box* box : Everywhere<stowly::Box>()) {
        // A locked premium box opens only for a ticket or an advert, and the level is complete without it.
        if (!box->IsActiveAndEnabled() || !box->CanBeClicked() || box->FullyUnpackedAndHidden() ||
            box->NotOpenedPremiumBox()) {
            continue;
        }
        const std::string path = box->GetSceneObject().Path();
        if (!TryOnce(path, TriesPerBox)) {
            continue;
        }
        const engine::Ref<stowly::Box> kept(*box);
        const auto point = WhenStill([kept]() -> std::optional<Vector3> {
            return kept ? std::optional<Vector3>(kept->GetVisibleBounds().Center()) : std::nullopt;
        });
        if (!point) {
            _lastDoing = "seeing the box " + path;
            continue;
        }
        _lastDoing = "tapping the box " + path;
        Tap(*point);
        Frames(AnswerFrames);
        return true;
    }
    return false;
}

bool TouchPlayer::Carry(stowly::Stuff& stuff, const stowly::SnapResult& target,
                        const stowly::AbstractTargetPlace* leaving) {
    const engine::Ref<stowly::Stuff> kept(stuff);
    const auto middle = WhenStill([kept]() -> std::optional<Vector3> {
        return kept ? std::optional<Vector3>(kept->GetVisibleBounds().Center()) : std::nullopt;
    });
    if (!middle || !kept) {
        return false;
    }
    // When no point of it takes a touch, the middle is touched all the same: the game may find it round the hit.
    const Vector2 from = TouchPointOf(stuff).value_or(*middle);
    engine::InputDevices::InjectTouch(Finger, TouchAction::Down, from.x, from.y);
    Frames(2);
    Vector2 finger = from;
    if (!kept || !stuff.IsDragged()) {
        if (kept) {
            _lastDoing = "picking up " + stuff.GetSceneObject().Path() + " (no touch on it took it)";
        }
        engine::InputDevices::InjectTouch(Finger, TouchAction::Up, finger.x, finger.y);
        Frames(2);
        return false;
    }
    // Where the floating item's bottom stands relative to the finger; its place rays start there.
    Vector2 lift = OnScreen(BottomOf(stuff)).value_or(finger) - finger;
    for (int step = 1; step <= DragSteps && kept; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(DragSteps);
        const Vector2 aim = OnScreen(SurfaceUnder(stuff, target)).value_or(finger + lift) - lift;
        finger = from + (aim - from) * t;
        engine::InputDevices::InjectTouch(Finger, TouchAction::Move, finger.x, finger.y);
        Frames(1);
        if (kept && stuff.CurrentViewState() == ViewState::NoSnap) {
            lift = OnScreen(BottomOf(stuff)).value_or(finger + lift) - finger;
        }
    }
    if (kept) {
        NudgeOntoTarget(stuff, target, leaving, finger);
    }
    engine::InputDevices::InjectTouch(Finger, TouchAction::Up, finger.x, finger.y);
    Frames(AnswerFrames);
    return true;
}

bool TouchPlayer::NudgeOntoTarget(stowly::Stuff& stuff, const stowly::SnapResult& target,
                                  const stowly::AbstractTargetPlace* leaving, Vector2& finger) {
    const Vector2 aim = finger;
    Shown shown = WhatItShows(stuff, target, leaving);
    std::optional<Vector2> firstValid;
    for (std::size_t ring = 0; ring < NudgeRadii.size() && shown != Shown::Target; ++ring) {
        for (int direction = 0; direction < NudgeDirections && shown != Shown::Target; ++direction) {
            if (shown == Shown::ValidPlace && !firstValid) {
                firstValid = finger;
            }
            const float angle = FullTurn * static_cast<float>(direction) / static_cast<float>(NudgeDirections);
            finger = aim + Vector2{std::cos(angle) * NudgeRadii[ring], std::sin(angle) * NudgeRadii[ring]};
            engine::InputDevices::InjectTouch(Finger, TouchAction::Move, finger.x, finger.y);
            Frames(2);
            shown = WhatItShows(stuff, target, leaving);
        }
    }
    if (shown == Shown::Nothing && firstValid) {
        // The aimed spot never showed; the first valid one that did will do.
        finger = *firstValid;
        engine::InputDevices::InjectTouch(Finger, TouchAction::Move, finger.x, finger.y);
        Frames(2);
        shown = WhatItShows(stuff, target, leaving);
    }
    return shown != Shown::Nothing;
}

std::optional<Vector2> TouchPlayer::WhenStill(const std::function<std::optional<Vector3>()>& where) {
    const auto point = [&]() -> std::optional<Vector2> {
        const std::optional<Vector3> world = where();
        return world ? OnScreen(*world) : std::nullopt;
    };
    std::optional<Vector2> last = point();
    for (int frame = 0; frame < StillFramesMax; ++frame) {
        Frames(1);
        const std::optional<Vector2> now = point();
        if (!now || !last) {
            last = now;
            continue;
        }
        const bool still = Vector2::Distance(*now, *last) < StillPixels;
        last = now;
        if (still) {
            break;
        }
    }
    return last;
}

void TouchPlayer::Tap(const Vector2& point) {
    engine::InputDevices::InjectTouch(Finger, TouchAction::Down, point.x, point.y);
    Frames(2);
    engine::InputDevices::InjectTouch(Finger, TouchAction::Up, point.x, point.y);
    Frames(1);
}

void TouchPlayer::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _runFrame();
        ++_frames;
    }
}

} // namespace nookwise::drive
