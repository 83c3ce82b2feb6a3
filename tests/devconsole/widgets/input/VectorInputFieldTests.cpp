/*
 * Checks that the vector fields act as one value over several float fields. Typing goes into a
 * single component, yet the vector's handler receives the whole vector, and the end of that
 * component's edit becomes the end of the vector's edit. A value set from code travels the other
 * way, into the text of each component, and raises neither event.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "devconsole/widgets/ConsoleVertictalLayout.h"
#include "devconsole/widgets/input/Vector2InputField.h"
#include "devconsole/widgets/input/Vector3InputField.h"
#include "engine/canvas/RectTransform.h"
#include "tests/devconsole/widgets/ConsoleWidgetFixture.h"

namespace vantor::devconsole {
namespace {

using testing::ConsoleWidgetFixture;

class VectorInputFieldTest : public ConsoleWidgetFixture {
protected:
    static void Type(std::string_view text) {
        engine::InputDevices::InjectText(text);
        Frame();
    }
    // Holds the key for one frame and releases it in the next, so that press and release are not
    // merged into one.
    static void Press(std::string_view key) {
        engine::InputDevices::InjectKey(key, true);
        Frame();
        engine::InputDevices::InjectKey(key, false);
        Frame();
    }
    /// Taps the centre of a component field once the layout has placed it.
    static void TapField(const FloatInputField& field) {
        // Corners 0 and 2 lie diagonally opposite, so the mean of their x and y is the middle of
        // the field.
        const std::array<engine::Vector3, 4> corners = field.GetRectTransform().WorldCorners();
        Tap((corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f);
        ASSERT_TRUE(field.View().IsFocused());
    }
};

TEST_F(VectorInputFieldTest, TypingIntoOneComponentRaisesTheWholeVectorAndEndsTheEdit) {
    ConsoleVertictalLayout& column = ConsoleVertictalLayout::Create();
    Place(column.GetRectTransform(), {540, 1000}, {1000, 400});
    Vector3InputField& field = Vector3InputField::AddVector3Property(column, "Offset");
    field.SetValue(engine::Vector3{1.0f, 2.0f, 3.0f});
    EXPECT_EQ(field.ComponentField(1).View().Text(), "2");
    int changes = 0;
    int ends = 0;
    engine::Vector3 seen;
    field.AddValueChangedHandler([&](Vector3InputField& changed) {
        ++changes;
        seen = changed.Value();
    });
    field.AddEndEditHandler([&](Vector3InputField&) { ++ends; });
    // The column needs to lay out its rows first, because TapField reads the component's world
    // corners to find where to tap.
    Frame(2);
    TapField(field.ComponentField(0));
    Press("backspace"); // the emptied field reads 0 and shows it
    Type("1.05");       // a fraction stays as typed inside the vector too
    // The text typed lands behind the 0 left by the backspace. It reads 1.05, but the leading 0
    // stays because a text with a fraction is not rewritten while it is edited.
    EXPECT_EQ(field.ComponentField(0).View().Text(), "01.05");
    // Only x was typed; y and z still come from the SetValue above.
    EXPECT_EQ(seen, (engine::Vector3{1.05f, 2.0f, 3.0f}));
    EXPECT_EQ(ends, 0);
    Press("enter");
    EXPECT_EQ(ends, 1);
    EXPECT_GT(changes, 0);
}

TEST_F(VectorInputFieldTest, ValueFromCodeRewritesEveryComponentQuietly) {
    Vector2InputField field;
    int events = 0;
    // Both handlers count into one number, so a single check for 0 covers both events.
    field.AddValueChangedHandler([&](Vector2InputField&) { ++events; });
    field.AddEndEditHandler([&](Vector2InputField&) { ++events; });
    field.SetValue(engine::Vector2{-4.5f, 8.0f});
    EXPECT_EQ(field.ComponentField(0).View().Text(), "-4.5");
    EXPECT_EQ(field.ComponentField(1).View().Text(), "8");
    EXPECT_EQ(field.Layout().Widgets().size(), 4u); // "X:", x, "Y:", y
    EXPECT_EQ(events, 0);
}

} // namespace
} // namespace vantor::devconsole
