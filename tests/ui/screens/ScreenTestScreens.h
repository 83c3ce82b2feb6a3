#pragma once

#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Scene.h"
#include "toolkit/input/BackButtonPressedEventArgsExtensions.h"
#include "ui/screens/HudManager.h"
#include "ui/screens/UIScreen.h"
#include "ui/screens/UIShadow.h"

namespace quillora::ui::testing {

/// A screen that opens with a number, counts its openings and closes with "back" on the back key.
class NumberScreen final : public UIScreen<NumberScreen, int, std::string> {
public:
    void OnLoaded(int parameters) override {
        opened = parameters;
        ++loadedCount;
        UIScreen::OnLoaded(parameters);
    }
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
        BackButtonPressedEventArgsExtensions::Suppress(args);
        Close("back");
    }

    int opened = 0;
    int loadedCount = 0;
};

/// A screen class whose scene lacks it.
class MissingScreen final : public UIScreen<MissingScreen> {};

/// Builds the screens' scenes the way their files would: a root with a canvas, a root group and the screen.
inline void BuildScreenScene(engine::Scene& scene, std::string_view name) {
    engine::SceneObject& root = scene.CreateObject(std::string(name));
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    if (name == "NumberScreen") {
        root.AddComponent<NumberScreen>();
    }
}

/// A HUD whose transit shadow is a full-screen black image.
class ShadowHud final : public HudManager {};

} // namespace quillora::ui::testing
