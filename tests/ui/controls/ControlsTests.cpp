/*
 * Builds controls in code on the fixture's canvas and checks what they show, log, play and report.
 * Controls that set themselves up on activation are added to an inactive object, given their data
 * and only then switched on. Counting and removal of spare items need frames to pass; the other
 * effects are checked right after the call. Sound and haptics are read from the fixture's
 * recorders.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "tests/ui/InterfaceFixture.h"
#include "ui/controls/CurrencyControl.h"
#include "ui/controls/DuplicatesList.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/QuillToggle.h"
#include "ui/controls/SafeArea.h"
#include "ui/controls/Tabs.h"
#include "ui/controls/UIIntTextValue.h"
#include "ui/screens/HudManager.h"

namespace quillora::ui {
namespace {

class ControlsTest : public testing::UiFixture {
protected:
    // The number and the text it writes to sit on one object, and `SetText` links them. The object
    // belongs to the canvas, so the returned reference is good for as long as that child exists.
    UIIntTextValue& AddNumber(std::string name = "Number") {
        auto& rect = AddRect(*canvasObject, std::move(name), {540, 960}, {400, 100});
        auto& text = rect.GetSceneObject().AddComponent<engine::Text>();
        auto& value = rect.GetSceneObject().AddComponent<UIIntTextValue>();
        value.SetText(&text);
        return value;
    }
};

TEST_F(ControlsTest, SafeAreaDividesPixelInsetsByTheCanvasScale) {
    // Set before the component is added, because the first checks rely on the fit that adding it
    // makes. From the 1920-pixel height, 1920 - 30 - 1800 = 90 pixels are lost at the top and 30
    // at the bottom; divided by 0.5 they become 180 and 60 canvas units. The top one is negative,
    // as that offset points inwards from the upper corner.
    canvasObject->GetComponent<engine::Canvas>()->SetScaleFactor(0.5f);
    engine::Screen::SetSafeArea(engine::PixelRect{0, 30, 1080, 1800}); // a 90-pixel notch, a 30-pixel bar
    auto& rect = AddRect(*canvasObject, "Safe", {540, 960}, {100, 100});
    auto& area = rect.GetSceneObject().AddComponent<SafeArea>();
    EXPECT_EQ(rect.AnchorMin(), engine::Vector2::Zero());
    EXPECT_EQ(rect.AnchorMax(), engine::Vector2::One());
    EXPECT_EQ(rect.OffsetMin(), (engine::Vector2{0.0f, 60.0f}));
    EXPECT_EQ(rect.OffsetMax(), (engine::Vector2{0.0f, -180.0f}));

    // The fourth value acts on the lower edge, the one `OffsetMin().y` holds.
    area.SetExpandArea({0.0f, 0.0f, 0.0f, 100.0f});
    area.Fit();
    EXPECT_EQ(rect.OffsetMin(), engine::Vector2::Zero()); // 60 less 100 stops at the edge
}

TEST_F(ControlsTest, SafeAreaWithoutInsetsStretchesOnceAndThenWritesNothing) {
    // Clears insets that an earlier test in the same process may have left on the screen.
    engine::Screen::SetSafeArea(std::nullopt);
    auto& rect = AddRect(*canvasObject, "Safe", {540, 960}, {100, 100});
    auto& area = rect.GetSceneObject().AddComponent<SafeArea>();
    EXPECT_EQ(rect.OffsetMin(), engine::Vector2::Zero());
    EXPECT_EQ(rect.OffsetMax(), engine::Vector2::Zero());
    // Comparing versions catches a write that the offsets alone wouldn't show, such as setting the
    // same values again.
    const auto version = rect.Version();
    area.Fit();
    EXPECT_EQ(rect.Version(), version);
}

TEST_F(ControlsTest, SafeAreaOutsideACanvasLogsAnError) {
    // Created at the top of the scene, so there is no canvas above it. Adding the component is
    // enough to log the error; no frame is needed.
    engine::SceneObject& loose = scene->CreateObject("Loose");
    loose.AddComponent<engine::RectTransform>();
    loose.AddComponent<SafeArea>();
    EXPECT_TRUE(LoggedContaining("Cannot find canvas in parent."));
}

TEST_F(ControlsTest, CurrencyCounterShowsAtOnceOrCountsOnUnscaledTime) {
    auto& number = AddNumber();
    auto& control = number.GetSceneObject().AddComponent<CurrencyControl>();
    control.SetValueText(&number);
    // Without a duration the text must change within the call, as no frame runs before the check.
    control.SetValueTo(120);
    EXPECT_EQ(number.GetText()->GetText(), "120");
    // With game time stopped, the count can only advance on unscaled time. At 0.1 s of 0.5 s it
    // must be strictly between 120 and 20.
    engine::Time::SetTimeScale(0.0f);
    control.SetValueTo(20, 0.5f);
    Seconds(0.1);
    EXPECT_GT(number.Value(), 20);
    EXPECT_LT(number.Value(), 120);
    Seconds(0.5);
    EXPECT_EQ(number.GetText()->GetText(), "20");
}

TEST_F(ControlsTest, NewCountContinuesFromTheShownValue) {
    auto& number = AddNumber();
    number.AnimateTo(100, 0.5f);
    Seconds(0.1);
    const int shown = number.Value();
    number.AnimateTo(50, 0.5f);
    Frame();
    // One frame has run since the second count began, and the tolerance of 15 leaves room for its
    // step. A count that started far from the shown number would miss it.
    EXPECT_NEAR(number.Value(), shown, 15);
    Seconds(0.6);
    EXPECT_EQ(number.Value(), 50);
    EXPECT_FALSE(number.IsAnimating());
}

TEST_F(ControlsTest, NumberTextFormatsBySiAndBackToPlain) {
    auto& number = AddNumber();
    number.SetPrefix("x");
    number.SetFormatter(NumberFormatterType::SI);
    number.SetValue(1500);
    // Checks only that the text is no longer the plain one, so the exact short form is free to
    // change.
    EXPECT_NE(number.GetText()->GetText(), "x1500");
    // The value isn't set again, so changing the formatter has to rewrite the text itself, prefix
    // included.
    number.SetFormatter(NumberFormatterType::None);
    EXPECT_EQ(number.GetText()->GetText(), "x1500");
}

TEST_F(ControlsTest, HudWithMismatchedCurrenciesLogsOnceAndInitialisesNothing) {
    engine::SceneObject& hudObject = canvasObject->CreateChild("Hud");
    // Inactive while the HUD is added and given its currencies, so its setup runs with them in
    // place when the object is switched on.
    hudObject.SetActive(false);
    auto& first = AddNumber("First");
    auto& counter = first.GetSceneObject().AddComponent<CurrencyControl>();
    counter.SetValueText(&first);
    first.SetValue(7);
    auto& hud = hudObject.AddComponent<HudManager>();
    // Three currencies against two controls is the mismatch. The number was set to 7 beforehand,
    // and finding it unchanged shows that the control wasn't initialised.
    hud.SetCurrencies({std::make_shared<CurrencyDefinition>(), std::make_shared<CurrencyDefinition>(),
                       std::make_shared<CurrencyDefinition>()},
                      {engine::Ref<CurrencyControl>(&counter), engine::Ref<CurrencyControl>(&counter)});
    hudObject.SetActive(true);
    EXPECT_TRUE(LoggedContaining("HUD Manager: Wrong currencies setup."));
    EXPECT_EQ(first.Value(), 7);
    EXPECT_THROW(hud.GetCurrencyControl(2), engine::ArgumentOutOfRangeError);
}

TEST_F(ControlsTest, ProgressBarClampsAndShowsTruncatedPercent) {
    auto& rect = AddRect(*canvasObject, "Bar", {540, 960}, {600, 60});
    auto& fill = rect.GetSceneObject().AddComponent<engine::Image>();
    auto& label =
        AddRect(rect.GetSceneObject(), "Label", {0, 0}, {100, 60}).GetSceneObject().AddComponent<engine::Text>();
    auto& bar = rect.GetSceneObject().AddComponent<ProgressBar>();
    bar.SetParts(&fill, &label);
    // 1.7 is clamped to 1 and -0.2 to 0. For 0.999 the percentage of 99.9 is cut, not rounded, so
    // "100%" appears only when the bar is full.
    const std::vector<std::pair<float, std::string>> cases{{1.7f, "100%"}, {-0.2f, "0%"}, {0.999f, "99%"}};
    for (const auto& [value, shown] : cases) {
        bar.SetValue(value);
        EXPECT_EQ(label.GetText(), shown) << value;
        // Compared with the bar's own value, which is the clamped one, not with the raw input.
        EXPECT_FLOAT_EQ(fill.FillAmount(), bar.Value());
    }
}

TEST_F(ControlsTest, DuplicatesListReusesCopiesAndTrimsInOrder) {
    engine::SceneObject& holder = canvasObject->CreateChild("List");
    holder.SetActive(false);
    std::vector<engine::Ref<engine::RectTransform>> items;
    for (int i = 0; i < 5; ++i) {
        items.emplace_back(&AddRect(holder, "Item" + std::to_string(i), {0, 0}, {10, 10}));
    }
    auto& list = holder.AddComponent<DuplicatesList<engine::RectTransform>>();
    list.SetItems(items);
    holder.SetActive(true);
    std::vector<int> order;
    auto record = [&order](engine::RectTransform&, int index) { order.push_back(index); };
    // Five items are there and three are wanted, so they are used in order and two are spare. The
    // frame before the child count gives the spare ones time to go.
    list.Init(3, record, false);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.Count(), 3);
    Frame();
    EXPECT_EQ(holder.ChildCount(), 3u);
    order.clear();
    // One more than the three that are left, so a single copy is made. With the last argument true
    // the first item is handled after the others, giving 1, 2, 3, 0.
    list.Init(4, record, true);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(holder.ChildCount(), 4u);
}

TEST_F(ControlsTest, TabsSelectOnePageAtATimeAndIgnoreRepeatsAndLocks) {
    engine::SceneObject& control = canvasObject->CreateChild("Tabs");
    auto& tabs = control.AddComponent<TabsControl>();
    std::vector<TabButton*> buttons;
    std::vector<TabPage*> pages;
    for (int i = 0; i < 2; ++i) {
        // The centres are at 300 and 700 and the width is 300, so the two buttons don't overlap.
        auto& rect = AddRect(control, "Tab" + std::to_string(i), {300.0f + 400.0f * i, 200}, {300, 150});
        rect.GetSceneObject().AddComponent<engine::Image>();
        buttons.push_back(&rect.GetSceneObject().AddComponent<TabButton>());
        pages.push_back(&control.CreateChild("Page" + std::to_string(i)).AddComponent<TabPage>());
        tabs.AddTab(*buttons.back(), *pages.back());
    }
    std::vector<int> changes;
    tabs.SelectionChanged.SubscribeFor(engine::ApplicationLifetime(),
                                       [&changes](int index) { changes.push_back(index); });
    buttons[1]->Press();
    EXPECT_EQ(tabs.SelectedIdx(), 1);
    EXPECT_TRUE(pages[1]->GetSceneObject().ActiveSelf());
    // Pressing the selected tab again and pressing a locked one must both raise no event, so
    // `changes` holds just the first press.
    buttons[1]->Press();
    buttons[0]->IsLocked = true;
    buttons[0]->Press();
    EXPECT_EQ(changes, std::vector<int>{1});
    // The lock stops presses, not code: tab 0 is still locked, yet selecting it by index switches
    // page 1 off.
    tabs.SetSelectedIdx(0);
    EXPECT_FALSE(pages[1]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(buttons[1]->IsSelected());
    EXPECT_THROW(tabs.SetSelectedIdx(5), engine::ArgumentOutOfRangeError);
}

TEST_F(ControlsTest, ToggleIsSilentOnItsFirstChangeAndInitWithSnapsInPlace) {
    auto& rect = AddRect(*canvasObject, "Toggle", {540, 960}, {200, 100});
    auto& back = rect.GetSceneObject().AddComponent<engine::Image>();
    auto& toggle = rect.GetSceneObject().AddComponent<QuillToggle>();
    (void)back;
    toggle.InitWith(true);
    EXPECT_EQ(audio->effects, 0);
    // The value is already true, so this call has nothing to change.
    toggle.InitWith(true);
    toggle.SetIsOn(false);
    // Both recorders cover the whole test, so the three calls together made one sound and one
    // haptic.
    EXPECT_EQ(audio->effects, 1);
    EXPECT_EQ(haptics->played, std::vector<HapticFeedbackType>{HapticFeedbackType::Selection});
}

} // namespace
} // namespace quillora::ui
