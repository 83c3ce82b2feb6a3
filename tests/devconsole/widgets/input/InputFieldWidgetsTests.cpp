/*
 * Types into the int and float fields through injected input and checks the shown text, the parsed
 * value and the events raised. Each change of the text is parsed: a text that gives a value
 * updates the field and raises value-changed, and one that does not leaves the last value in
 * place. Ending the edit raises end-edit only if a value came out of it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/widgets/input/FloatInputField.h"
#include "devconsole/widgets/input/IntInputField.h"
#include "devconsole/widgets/input/StringInputField.h"
#include "tests/devconsole/widgets/ConsoleWidgetFixture.h"

namespace vantor::devconsole {
namespace {

using testing::ConsoleWidgetFixture;

// Fields are tapped at (540, 1000) and typed into, as a player would.
class InputFieldWidgetsTest : public ConsoleWidgetFixture {
protected:
    // Attaches both handlers before the tap, so anything the tap raised would be recorded too. The
    // assertion leaves only this helper when it fails; the test itself runs on.
    template <class F>
    void Focus(F& field) {
        Place(field.GetRectTransform(), {540, 1000}, {400, 110});
        field.AddValueChangedHandler(
            [this](F& changed) { values.push_back(F::ConvertValueToString(changed.Value())); });
        field.AddEndEditHandler([this](F&) { ++ends; });
        Frame();
        Tap(540, 1000);
        ASSERT_TRUE(field.View().IsFocused());
    }

    static void Type(std::string_view text) {
        engine::InputDevices::InjectText(text);
        Frame();
    }

    // Key down and key up get a frame each, so the field sees them as separate changes.
    static void Press(std::string_view key) {
        engine::InputDevices::InjectKey(key, true);
        Frame();
        engine::InputDevices::InjectKey(key, false);
        Frame();
    }

    std::vector<std::string> values;
    int ends = 0;
};

TEST_F(InputFieldWidgetsTest, IntFieldTakesDigitsOnlyAndRewritesWhatItParses) {
    IntInputField field;
    EXPECT_EQ(field.View().Text(), "0");
    Focus(field);
    Press("backspace"); // the emptied field reads 0 and shows it
    EXPECT_EQ(field.View().Text(), "0");
    Type("-a.0");
    // Typed after the shown 0, this reads 7, and the rewrite drops the leading zeros.
    Type("07");
    EXPECT_EQ(field.Value(), 7);
    EXPECT_EQ(field.View().Text(), "7");
    Type("99999999999"); // past the range: stays as typed, the value keeps 7
    EXPECT_EQ(field.Value(), 7);
    Press("enter");
    EXPECT_EQ(ends, 1);
    field.SetValue(-40);
    EXPECT_EQ(field.View().Text(), "-40");
    // The last report is still the typed 7: setting -40 from code raised nothing.
    EXPECT_EQ(values.back(), "7");
}

TEST_F(InputFieldWidgetsTest, FloatFieldKeepsATypedFractionUntilTheEditEnds) {
    FloatInputField field;
    Focus(field);
    Type("1"); // after the "0" a new field shows: "01" reads 1 and is rewritten
    Type(",");
    EXPECT_EQ(field.View().Text(), "1,"); // waits for a digit
    EXPECT_FLOAT_EQ(field.Value(), 1.0f);
    Type("0");
    EXPECT_EQ(field.View().Text(), "1,0");
    Type("5");
    // A second separator is refused, whether point or comma, so the text stays "1,05".
    Type(".");
    EXPECT_EQ(field.View().Text(), "1,05");
    EXPECT_FLOAT_EQ(field.Value(), 1.05f);
    Press("enter");
    EXPECT_EQ(field.View().Text(), "1.05");
    EXPECT_EQ(ends, 1);
    // "01", "1,0" and "1,05" each parsed and each reported, even though the first two both read 1.
    // The unfinished "1,", the refused point and the rewrite on enter add no entry.
    EXPECT_EQ(values, (std::vector<std::string>{"1", "1", "1.05"}));
}

TEST_F(InputFieldWidgetsTest, EndEditFollowsOnlyAnEditThatGaveAValue) {
    FloatInputField field;
    Focus(field);
    Press("enter");
    EXPECT_EQ(ends, 0);
    StringInputField name;
    name.SetValue("Oak");
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(name.View().Text(), "Oak");
    float parsed = 0.0f;
    EXPECT_TRUE(FloatInputField::TryConvertStringToValue(" -2.5e1 ", parsed));
    EXPECT_FLOAT_EQ(parsed, -25.0f);
    // A separator needs a digit after it, the same rule that left "1," waiting during typing.
    EXPECT_FALSE(FloatInputField::TryConvertStringToValue("3,", parsed));
}

} // namespace
} // namespace vantor::devconsole
