#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "devconsole/widgets/dropdown/EnumDropdown.h"
#include "devconsole/widgets/dropdown/IntDropdown.h"
#include "devconsole/widgets/dropdown/StringDropdown.h"
#include "engine/canvas/Text.h"
#include "engine/core/Errors.h"
#include "tests/devconsole/widgets/ConsoleWidgetFixture.h"

namespace vantor::devconsole {

// Declared and described out of numeric order, so sorting by value shows: Matte 0, Satin 3, Gloss
// 7 gives Satin row 1 and Gloss row 2.
enum class Finish { Matte = 0, Gloss = 7, Satin = 3 };
void DescribeEnum(engine::EnumBuilder<Finish>& type) {
    type.Value("Matte", Finish::Matte).Value("Gloss", Finish::Gloss).Value("Satin", Finish::Satin);
}

enum class Nothing {};
void DescribeEnum(engine::EnumBuilder<Nothing>&) {}

namespace {

using testing::ConsoleWidgetFixture;

class DropdownWidgetsTest : public ConsoleWidgetFixture {
protected:
    template <class D>
    static std::string Caption(const D& dropdown) {
        return dropdown.View().Dropdown().CaptionText()->GetText();
    }
};

TEST_F(DropdownWidgetsTest, NewDropdownsSelectNothingUntilAValueOrIndexIsSet) {
    IntDropdown ints;
    StringDropdown strings;
    EnumDropdown<Finish> finishes;
    EXPECT_EQ(Caption(ints), "<none>");
    EXPECT_FALSE(ints.HasValue());
    EXPECT_EQ(ints.Value(), 0);
    EXPECT_EQ(strings.Value(), std::nullopt);
    EXPECT_EQ(finishes.Value(), Finish::Matte);
    // The rows now hold 4, 8, 16 and 4 again. Adding them selects nothing.
    ints.AddItem(4).AddItem(8, "Eight").AddItems({16, 4});
    EXPECT_EQ(Caption(ints), "<none>");
    ints.SetValue(4);
    EXPECT_EQ(ints.SelectedItemIndex(), 0); // the first of two equal values
    EXPECT_EQ(Caption(ints), "4");
    ints.SetValue(8);
    EXPECT_EQ(Caption(ints), "Eight");
    // No row holds 5, so the selection is cleared; the earlier 8 is not kept and Value() reads 0
    // again.
    ints.SetValue(5);
    EXPECT_EQ(ints.SelectedItemIndex(), -1);
    EXPECT_EQ(ints.Value(), 0);
    EXPECT_EQ(Caption(ints), "<none>");
}

TEST_F(DropdownWidgetsTest, OnlyTheUsersPickRaisesValueChanged) {
    StringDropdown levels;
    int raised = 0;
    levels.AddValueChangedHandler([&raised](StringDropdown&) { ++raised; });
    levels.AddItems({std::pair<std::string, std::string>{"lvl1", "Kitchen"}, {"lvl2", "Study"}});
    levels.SetValue(std::string("lvl2")).SetSelectedItemIndex(0);
    // Swapping in an empty collection drops both rows and the selection, so "lvl3" becomes row 0,
    // the row picked below.
    levels.SetItems(std::make_shared<StringDropdownItemsCollection>());
    levels.AddItem("lvl3");
    EXPECT_EQ(raised, 0);
    levels.View().Dropdown().SetValue(0); // as a tap on the list's first row does
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(levels.Value(), "lvl3");
    EXPECT_EQ(Caption(levels), "lvl3");
}

TEST_F(DropdownWidgetsTest, AnIndexPastTheEndThrowsAndChangesNothing) {
    StringDropdown dropdown;
    dropdown.AddItems({"a", "b"}).SetSelectedItemIndex(1);
    EXPECT_THROW(dropdown.SetSelectedItemIndex(2), engine::ArgumentOutOfRangeError);
    EXPECT_EQ(dropdown.SelectedItemIndex(), 1);
    EXPECT_EQ(Caption(dropdown), "b");
    dropdown.SetValue(std::nullopt);
    EXPECT_EQ(dropdown.SelectedItemIndex(), -1);
    // The search for a string value is case-sensitive: "A" does not match the row "a".
    EXPECT_EQ(dropdown.Items().IndexOf(std::string("A")), -1);
    EXPECT_TRUE(dropdown.Items().Contains(std::string("a")));
}

TEST_F(DropdownWidgetsTest, EnumDropdownFillsItselfInValueOrderWhenEmpty) {
    EnumDropdown<Finish> finishes;
    // The dropdown has no rows yet; this call adds them from the enum's description before it
    // looks for Gloss.
    finishes.SetValue(Finish::Gloss);
    ASSERT_EQ(finishes.Items().Count(), 3u);
    EXPECT_EQ(finishes.Items()[1]->Text(), "Satin");
    EXPECT_EQ(finishes.SelectedItemIndex(), 2);
    EXPECT_EQ(Caption(finishes), "Gloss");
    finishes.RemoveItem(Finish::Satin);
    EXPECT_EQ(finishes.Items().Count(), 2u);
    // The control's own options must shrink with the items, or its row numbers would no longer
    // match the item indices.
    EXPECT_EQ(finishes.View().Dropdown().Options()->size(), 2u);

    EnumDropdown<Nothing> nothing;
    nothing.OnConsoleOpening();
    // The enum describes no enumerators, so even after filling there is no row to match and the
    // selection stays empty.
    nothing.SetValue(Nothing{});
    EXPECT_EQ(nothing.SelectedItemIndex(), -1);
    EXPECT_EQ(Caption(nothing), "<none>");
}

TEST_F(DropdownWidgetsTest, TappingTheTemplateListPicksAnEntry) {
    IntDropdown samples;
    samples.AddItems({std::pair<int, std::string>{0, "Disabled"}, {4, "4x"}});
    Place(samples.GetRectTransform(), {540, 1000}, {400, 110});
    int raised = 0;
    samples.AddValueChangedHandler([&raised](IntDropdown&) { ++raised; });
    Frame();
    Tap(540, 1000);
    ASSERT_TRUE(samples.View().Dropdown().IsExpanded());
    // In numbers: the control's lower edge is at 945, the first row starts at 933, the second at
    // 833, and its middle is 783.
    Tap(540, 1000 - 55 - 12 - 100 - 50); // the second row, below the control and the list's lip
    EXPECT_EQ(samples.Value(), 4);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Caption(samples), "4x");
}

} // namespace
} // namespace vantor::devconsole
