/*
 * Checks how an InputField takes focus, filters and limits typed text, and reports changes and the
 * end of an edit. The fixture builds one field and records its two events in separate vectors.
 * Text and keys are injected as device input and handled in the frame that follows, so a test
 * first taps a field to focus it and then types.
 */
#include <gtest/gtest.h>

#include "engine/canvas/InputField.h"
#include "engine/canvas/Text.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace engine {
namespace {

using testing::CanvasFixture;

class InputFieldTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        field = &AddField("Field", {540, 600});
        field->OnValueChanged.Subscribe(*field, [this](const std::string& text) { changes.push_back(text); });
        field->OnEndEdit.Subscribe(*field, [this](const std::string& text) { ends.push_back(text); });
        Frame();
    }

    InputField& AddField(std::string name, Vector2 center) {
        Image& back = AddImage(*canvasObject, std::move(name), center, {600, 100});
        InputField& input = back.GetSceneObject().AddComponent<InputField>();
        RectTransform& textRect = AddRect(back.GetSceneObject(), "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        input.SetTextComponent(&textRect.GetSceneObject().AddComponent<Text>());
        return input;
    }

    static void Type(std::string_view text) {
        // The whole string arrives in a single frame, so the tests expect one change event per
        // call, not one per character.
        InputDevices::InjectText(text);
        Frame();
    }

    static void Press(std::string_view key) {
        // Press and release each get a frame of their own, so the key is up again before the next
        // press.
        InputDevices::InjectKey(key, true);
        Frame();
        InputDevices::InjectKey(key, false);
        Frame();
    }

    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndPassesEachCharacterThroughTheValidator) {
    // Returning the null character drops the typed one. The index equals the text length because
    // the caret stays at the end throughout this test.
    field->onValidateInput = [](const std::string& text, std::size_t index, char32_t c) -> char32_t {
        EXPECT_EQ(index, text.size());
        return c >= U'0' && c <= U'9' ? c : U'\0';
    };
    // Nothing has focus yet, so even a valid digit must be ignored.
    Type("9");
    EXPECT_EQ(field->GetText(), "");
    Tap(540, 600);
    EXPECT_TRUE(field->IsFocused());
    Type("1a2-");
    Press("backspace");
    Type("45");
    EXPECT_EQ(field->GetText(), "145");
    // "1a2-" is reduced to "12" and reported once, backspace leaves "1", and "45" completes "145".
    EXPECT_EQ(changes, (std::vector<std::string>{"12", "1", "145"}));
    EXPECT_EQ(field->GetComponentInChildren<Text>()->GetText(), "145");
    Press("enter");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"145"}));
}

TEST_F(InputFieldTest, TouchElsewhereOrAnotherFieldEndsTheEdit) {
    InputField& other = AddField("Other", {540, 1200});
    Frame();
    Tap(540, 600);
    Type("ab");
    // A single tap both ends the first edit and focuses the other field. Only the first field's
    // events are recorded, so the end list holds just "ab".
    Tap(540, 1200);
    EXPECT_TRUE(other.IsFocused());
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));
    Tap(100, 100);
    EXPECT_FALSE(other.IsFocused());
}

TEST_F(InputFieldTest, CharacterLimitCountsCodePointsAndBackspaceRemovesWholeOnes) {
    field->SetCharacterLimit(3);
    Tap(540, 600);
    // Four code points in six bytes. With a limit of three the "s" is dropped and five bytes
    // remain; a limit in bytes would have cut the second accented letter in half.
    Type("\xC3\xA9t\xC3\xA9s");
    EXPECT_EQ(field->GetText(), "\xC3\xA9t\xC3\xA9");
    Press("backspace");
    EXPECT_EQ(field->GetText(), "\xC3\xA9t");
    // Text set from code is cut to the limit too, not only typed text.
    field->SetTextWithoutNotify("abcdef");
    EXPECT_EQ(field->GetText(), "abc");
}

} // namespace
} // namespace engine
