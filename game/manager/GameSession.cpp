/*
 * Wires a small level panel to the game manager and the shared tutorial helpers. A click on win or
 * lose goes straight to `GameManager::CompleteLevel` and leaves the panel's own state alone.
 * `RunLevel` and `StopLevel` switch the canvas and `_running`, which `HandleUpdate` reads before
 * it turns the cube. The scene references may be empty, so each use tests its own and skips just
 * that part.
 */
#include "game/manager/GameSession.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/manager/GameManager.h"
#include "game/records/GameSettings.h"
#include "game/tutorials/ClickTutorialExtensions.h"
#include "game/tutorials/framework/TutorialController.h"
#include "game/tutorials/framework/TutorialShadeExtensions.h"
#include "toolkit/cameras/UICamera.h"
#include "ui/controls/QuillButton.h"

namespace stowly {
namespace {

// Looked up at each call instead of being kept; without a manager the result is null and the
// helpers below do nothing.
TutorialController* Tutorials() {
    GameManager* manager = GameManager::Instance();
    return manager != nullptr ? manager->GetTutorialController() : nullptr;
}

// The hand stands a little below the button's centre, pointing up at it.
const engine::Vector3 HandOffset{0.0f, -40.0f, 0.0f};

void ShowShadeOn(quillora::ui::QuillButton* button) {
    TutorialController* tutorials = Tutorials();
    if (tutorials == nullptr || tutorials->Shade() == nullptr || button == nullptr) {
        return;
    }
    TutorialShadeExtensions::ShowBindedToRectTransform(*tutorials->Shade(), &button->GetSceneObject().GetTransform(),
                                                       0.0f);
}

// `delay` is in seconds: 0 when the player toggles the tutorial, `WinHintDelay` (3) for the hint
// that `RunLevel` gives.
void ShowHandOn(quillora::ui::QuillButton* button, float delay) {
    TutorialController* tutorials = Tutorials();
    ClickTutorial* hand = tutorials != nullptr ? tutorials->GetClickTutorial() : nullptr;
    if (hand == nullptr || button == nullptr) {
        return;
    }
    ClickTutorialExtensions::ShowBindedToUiObject(*hand, &button->GetSceneObject().GetTransform(), HandOffset, delay);
}

void HideTutorials() {
    if (TutorialController* tutorials = Tutorials()) {
        tutorials->HideAll();
    }
}

} // namespace

void GameSession::Describe(engine::TypeBuilder<GameSession>& type) {
    type.Field("_canvas", &GameSession::_canvas);
    type.Field("_winButton", &GameSession::_winButton);
    type.Field("_loseButton", &GameSession::_loseButton);
    type.Field("_clickTutorialButton", &GameSession::_clickTutorialButton);
    type.Field("_cube", &GameSession::_cube);
}

void GameSession::HandleCreated() {
    if (engine::Canvas* canvas = _canvas.Get()) {
        if (quillora::UICamera* camera = quillora::UICamera::Instance(); camera != nullptr && camera->Camera()) {
            canvas->SetWorldCamera(camera->Camera());
        }
        canvas->GetSceneObject().SetActive(false);
    }
    if (quillora::ui::QuillButton* win = _winButton.Get()) {
        // Bound to the component's lifetime, so the subscription ends with the panel. The manager
        // is looked up at the click and may be missing then.
        win->OnClick.SubscribeFor(GetLifetime(), [] {
            if (GameManager* manager = GameManager::Instance()) {
                manager->CompleteLevel(true);
            }
        });
    }
    if (quillora::ui::QuillButton* lose = _loseButton.Get()) {
        lose->OnClick.SubscribeFor(GetLifetime(), [] {
            if (GameManager* manager = GameManager::Instance()) {
                manager->CompleteLevel(false);
            }
        });
    }
    if (quillora::ui::QuillButton* tutorial = _clickTutorialButton.Get()) {
        tutorial->OnClick.SubscribeFor(GetLifetime(), [this] { ToggleTutorial(); });
    }
}

void GameSession::ToggleTutorial() {
    // Flipped before the test, so the flag already names the wanted state: from false, the first
    // click shows shade and hand, the second hides them.
    _tutorialShown = !_tutorialShown;
    if (_tutorialShown) {
        ShowShadeOn(_clickTutorialButton.Get());
        ShowHandOn(_clickTutorialButton.Get(), 0.0f);
    } else {
        HideTutorials();
    }
}

void GameSession::RunLevel() {
    if (engine::Canvas* canvas = _canvas.Get()) {
        canvas->GetSceneObject().SetActive(true);
    }
    _running = true;
    ShowHandOn(_winButton.Get(), WinHintDelay);
}

void GameSession::StopLevel() {
    if (engine::Canvas* canvas = _canvas.Get()) {
        canvas->GetSceneObject().SetActive(false);
    }
    _running = false;
    // Without settings the earlier values stay, which are 0 and 0 until a stop has found some.
    if (const std::shared_ptr<GameSettings> settings = GameSettings::Instance()) {
        _reward = settings->DefaultLevelReward();
        _rewardMultiplier = settings->DefaultLevelRewardMultiplier();
    }
    HideTutorials();
}

void GameSession::HandleUpdate() {
    if (!_running) {
        return;
    }
    if (engine::Transform* cube = _cube.Get()) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of
        // 0.02 s turns the cube by 1.8 degrees, and a full turn takes 4 s.
        cube->Rotate({0.0f, CubeDegreesPerSecond * engine::Time::DeltaTime(), 0.0f});
    }
}

} // namespace stowly
