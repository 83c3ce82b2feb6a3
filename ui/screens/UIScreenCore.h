#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "toolkit/haptics/HapticFeedbackType.h"
#include "toolkit/input/IBackButtonHandler.h"
#include "ui/screens/IUIScreen.h"

namespace engine {
class Canvas;
class CanvasGroup;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora::ui {

/// What every screen shares whatever its parameter and result types: its canvas and root group, its place in the
/// screen stack, its opening sound and haptic, and the unloading of its scene. Screens derive from `UIScreen`, which
/// adds the typed opening and closing on top of this. Main thread only.
class UIScreenCore : public engine::Component, public IUIScreen, public IBackButtonHandler {
public:
    /// Stored under "_excludeFromLayout", "_canvas", "_rootCanvasGroup", "_openedSfx" (a sound's path),
    /// "_muteOpenSfx", "_openedHaptic" (a `HapticFeedbackType` number), "_lockSortingOrder" and "_lockPlaneDistance".
    static void Describe(engine::TypeBuilder<UIScreenCore>& type);

    /// The canvas's sorting order (0 without a canvas); the setter does nothing while the order is locked.
    int Order() const override;
    void SetOrder(int order) override;
    /// The canvas's plane distance (0 without a canvas); the setter does nothing while the distance is locked.
    float PlaneDistance() const override;
    void SetPlaneDistance(float distance) override;

    /// The last value set; the setter also sets the root canvas group's interactable flag, or warns without one.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// What the screen does with a back press. The base leaves the answer unset, which holds the press.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    /// Whether closing has begun; an instance closes once.
    bool IsClosing() const { return _isClosingInvoked; }

    engine::Canvas* GetCanvas() const { return _canvas.Get(); }
    engine::CanvasGroup* RootCanvasGroup() const { return _rootCanvasGroup.Get(); }

protected:
    UIScreenCore() = default;

    /// The first call marks the screen as closing, makes it non-interactable and raises the closing event; later
    /// calls do nothing. Overrides of `Close` call it before their closing animation.
    void ClosingStarted();
    void SetInputActive(bool active) { SetInteractable(active); }
    /// Lays out the canvas's rectangle at once (after filling content, before animating it in).
    void ForceRebuildLayoutImmediate();
    /// The opening sound (unless muted, through the scene's sound manager, ducking the music) and haptic.
    void PlayOpenedFeedback();
    /// Unloads the scene that holds the screen; `unloaded` runs once its objects, this screen included, are gone.
    /// Later calls do nothing.
    void UnloadScene(std::function<void()> unloaded);

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;

private:
    virtual void RaiseScreenClosing() = 0;

    bool _excludeFromLayout = false;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _rootCanvasGroup;
    std::string _openedSfx;
    bool _muteOpenSfx = false;
    HapticFeedbackType _openedHaptic = HapticFeedbackType::RigidImpact;
    bool _lockSortingOrder = false;
    bool _lockPlaneDistance = false;
    bool _interactable = false;
    bool _isClosingInvoked = false;
    bool _unloading = false;
};

} // namespace quillora::ui
