/*
 * Checks how a slider's value, its text and the inner control stay in step. A value set from code
 * is stored and shown as given, even outside the range, while the control stops at its limit
 * without a report. When the control itself moves, by a drag or a changed limit, its position
 * becomes the value and the handler is raised.
 */
#include <gtest/gtest.h>

#include "devconsole/widgets/slider/FloatSlider.h"
#include "devconsole/widgets/slider/IntSlider.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "tests/devconsole/widgets/ConsoleWidgetFixture.h"

namespace vantor::devconsole {
namespace {

using testing::ConsoleWidgetFixture;

class SliderWidgetsTest : public ConsoleWidgetFixture {};

TEST_F(SliderWidgetsTest, ValueAboveTheRangeIsKeptWhileTheControlClampsQuietly) {
    IntSlider slider;
    int raised = 0;
    slider.AddValueChangedHandler([&raised](IntSlider&) { ++raised; });
    slider.SetMaxValue(10).SetValue(25);
    EXPECT_EQ(slider.Value(), 25);
    EXPECT_EQ(slider.View().Text()->GetText(), "25");
    EXPECT_FLOAT_EQ(slider.View().Slider().Value(), 10.0f);
    EXPECT_EQ(raised, 0);
    // 3 fits the range, but a minimum of 6 then pushes the control from 3 to 6, and that move
    // raises the handler once.
    slider.SetValue(3).SetMinValue(6); // the control clamps and reports it
    EXPECT_EQ(slider.Value(), 6);
    EXPECT_EQ(slider.View().Text()->GetText(), "6");
    EXPECT_EQ(raised, 1);
    // Conversion cuts towards zero: -2.9 gives -2, not -3.
    EXPECT_EQ(IntSlider::ConvertFloatToValue(-2.9f), -2);
}

TEST_F(SliderWidgetsTest, DraggingReportsTheNewValue) {
    FloatSlider slider;
    slider.SetMaxValue(2.0f);
    Place(slider.GetRectTransform(), {540, 1000}, {1000, 110}); // the control spans x 40 to 920
    float reported = -1.0f;
    slider.AddValueChangedHandler([&reported](FloatSlider& changed) { reported = changed.Value(); });
    Frame();
    Tap(920, 1000);
    EXPECT_FLOAT_EQ(reported, 2.0f);
    EXPECT_EQ(slider.View().Text()->GetText(), "2");
}

TEST_F(SliderWidgetsTest, HidingTheValueTextGivesTheSliderTheWholeRow) {
    FloatSlider slider;
    auto* control = slider.View().Slider().GetComponent<engine::RectTransform>();
    slider.SetValueViewVisible(false);
    // An offset of 0 puts the control's right edge on the row's; with the text visible it is
    // pulled in by the text's width.
    EXPECT_FLOAT_EQ(control->OffsetMax().x, 0.0f);
    EXPECT_FALSE(slider.View().Text()->GetSceneObject().ActiveSelf());
    slider.SetValueViewVisible(true);
    EXPECT_FLOAT_EQ(control->OffsetMax().x, -slider.ValueViewWidth());
    EXPECT_FLOAT_EQ(slider.ValueViewWidth(), 110.0f);
}

} // namespace
} // namespace vantor::devconsole
