/*
 * Builds a reward control from JSON and checks what its scene tree shows: the texts on the two
 * buttons and the scales while it pops in and out. SetUp builds the tree and runs one frame. Each
 * test then calls the control, steps time with Frame or Seconds, and reads the result by object
 * path. The names in ControlText and the paths in the tests must therefore change together.
 */
#include "engine/canvas/Text.h"
#include "game/screens/controls/CurrencyRewardControl.h"
#include "game/screens/controls/TicketCurrencyRewardControl.h"
#include "tests/game/screens/HudTestFixture.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly {
namespace {

// A reference is a child path, a colon and a component type. With nothing before the colon, as in
// ":CanvasGroup", it points at a component on the object itself; "Holder" alone names an object.
constexpr const char* ControlText = R"({
    "name": "Reward",
    "components": [
        {"type": "RectTransform"}, {"type": "CanvasGroup"},
        {"type": "TicketCurrencyRewardControl", "_rootGroup": ":CanvasGroup", "_rewardHolder": "Holder",
         "_button": "Button:TicketRewardedVideoButtonModule", "_rewardValueText": "Holder/Value:Text",
         "_multiplierVBText": "Button/Video/X:Text", "_multipliedVBRewardText": "Button/Video/Sum:LocalizedTextModule",
         "_multiplierTBText": "Button/Ticket/X:Text", "_multipliedTBRewardText": "Button/Ticket/Sum:LocalizedTextModule"}
    ],
    "children": [
        {"name": "Holder", "components": [{"type": "RectTransform"}],
         "children": [{"name": "Value", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
        {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "TicketRewardedVideoButtonModule"}],
         "children": [
            {"name": "Video", "components": [{"type": "RectTransform"}],
             "children": [{"name": "X", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                          {"name": "Sum", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                                         {"type": "LocalizedTextModule"}]}]},
            {"name": "Ticket", "components": [{"type": "RectTransform"}],
             "children": [{"name": "X", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                          {"name": "Sum", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                                         {"type": "LocalizedTextModule"}]}]}]}
    ]
})";

class RewardControlTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        root = &Build(ControlText);
        control = root->GetComponent<TicketCurrencyRewardControl>();
        Frame();
    }
    // The path must exist and its object must carry a Text, because both lookups are dereferenced
    // directly.
    std::string TextAt(const char* path) const { return root->Find(path)->GetComponent<engine::Text>()->GetText(); }
    engine::Transform& ButtonTransform() const { return root->Find("Button")->GetTransform(); }

    engine::SceneObject* root = nullptr;
    TicketCurrencyRewardControl* control = nullptr;
};

TEST_F(RewardControlTest, ShowsTheBaseAmountAndTheMultipliedOneOnBothButtons) {
    // No multiplier is set here, so the expected X3 and 10 * 3 = 30 pin the one the control starts
    // with.
    control->SetReward(10);
    Frame();
    EXPECT_EQ(TextAt("Holder/Value"), "10");
    for (const char* button : {"Button/Video", "Button/Ticket"}) {
        const std::string path(button);
        EXPECT_EQ(TextAt((path + "/X").c_str()), "X3");
        EXPECT_EQ(TextAt((path + "/Sum").c_str()), "30");
    }
    // The amount of 10 is kept from before, so changing the multiplier alone must rewrite the
    // sums: 10 * 2 = 20.
    control->SetRewardMultiplier(2);
    Frame();
    EXPECT_EQ(TextAt("Button/Ticket/Sum"), "20") << "the button says what it pays";
}

TEST_F(RewardControlTest, PopsOutAndInWithoutRestartingWhenAlreadyShown) {
    control->Hide(true, 0.3f, 0.0f);
    // The 0.3 s hide has no delay, so half a second is enough for it to end and switch the object
    // off.
    Seconds(0.5);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(control->IsVisible());

    control->Show(true, 0.3f, 0.0f);
    // Checked before any frame runs: Show has to activate the object within the call itself.
    EXPECT_TRUE(root->ActiveSelf());
    Seconds(0.2);
    // At 0.2 s of a 0.3 s show the button is still growing, which gives the second call an
    // animation to interrupt.
    const float midway = ButtonTransform().LocalScale().x;
    EXPECT_LT(midway, 1.0f);
    control->Show(true, 0.3f, 0.0f);
    Frame();
    // One frame after a restart the scale would be close to 0, below midway, so this comparison
    // tells a continued show from a new one.
    EXPECT_GE(ButtonTransform().LocalScale().x, midway) << "a second show does not start again from 0";
    Seconds(0.5);
    EXPECT_NEAR(root->Find("Holder")->GetTransform().LocalScale().x, 1.0f, 1e-3f);
}

} // namespace
} // namespace stowly
