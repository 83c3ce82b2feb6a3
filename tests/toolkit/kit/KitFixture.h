#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"

namespace quillora::testing {

constexpr double FrameSeconds = 1.0 / 60.0;

/// A scene of its own on a phone-sized screen, stepped one frame at a time.
class KitTest : public ::testing::Test {
public:
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::FrameLoop::RunFrame(FrameSeconds, false);
        }
    }

    /// Frames for `seconds` of time, rounded up.
    static void StepSeconds(double seconds) { Step(static_cast<int>(seconds / FrameSeconds + 0.999)); }

protected:
    void SetUp() override {
        engine::SceneRuntime::Install();
        engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
    }

    engine::Scene& scene = engine::Scenes::Create("Kit");
};

} // namespace quillora::testing
