/*
 * Checks that the debug view shows one mark per active finger and writes the gesture's focus point
 * as text. Pointers go straight into the gesture, and the view catches up when a frame runs, so a
 * frame follows each change before the checks.
 */
#include <gtest/gtest.h>

#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/input/DragAndScaleGesture.h"
#include "game/input/DragAndScaleGestureDebug.h"

namespace stowly {
namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

TEST(DragAndScaleGestureDebug, MarksEachActiveFingerAndForgetsLiftedOnes) {
    engine::SceneRuntime::Install();
    engine::RegisterCanvasTypes(); // the finger marks are copies of the template
    engine::Scene& scene = engine::Scenes::Create("GestureDebug");
    engine::Scenes::SetActive(scene);
    engine::SceneObject& area = scene.CreateObject("Area");
    area.AddComponent<engine::RectTransform>();
    auto& gesture = area.AddComponent<DragAndScaleGesture>();
    engine::SceneObject& mark = area.CreateChild("Mark");
    mark.AddComponent<engine::RectTransform>();
    mark.AddComponent<engine::Image>();
    // The template is hidden, and it is not counted among the touch images.
    mark.SetActive(false);
    engine::SceneObject& info = area.CreateChild("Info");
    info.AddComponent<engine::RectTransform>();
    auto& text = info.AddComponent<engine::Text>();
    auto& debug = area.AddComponent<DragAndScaleGestureDebug>();
    debug.SetGesture(&gesture);
    // The second view is left out, and the marks and the text work without it.
    debug.SetViews(mark.GetComponent<engine::Image>(), nullptr, &text);

    gesture.AddPointer(1, {100, 200});
    gesture.AddPointer(2, {300, 200});
    engine::FrameLoop::RunFrame(FrameSeconds, false);
    EXPECT_EQ(debug.TouchImages().size(), 2u);
    // The focus is midway between the fingers: (100 + 300) / 2 = 200, with y unchanged.
    EXPECT_NE(text.GetText().find("FocusPoint: (200.00, 200.00)"), std::string::npos) << text.GetText();
    gesture.RemovePointer(1);
    engine::FrameLoop::RunFrame(FrameSeconds, false);
    EXPECT_EQ(debug.TouchImages().size(), 1u);
    // The marks are keyed by pointer id, so this proves that the mark left belongs to the finger
    // still down.
    EXPECT_EQ(debug.TouchImages().count(2), 1u);
}

} // namespace
} // namespace stowly
