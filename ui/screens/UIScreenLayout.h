#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "toolkit/common/TypeNames.h"
#include "ui/screens/IUIScreen.h"
#include "ui/screens/UIScreenConfig.h"

namespace quillora::ui {

/// The stack of open screens. Each screen added goes above every open one (sorting order one more than the
/// highest) and one plane-distance step nearer to the camera, and is pushed on the back-button stack of the
/// user-input service when there is one. Removing a screen moves no other. Main thread only.
class UIScreenLayout {
public:
    UIScreenLayout() = delete;

    /// Places `screen` above the open screens and registers it; `screen` must be a component (it is held by `Ref`).
    static void AddScreen(IUIScreen& screen);
    /// Drops `screen` from the stack and the back-button stack; nothing when it is not open.
    static void RemoveScreen(IUIScreen& screen);
    /// The start order when no screen is open, else the highest order among the open screens.
    static int GetMaxOrder();

    /// The first open screen, in the order they were added, that is a T; null when none is.
    template <class T>
    static T* FindScreen() {
        for (const engine::Ref<IUIScreen>& screen : Live()) {
            if (auto* found = dynamic_cast<T*>(screen.Get())) {
                return found;
            }
        }
        return nullptr;
    }
    /// The class's short name, which names the scene that holds the screen.
    template <class T>
    static std::string GetSceneName() {
        return TypeNames::ShortName<T>();
    }
    /// The open screens, in the order they were added (destroyed ones left out).
    static std::vector<IUIScreen*> Screens();
    /// Whether some screen is open; asks without building a list, so per-touch callers stay free of allocations.
    static bool AnyScreenOpen();

    /// The start order; `OrderStart` is the same value.
    static int Order() { return _order; }
    static void SetOrder(int order) { _order = order; }
    static int OrderStart() { return _order; }
    static void SetOrderStart(int order) { _order = order; }
    /// The first screen's plane distance; `UiPlaneStart` is the same value.
    static float PlaneDistance() { return _planeDistance; }
    static void SetPlaneDistance(float distance) { _planeDistance = distance; }
    static float UiPlaneStart() { return _planeDistance; }
    static void SetUiPlaneStart(float distance) { _planeDistance = distance; }
    /// The plane distance added for each screen above the start order; `UiPlaneDistance` is the same value.
    static float PlaneDistanceStep() { return _planeDistanceStep; }
    static void SetPlaneDistanceStep(float step) { _planeDistanceStep = step; }
    static float UiPlaneDistance() { return _planeDistanceStep; }
    static void SetUiPlaneDistance(float step) { _planeDistanceStep = step; }
    /// Copies the configuration's three values (the toolkit plugin does before any screen opens).
    static void Configure(const UIScreenConfig& config);

private:
    static const std::vector<engine::Ref<IUIScreen>>& Live();

    static inline int _order = UIScreenConfig::DefaultOrder;
    static inline float _planeDistance = UIScreenConfig::DefaultPlaneDistance;
    static inline float _planeDistanceStep = UIScreenConfig::DefaultPlaneDistanceStep;
    static inline std::vector<engine::Ref<IUIScreen>> _screenList;
};

} // namespace quillora::ui
