/*
 * Drives a Dropdown through simulated taps and direct value changes, and checks its value, its
 * caption and the notifications it sends. The fixture builds the control by hand, with a caption,
 * a hidden list template and three options, and records each notified index in a vector. Tests
 * compare that vector with the expected sequence, so a missing or repeated notification fails them
 * as surely as a wrong value.
 */
#include <gtest/gtest.h>

#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace engine {
namespace {

using testing::CanvasFixture;

// A 400 x 100 control centred at (540, 1000); its list opens below it, one 100-unit row per entry.
class DropdownTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        RegisterCanvasTypes();
        Image& back = AddImage(*canvasObject, "Dropdown", {540, 1000}, {400, 100});
        SceneObject& object = back.GetSceneObject();
        dropdown = &object.AddComponent<Dropdown>();
        RectTransform& caption = AddRect(object, "Caption", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        dropdown->SetCaptionText(&caption.GetSceneObject().AddComponent<Text>());
        // The template hangs on the control's bottom edge. The item inside it hangs from the
        // template's top edge by a top pivot, so a row's height extends downwards from there.
        RectTransform& list = AddRect(object, "Template", {0, 0}, {1, 0}, {0, 0}, {0, 100});
        list.GetSceneObject().AddComponent<Image>();
        RectTransform& item = AddRect(list.GetSceneObject(), "Item", {0, 1}, {1, 1}, {0, 0}, {0, 100});
        item.SetPivot({0.5f, 1.0f});
        item.GetSceneObject().AddComponent<Image>();
        item.GetSceneObject().AddComponent<Toggle>();
        AddRect(item.GetSceneObject(), "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}).GetSceneObject().AddComponent<Text>();
        // The template is a model for the opened list, so it is switched off and does not show or
        // take taps itself.
        list.GetSceneObject().SetActive(false);
        dropdown->SetTemplate(&list, &item);
        for (const char* text : {"Oak", "Walnut", "Birch"}) {
            dropdown->Options()->push_back(std::make_shared<DropdownOption>(DropdownOption{text}));
        }
        dropdown->OnValueChanged.Subscribe(*dropdown, [this](int index) { changes.push_back(index); });
        Frame();
    }

    std::string Caption() const { return dropdown->CaptionText()->GetText(); }

    Dropdown* dropdown = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, TappingAnEntrySelectsItOnceAndClosesTheList) {
    EXPECT_EQ(dropdown->Value(), -1);
    EXPECT_EQ(Caption(), "");
    Tap(540, 1000);
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap(540, 800); // the second row: rows centre at 900, 800, 700
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Caption(), "Walnut");
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(DropdownTest, TappingBesideTheListClosesItWithoutAChange) {
    // The silent setter leaves the change list empty, so any entry found at the end must come from
    // the taps.
    dropdown->SetValueWithoutNotify(2);
    Tap(540, 1000);
    Tap(100, 1800);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, ValueStaysWithinMinusOneAndTheLastEntry) {
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(Caption(), "Birch");
    dropdown->SetValue(-5);
    EXPECT_EQ(dropdown->Value(), -1);
    EXPECT_EQ(Caption(), "");
    // The value is already -1 after -5 was clamped, so this call must not notify: the list holds 2
    // (from 7) and a single -1.
    dropdown->SetValue(-1);
    EXPECT_EQ(changes, (std::vector<int>{2, -1}));
}

} // namespace
} // namespace engine
