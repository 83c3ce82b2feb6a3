#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

/// A 1080 x 1920 screen with an overlay canvas at scale 1 and an event system; input injected is seen by the next
/// frame.
class CanvasFixture : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    void SetUp() override {
        InputDevices::Reset();
        InputSystem::Install();
        Screen::SetSize(1080, 1920);
        Time::SetTimeScale(1.0f);
        scene = &Scenes::Create("CanvasTest");
        Scenes::SetActive(*scene);
        scene->CreateObject("EventSystem").AddComponent<EventSystem>();
        canvasObject = &scene->CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        Frame();
    }

    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            FrameLoop::RunFrame(FrameSeconds, false);
        }
    }

    /// A child rectangle placed by anchors, anchored position and size.
    static RectTransform& AddRect(SceneObject& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax,
                                  Vector2 position, Vector2 size) {
        SceneObject& object = parent.CreateChild(std::move(name));
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetLayout(anchorMin, anchorMax, position, size);
        return rect;
    }

    /// An image of `size` centred at `center` (canvas units from the lower left of the screen).
    Image& AddImage(SceneObject& parent, std::string name, Vector2 center, Vector2 size) {
        RectTransform& rect = AddRect(parent, std::move(name), {0, 0}, {0, 0}, center, size);
        return rect.GetSceneObject().AddComponent<Image>();
    }

    static void Tap(float x, float y) {
        InputDevices::InjectTouch(0, TouchAction::Down, x, y);
        Frame();
        InputDevices::InjectTouch(0, TouchAction::Up, x, y);
        Frame();
    }

    Scene* scene = nullptr;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace engine::testing
