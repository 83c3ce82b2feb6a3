/*
 * Drives buttons on a test canvas with injected touches and checks what comes out: clicks, press
 * events, haptics, sound effects, scale and currency changes. A touch goes in at the screen point
 * where the button is centred, and frames are then stepped so that the button reacts to it. The
 * fixture's haptics and audio objects record what was played, while event handlers count into
 * locals of the test. The currency case installs its own save record first, since the charge is
 * made against it.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/core/types/TypeBuilder.h"
#include "tests/ui/InterfaceFixture.h"
#include "toolkit/save/QuillGameSaveDataOf.h"
#include "ui/controls/CurrencyButtonModule.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/QuillButtonVariants.h"

namespace quillora::ui {
namespace {

class QuillButtonTest : public testing::UiFixture {
protected:
    // Every button is centred on (540, 960), the point that Press touches, so a test that adds a
    // second button has to deactivate the first. The frame at the end means that the first touch
    // comes after the button has been through one update.
    template <class T = QuillButton>
    T& AddButton(std::string name = "Button") {
        auto& rect = AddRect(*canvasObject, std::move(name), {540, 960}, {400, 160});
        rect.GetSceneObject().AddComponent<engine::Image>();
        T& button = rect.GetSceneObject().AddComponent<T>();
        Frame();
        return button;
    }

    /// A press on the button's centre held for `seconds`, released there.
    static void Press(double seconds) {
        engine::InputDevices::InjectTouch(0, engine::TouchAction::Down, 540, 960);
        // Down and Up each get a frame of their own: injected without one between them, they would
        // leave no held press to time. On return the release has been processed, so callers can
        // check results at once.
        Frame();
        Seconds(seconds);
        engine::InputDevices::InjectTouch(0, engine::TouchAction::Up, 540, 960);
        Frame();
    }
};

TEST_F(QuillButtonTest, QuickTapPlaysOneHapticAndLongPressTwo) {
    QuillButton& button = AddButton();
    int clicks = 0;
    button.OnClick.SubscribeFor(engine::ApplicationLifetime(), [&clicks] { ++clicks; });
    // The two holds lie on either side of the long-press limit: 0.1 s gives one light impact, 0.3
    // s adds a soft one.
    Press(0.1);
    EXPECT_EQ(haptics->played, std::vector<HapticFeedbackType>{HapticFeedbackType::LightImpact});
    // Cleared so that the next comparison sees the second press alone; clicks and sounds are not
    // cleared and add up to 2 over both presses.
    haptics->played.clear();
    Press(0.3);
    EXPECT_EQ(haptics->played,
              (std::vector<HapticFeedbackType>{HapticFeedbackType::LightImpact, HapticFeedbackType::SoftLightImpact}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(audio->effects, 2);
}

TEST_F(QuillButtonTest, DisabledHapticsPlayNothingAndKeepThePressTime) {
    QuillButton& button = AddButton();
    haptics->enabled = false;
    Press(0.3);
    EXPECT_TRUE(haptics->played.empty());
    // The button was held for 0.3 s, yet the press time is still 0.0: with haptics off it is not
    // counted up.
    EXPECT_EQ(button.PressTime(), 0.0);
}

TEST_F(QuillButtonTest, MutedButtonStillRaisesItsEventsAndHaptics) {
    QuillButton& button = AddButton();
    button.SetMuteSfx(true);
    int downs = 0;
    int ups = 0;
    button.PressedDown.SubscribeFor(engine::ApplicationLifetime(), [&downs](engine::PointerEventData&) { ++downs; });
    button.GoesUp.SubscribeFor(engine::ApplicationLifetime(), [&ups](engine::PointerEventData&) { ++ups; });
    Press(0.1);
    EXPECT_EQ(audio->effects, 0);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(haptics->played.size(), 1u);
}

TEST_F(QuillButtonTest, NonInteractablePlainButtonPressesWithoutClickButScalableIgnoresThePress) {
    QuillButton& plain = AddButton();
    plain.SetInteractable(false);
    int clicks = 0;
    int downs = 0;
    plain.OnClick.SubscribeFor(engine::ApplicationLifetime(), [&clicks] { ++clicks; });
    plain.PressedDown.SubscribeFor(engine::ApplicationLifetime(), [&downs](engine::PointerEventData&) { ++downs; });
    // A plain button that is not interactable holds back just the click; the down event, the sound
    // and the haptic still come through.
    Press(0.1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(audio->effects, 1);
    EXPECT_EQ(haptics->played.size(), 1u);

    // The plain button covers the same spot, so it is switched off to leave the next touch to the
    // scalable one.
    plain.GetSceneObject().SetActive(false);
    Frame();
    auto& scalable = AddButton<ScalableQuillButton>("Scalable");
    scalable.SetInteractable(false);
    int scalableDowns = 0;
    scalable.PressedDown.SubscribeFor(engine::ApplicationLifetime(),
                                      [&scalableDowns](engine::PointerEventData&) { ++scalableDowns; });
    Press(0.05);
    EXPECT_EQ(scalableDowns, 0);
    EXPECT_EQ(scalable.GetTransform().LocalScale(), engine::Vector3::One());
}

TEST_F(QuillButtonTest, ScalableButtonShrinksWhilePressedOnUnscaledTime) {
    auto& button = AddButton<ScalableQuillButton>();
    // With a time scale of 0 scaled time stands still, so the scale can reach 0.9 and return to
    // 1.0 only if the animation runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    engine::InputDevices::InjectTouch(0, engine::TouchAction::Down, 540, 960);
    Frame();
    Seconds(0.2);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.9f, 1e-4f);
    engine::InputDevices::InjectTouch(0, engine::TouchAction::Up, 540, 960);
    Frame();
    Seconds(0.2);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

/// A save record of the toolkit's own kind, installed as the process's one.
struct TestSave final : QuillGameSaveDataOf<TestSave> {
    static void Describe(engine::TypeBuilder<TestSave>& type) { type.Base<QuillGameSaveData>(); }
    // The local pointer ends with the call, so the returned reference is valid only while the copy
    // handed to ResetInstance keeps the record alive.
    static TestSave& Install() {
        auto save = std::make_shared<TestSave>();
        ResetInstance(save, "TestSave");
        return *save;
    }
};

TEST_F(QuillButtonTest, CurrencyModuleChargesOnceAndTellsWhatIsMissing) {
    QuillButton& button = AddButton();
    auto& module = button.GetSceneObject().AddComponent<CurrencyButtonModule>();
    TestSave& save = TestSave::Install();
    module.SetPlacement("shop");
    // Currency 0, price 50; the balances below are set under, at and above that price.
    module.Init(0, 50);
    // Starts at -1 so that a handler that never ran can't be mistaken for a shortage of 0.
    int missing = -1;
    int bought = 0;
    std::string placement;
    module.NotEnough.SubscribeFor(engine::ApplicationLifetime(), [&missing](int amount) { missing = amount; });
    module.SuccessPurchase.SubscribeFor(engine::ApplicationLifetime(), [&bought] { ++bought; });
    save.CurrencyChanged.SubscribeFor(engine::ApplicationLifetime(),
                                      [&placement](int, int, int, const std::string& where) { placement = where; });

    // 30 against a price of 50 leaves 20 missing, and a refused purchase leaves the balance as it
    // was.
    save.SetCurrency(0, 30, "test");
    Press(0.05);
    EXPECT_EQ(missing, 20);
    EXPECT_EQ(save.GetCurrency(0), 30);
    EXPECT_EQ(bought, 0);

    // A balance equal to the price is enough: 50 - 50 = 0. The charge is the last currency change,
    // so its "shop" replaces the "test" that SetCurrency passed.
    save.SetCurrency(0, 50, "test");
    Press(0.05);
    EXPECT_EQ(save.GetCurrency(0), 0);
    EXPECT_EQ(placement, "shop");
    EXPECT_EQ(bought, 1);

    // After a successful purchase the module doesn't charge again, even though 100 would cover the
    // price twice.
    save.SetCurrency(0, 100, "test");
    Press(0.05);
    EXPECT_EQ(save.GetCurrency(0), 100);
    EXPECT_EQ(bought, 1);
}

TEST_F(QuillButtonTest, ModuleWithoutButtonLogsItsBindingError) {
    engine::SceneObject& bare = canvasObject->CreateChild("Bare");
    auto& module = bare.AddComponent<CurrencyButtonModule>();
    EXPECT_EQ(module.Button(), nullptr);
    EXPECT_TRUE(LoggedContaining(" requires an any QuillButton to bind to."));
}

} // namespace
} // namespace quillora::ui
