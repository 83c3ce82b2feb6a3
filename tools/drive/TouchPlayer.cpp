#include "tools/drive/TouchPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/canvas/EventSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/InputDevices.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/level/Level.h"
#include "game/level/boxes/Box.h"
#include "game/level/stages/AbstractStage.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/screens/result/ResultScreen.h"
#include "tools/drive/Reach.h"
#include "ui/controls/QuillButton.h"

namespace nookwise::drive {
namespace {

using engine::TouchAction;
using engine::Vector2;
using engine::Vector3;

constexpr int Finger = 0;
/// The longest play: twenty minutes of game time.
constexpr long MaxFrames = 60L * 60 * 20;
/// With nothing to do for this long, the player is stuck.
constexpr int IdleFramesBeforeStuck = 60 * 30;
/// A drag moves the finger in this many frames from the item to its place.
constexpr int DragSteps = 16;
/// Frames for the game to answer a touch (a box to open a step, an item to settle).
constexpr int AnswerFrames = 40;
/// Ways the finger is nudged around a place when the item does not yet show it there, in pixels.
constexpr float NudgePixels = 24.0f;
constexpr int NudgeTries = 9;
/// Attempts at one item or box before the player leaves it alone.
constexpr int AttemptsPerThing = 6;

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

/// A free spot on a place where the item belongs and that the camera sees, found by reading the places alone (the
/// game's own hint search shuffles its lists with the game's random numbers, which the player must leave alone).
std::shared_ptr<stowly::SnapResult> FreeValidPlace(stowly::Stuff& stuff, const stowly::StuffTargetPlaces& places) {
    const auto& allowed = places.Shelves();
    const bool listed = std::any_of(allowed.begin(), allowed.end(), [](const auto& place) { return bool(place); });
    const std::vector<engine::Ref<stowly::AbstractTargetPlace>> candidates =
        listed ? allowed : places.CollectValidLevelPlaces(stuff);
    for (const auto& candidate : candidates) {
        stowly::AbstractTargetPlace* place = candidate.Get();
        if (place == nullptr || !place->GetSceneObject().ActiveInHierarchy() || !places.IsValidPlace(*place, stuff)) {
            continue;
        }
        if (std::shared_ptr<stowly::SnapResult> snap = place->FindHintSnapping(stuff, true, true)) {
            return snap;
        }
    }
    return nullptr;
}

std::map<const void*, int>& Attempts() {
    static std::map<const void*, int> attempts;
    return attempts;
}

bool MayTry(const void* thing) {
    return Attempts()[thing] < AttemptsPerThing;
}

} // namespace

struct TouchPlayer::StageMark {
    engine::Ref<stowly::AbstractStage> stage;
};

std::optional<TouchPlayer::Goal> TouchPlayer::ParseGoal(std::string_view name) {
    if (name == "stage") {
        return Goal::Stage;
    }
    if (name == "level") {
        return Goal::Level;
    }
    return std::nullopt;
}

TouchPlayer::Outcome TouchPlayer::Play(Goal goal) {
    Attempts().clear();
    StageMark start;
    if (stowly::Level* level = stowly::Level::Current()) {
        if (stowly::AbstractStage* stage = level->CurrentStage()) {
            start.stage = engine::Ref<stowly::AbstractStage>(*stage);
        }
    }
    if (goal == Goal::Stage && !start.stage) {
        return {false, "no stage is running", _frames};
    }
    int idle = 0;
    while (_frames < MaxFrames) {
        if (Reached(goal, start)) {
            return {true, {}, _frames};
        }
        if (Act()) {
            idle = 0;
            continue;
        }
        Frames(1);
        if (++idle > IdleFramesBeforeStuck) {
            return {false, _lastDoing.empty() ? "nothing to touch for 30 s" : _lastDoing, _frames};
        }
    }
    return {false, "no end after twenty minutes of play; last: " + _lastDoing, _frames};
}

bool TouchPlayer::Reached(Goal goal, const StageMark& start) const {
    if (goal == Goal::Level) {
        for (stowly::ResultScreen* screen : Everywhere<stowly::ResultScreen>()) {
            if (screen->IsActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }
    const stowly::Level* level = stowly::Level::Current();
    return level == nullptr || level->IsCompleting() || level->CurrentStage() != start.stage.Get();
}

bool TouchPlayer::Act() {
    return TapCompleteButton() || PlaceAnItem() || OpenABox();
}

bool TouchPlayer::TapCompleteButton() {
    stowly::GameHudManager* hud = stowly::GameHudManager::Instance();
    engine::EventSystem* events = engine::EventSystem::Current();
    if (hud == nullptr || events == nullptr) {
        return false;
    }
    for (quillora::ui::QuillButton* button : {hud->CompleteButton(), hud->NextButton()}) {
        if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable() || !MayTry(button)) {
            continue;
        }
        if (const auto point = ReachablePoint(*events, *button)) {
            ++Attempts()[button];
            _lastDoing = "tapping " + button->GetSceneObject().Path();
            Tap(*point);
            Frames(AnswerFrames);
            return true;
        }
    }
    return false;
}

bool TouchPlayer::PlaceAnItem() {
    for (stowly::Stuff* stuff : Everywhere<stowly::Stuff>()) {
        if (!stuff->IsActiveAndEnabled() || stuff->IsDragged() || stuff->IsOnValidPlace() ||
            !stuff->CanBeDraggedNow() || !MayTry(stuff)) {
            continue;
        }
        ++Attempts()[stuff];
        _lastDoing = "moving " + stuff->GetSceneObject().Path();
        if (DragTo(*stuff)) {
            return true;
        }
    }
    return false;
}

bool TouchPlayer::OpenABox() {
    for (stowly::Box* box : Everywhere<stowly::Box>()) {
        if (!box->IsActiveAndEnabled() || !box->CanBeClicked() || box->FullyUnpackedAndHidden() || !MayTry(box)) {
            continue;
        }
        const auto point = OnScreen(box->GetVisibleBounds().Center());
        if (!point) {
            continue;
        }
        ++Attempts()[box];
        _lastDoing = "tapping the box " + box->GetSceneObject().Path();
        Tap(*point);
        Frames(AnswerFrames);
        return true;
    }
    return false;
}

bool TouchPlayer::DragTo(stowly::Stuff& stuff) {
    stowly::Level* level = stowly::Level::Current();
    stowly::StuffTargetPlaces* places = stuff.TargetPlaces();
    if (level == nullptr || places == nullptr) {
        return false;
    }
    const std::shared_ptr<stowly::SnapResult> target = FreeValidPlace(stuff, *places);
    const auto from = OnScreen(stuff.GetVisibleBounds().Center());
    if (target == nullptr || !from) {
        _lastDoing = "finding a free place for " + stuff.GetSceneObject().Path();
        return false;
    }
    const auto placeOnScreen = OnScreen(target->snapPosition);
    if (!placeOnScreen) {
        return false;
    }
    engine::InputDevices::InjectTouch(Finger, TouchAction::Down, from->x, from->y);
    Frames(2);
    // Where the lifted item stands relative to the finger, measured once it follows.
    Vector2 finger = *from;
    Vector2 lift{0.0f, 0.0f};
    for (int step = 1; step <= DragSteps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(DragSteps);
        const Vector2 aim = *placeOnScreen - lift;
        finger = *from + (aim - *from) * t;
        engine::InputDevices::InjectTouch(Finger, TouchAction::Move, finger.x, finger.y);
        Frames(1);
        if (step == 2 && stuff.IsDragged()) {
            if (const auto itemOnScreen = OnScreen(stuff.GetTransform().Position())) {
                lift = *itemOnScreen - finger;
            }
        }
    }
    if (!stuff.IsDragged()) {
        engine::InputDevices::InjectTouch(Finger, TouchAction::Up, finger.x, finger.y);
        Frames(2);
        _lastDoing = "picking up " + stuff.GetSceneObject().Path();
        return false;
    }
    const Vector2 aim = finger;
    for (int nudge = 0; nudge < NudgeTries; ++nudge) {
        const auto& snap = stuff.CurrentSnap();
        if (snap != nullptr && snap->shelf.Get() == target->shelf.Get()) {
            break;
        }
        const float angle = static_cast<float>(nudge) * 2.0943951f; // a third of a turn
        const float radius = NudgePixels * static_cast<float>(1 + nudge / 3);
        finger = aim + Vector2{std::cos(angle) * radius, std::sin(angle) * radius};
        engine::InputDevices::InjectTouch(Finger, TouchAction::Move, finger.x, finger.y);
        Frames(2);
    }
    engine::InputDevices::InjectTouch(Finger, TouchAction::Up, finger.x, finger.y);
    Frames(AnswerFrames);
    return true;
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
