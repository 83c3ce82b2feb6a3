/*
 * Sets up an engine without a window, so that console widgets can be tested on a real canvas with
 * injected touches. SetUp points the asset folder at the source tree, installs the runtime, the
 * component types and the input, and creates a fresh scene with an event system and a canvas.
 * Derived fixtures call it before their own set-up, since Place needs canvasObject. Time passes
 * only when Frame is called.
 */
#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace vantor::devconsole::testing {

/// The console's real templates over a 1080 x 1920 overlay canvas with an event system, without a window.
class ConsoleWidgetFixture : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    void SetUp() override {
        // The test stops here if the variable is missing, since the templates' path is built from
        // it. The path is set before anything is installed.
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
        engine::SceneRuntime::Install();
        nookwise::RegisterComponentTypes();
        engine::SceneFiles::Install();
        // Input state is shared by the whole process; this clears what an earlier test may have
        // left pressed.
        engine::InputDevices::Reset();
        engine::InputSystem::Install();
        engine::Screen::SetSize(1080, 1920);
        scene = &engine::Scenes::Create("ConsoleWidgetTest");
        engine::Scenes::SetActive(*scene);
        scene->CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        canvasObject = &scene->CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        Frame();
    }

    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The step is fixed, so 60 frames are one second for the widgets, however long they
            // really take.
            engine::FrameLoop::RunFrame(FrameSeconds, false);
        }
    }

    /// Puts a widget's rectangle under the canvas, centred at `center`, `size` large.
    void Place(engine::RectTransform& rect, engine::Vector2 center, engine::Vector2 size) const {
        rect.GetSceneObject().SetParent(canvasObject, false);
        // Both anchors lie at the canvas's lower left corner, so the centre is counted from there:
        // 540, 960 is the middle of the screen.
        rect.SetLayout({0, 0}, {0, 0}, center, size);
    }

    static void Tap(float x, float y) {
        engine::InputDevices::InjectTouch(0, engine::TouchAction::Down, x, y);
        // Down and up each get a frame, so the press is handled before the release arrives.
        Frame();
        engine::InputDevices::InjectTouch(0, engine::TouchAction::Up, x, y);
        Frame();
    }

    engine::Scene* scene = nullptr;
    engine::SceneObject* canvasObject = nullptr;
};

} // namespace vantor::devconsole::testing
