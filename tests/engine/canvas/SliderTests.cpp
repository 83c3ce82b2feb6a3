/*
 * Drives a slider with injected touches and direct setter calls, and checks its value, the anchors
 * of its fill and handle, and the values it reports. The fixture subscribes once and gathers each
 * reported value in a list, so a test can tell a silent change from a notified one.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Slider.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace engine {
namespace {

using testing::CanvasFixture;

// A 1000-unit track from x = 40 to x = 1040, with a fill and a handle.
class SliderTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        Image& track = AddImage(*canvasObject, "Slider", {540, 300}, {1000, 80});
        slider = &track.GetSceneObject().AddComponent<Slider>();
        // Fill and handle start with their anchors at the track's edges. The slider shows its
        // value by moving those anchors, so the tests read anchors and not positions.
        fill = &AddRect(track.GetSceneObject(), "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        handle = &AddRect(track.GetSceneObject(), "Handle", {0, 0}, {0, 1}, {0, 0}, {40, 0});
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->OnValueChanged.Subscribe(*slider, [this](float value) { changes.push_back(value); });
        Frame();
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, PressAndDragFollowTheFingerInWholeNumbers) {
    slider->SetMaxValue(8.0f);
    slider->SetWholeNumbers(true);
    // (290 - 40) / 1000 = 0.25 of the track, and 0.25 * 8 = 2.
    InputDevices::InjectTouch(0, TouchAction::Down, 290, 300); // a quarter along
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 2.0f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.25f);
    InputDevices::InjectTouch(0, TouchAction::Move, 700, 300); // 0.66 along: 5.28 rounds to 5
    Frame();
    InputDevices::InjectTouch(0, TouchAction::Move, 2000, 300); // past the end
    Frame();
    InputDevices::InjectTouch(0, TouchAction::Up, 2000, 300);
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);
    // The release at the same spot adds no fourth entry, and the touch at 2000 is held to the
    // maximum of 8.
    EXPECT_EQ(changes, (std::vector<float>{2.0f, 5.0f, 8.0f}));
}

TEST_F(SliderTest, NewRangeClampsTheValueAndReportsIt) {
    slider->SetMaxValue(10.0f);
    // The silent setter still clamps, 20 to 10, and only leaves out the report.
    slider->SetValueWithoutNotify(20.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    EXPECT_TRUE(changes.empty());
    slider->SetMinValue(12.0f); // above the maximum: the minimum wins
    EXPECT_FLOAT_EQ(slider->Value(), 12.0f);
    EXPECT_EQ(changes, (std::vector<float>{12.0f}));
    // Lowering the minimum first makes the range an ordinary one again, so the new maximum can
    // pull the value down to 4, the top of 0 to 4 and thus 1 when normalized.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(4.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 4.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
}

TEST_F(SliderTest, NonInteractableSliderIgnoresTouches) {
    slider->SetInteractable(false);
    // The tap lands in the middle of the track, where an interactable slider would move to half
    // its range.
    Tap(540, 300);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(changes.empty());
}

} // namespace
} // namespace engine
