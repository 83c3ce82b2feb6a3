#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/ICanvasCamera.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Selectable.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "tests/game/screens/ScreensFixture.h"

namespace stowly::testing {

/// The screens fixture with a finger: taps go through the input devices and the event system as a player's do, and
/// the frame can be drawn at any phone or tablet size.
class ScreenTouchTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::InputDevices::Reset();
        engine::InputSystem::Install();
        scene->CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    }

    void TearDown() override {
        if (_window != nullptr) {
            engine::RenderDevice::Shutdown();
            _window.reset();
        }
        ScreensTest::TearDown();
    }

    /// A headless window of `width` x `height` pixels to draw into; the screen takes its size.
    void OpenWindowOf(int width, int height) {
        _window = engine::Window::Create({.width = width, .height = height, .headless = true, .vsync = false});
        engine::RenderDevice::Initialize(*_window);
    }

    /// Taps the centre of the button at `path` under `root`, when a finger there would reach it (the topmost thing
    /// under it is the button or a part of it); false, and no touch, otherwise.
    static bool Tap(engine::SceneObject& root, const std::string& path) {
        engine::SceneObject* object = root.Find(path);
        const auto* button = object != nullptr ? object->GetComponent<engine::Selectable>() : nullptr;
        const auto* rect = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
        const auto* canvas = object != nullptr ? object->GetComponentInParent<engine::Canvas>() : nullptr;
        engine::EventSystem* events = engine::EventSystem::Current();
        if (button == nullptr || rect == nullptr || canvas == nullptr || events == nullptr) {
            return false;
        }
        const std::array<engine::Vector3, 4> corners = rect->WorldCorners();
        const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        const engine::ICanvasCamera* camera = canvas->EventCamera();
        const engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(middle) : middle;
        bool reached = false;
        for (const engine::SceneObject* on = events->RaycastTopmost({screen.x, screen.y}).object.Get(); on != nullptr;
             on = on->Parent()) {
            reached = reached || on == object;
        }
        if (!reached) {
            return false;
        }
        engine::InputDevices::InjectTouch(0, engine::TouchAction::Down, screen.x, screen.y);
        Frame(2);
        engine::InputDevices::InjectTouch(0, engine::TouchAction::Up, screen.x, screen.y);
        Frame(1);
        return true;
    }

    /// Draws the frame into `<temp>/<name>-<width>x<height>-<pid>.png` for people to look at.
    static std::filesystem::path ShotAtSize(const std::string& name) {
        const std::string size =
            std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height());
        const auto path =
            std::filesystem::temp_directory_path() / (name + "-" + size + "-" + std::to_string(::getpid()) + ".png");
        std::string error;
        EXPECT_TRUE(engine::RenderPipeline::CaptureFrame(path, &error)) << error;
        return path;
    }

private:
    std::unique_ptr<engine::Window> _window;
};

} // namespace stowly::testing
