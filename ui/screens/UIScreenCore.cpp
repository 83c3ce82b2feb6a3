/*
 * Carries a screen from being enabled to its scene being unloaded. Enabling finds the canvas and
 * root group, points the canvas at the interface camera and, unless the screen is excluded, enters
 * it in `UIScreenLayout`, which calls back into the order and plane-distance setters. Disabling
 * takes it out again. Closing and unloading are separate steps, each guarded by its own flag, and
 * neither starts the other here.
 */
#include "ui/screens/UIScreenCore.h"

#include <memory>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "toolkit/audio/AudioLibrary.h"
#include "toolkit/audio/SoundManager.h"
#include "toolkit/cameras/UICamera.h"
#include "toolkit/haptics/HapticService.h"
#include "ui/screens/UIScreenLayout.h"

namespace quillora::ui {

void UIScreenCore::Describe(engine::TypeBuilder<UIScreenCore>& type) {
    type.Field("_excludeFromLayout", &UIScreenCore::_excludeFromLayout);
    type.Field("_canvas", &UIScreenCore::_canvas);
    type.Field("_rootCanvasGroup", &UIScreenCore::_rootCanvasGroup);
    type.Field("_openedSfx", &UIScreenCore::_openedSfx);
    type.Field("_muteOpenSfx", &UIScreenCore::_muteOpenSfx);
    // Data holds the enumerator's number, so renumbering `HapticFeedbackType` would change the
    // haptic of screens already stored.
    type.Property(
        "_openedHaptic", [](const UIScreenCore& screen) { return static_cast<int>(screen._openedHaptic); },
        [](UIScreenCore& screen, int value) { screen._openedHaptic = static_cast<HapticFeedbackType>(value); });
    type.Field("_lockSortingOrder", &UIScreenCore::_lockSortingOrder);
    type.Field("_lockPlaneDistance", &UIScreenCore::_lockPlaneDistance);
}

int UIScreenCore::Order() const {
    return _canvas ? _canvas->SortingOrder() : 0;
}

void UIScreenCore::SetOrder(int order) {
    // A locked screen keeps the order its canvas already has, yet it still counts in
    // `UIScreenLayout::GetMaxOrder`, so screens added later go above that order.
    if (!_lockSortingOrder && _canvas) {
        _canvas->SetSortingOrder(order);
    }
}

float UIScreenCore::PlaneDistance() const {
    return _canvas ? _canvas->PlaneDistance() : 0.0f;
}

void UIScreenCore::SetPlaneDistance(float distance) {
    if (!_lockPlaneDistance && _canvas) {
        _canvas->SetPlaneDistance(distance);
    }
}

void UIScreenCore::SetInteractable(bool interactable) {
    // The value is recorded before the group is looked at, so `Interactable` reports it even when
    // there is no group to apply it to.
    _interactable = interactable;
    if (_rootCanvasGroup) {
        _rootCanvasGroup->SetInteractable(interactable);
    } else {
        engine::Log::Warning("{} doesn't have root CanvasGroup! Please, fix!", GetSceneObject().Name());
    }
}

void UIScreenCore::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {}

void UIScreenCore::ClosingStarted() {
    if (_isClosingInvoked) {
        return;
    }
    // Set before the event is raised, so a handler that leads back here returns at once and the
    // event goes out a single time.
    _isClosingInvoked = true;
    SetInteractable(false);
    RaiseScreenClosing();
}

void UIScreenCore::ForceRebuildLayoutImmediate() {
    if (_canvas) {
        if (auto* rect = _canvas->GetComponent<engine::RectTransform>()) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

void UIScreenCore::PlayOpenedFeedback() {
    // Muting or a missing sound manager silences only the sound; the haptic below still plays. The
    // screen's own sound comes first, then the library's default clip, and with neither nothing is
    // played.
    if (SoundManager* sounds = SoundManager::Instance(); sounds != nullptr && !_muteOpenSfx) {
        if (!_openedSfx.empty()) {
            sounds->PlaySfx(_openedSfx, DuckType::MusicOnly);
        } else if (auto clip = AudioLibrary::Instance().DefaultScreenOpening()) {
            sounds->PlaySfx(std::move(clip), DuckType::MusicOnly);
        }
    }
    HapticService::Instance().DoFeedback(_openedHaptic);
}

void UIScreenCore::UnloadScene(std::function<void()> unloaded) {
    if (_unloading) {
        return;
    }
    engine::Scene* scene = GetSceneObject().GetScene();
    // Without a scene the call ends before `_unloading` is set, so a later call can still unload;
    // `unloaded` is not run in this case.
    if (scene == nullptr) {
        return;
    }
    _unloading = true;
    // The notification comes with the scene's name alone; the screen being gone tells this copy's unload from that
    // of another copy of the same scene.
    const engine::Ref<UIScreenCore> self(this);
    // The handler has to remove itself, but its token exists only after subscribing, so both share
    // this holder, which is filled by the assignment. The subscription is tied to the
    // application's lifetime because it must outlive the screen, and it is made before the unload
    // is requested so that the notification can't be missed.
    auto token = std::make_shared<engine::SubscriptionToken>();
    *token = engine::Scenes::SceneUnloaded().SubscribeFor(
        engine::ApplicationLifetime(),
        [self, token, name = scene->Name(), unloaded = std::move(unloaded)](const std::string& unloadedName) {
            // `self` turns false once this screen is destroyed. With two copies of one scene open,
            // the other copy's unload matches the name while `self` still holds, so it is ignored
            // and the wait goes on.
            if (unloadedName != name || self) {
                return;
            }
            engine::Scenes::SceneUnloaded().Unsubscribe(*token);
            if (unloaded) {
                unloaded();
            }
        });
    engine::Scenes::Unload(*scene);
}

void UIScreenCore::HandleEnabled() {
    // A reference that is already set is kept; the lookup on the screen's own object only fills an
    // empty one.
    if (!_canvas) {
        _canvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
    }
    if (!_rootCanvasGroup) {
        _rootCanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    }
    if (_canvas) {
        // Drawn by the interface camera, which also gives the figures standing on a screen their depth; without one
        // the canvas falls back to the screen overlay.
        _canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        const UICamera* camera = UICamera::Instance();
        _canvas->SetWorldCamera(camera != nullptr ? camera->Camera() : nullptr);
    }
    // Must come after the canvas lookup: `AddScreen` sets the order and plane distance at once,
    // and both setters do nothing without a canvas. Enabling a screen again places it anew, above
    // those open at that time.
    if (!_excludeFromLayout) {
        UIScreenLayout::AddScreen(*this);
    }
}

void UIScreenCore::HandleDisabled() {
    if (!_excludeFromLayout) {
        UIScreenLayout::RemoveScreen(*this);
    }
}

void UIScreenCore::HandleDestroyed() {
    // Kills by this object's address, so it reaches the tweens that were given that same id.
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(this)));
}

} // namespace quillora::ui
