/*
 * Checks the short praise and blame words shown over the game: their fade, outline colour and the
 * time they stay. The fixture builds an announcer with a single good and a single bad word, so the
 * random choice, if there is one, can't change the expected text. Seconds steps the animations.
 */
#include "engine/canvas/Text.h"
#include "game/screens/hud/Announcer.h"
#include "tests/game/screens/HudTestFixture.h"

namespace stowly {
namespace {

constexpr const char* AnnouncerText = R"({
    "name": "Announcer",
    "components": [
        {"type": "RectTransform"},
        {"type": "Announcer", "_text": "Text:Text", "_localizedText": "Text:LocalizedTextModule",
         "_goodOutlineColor": "#5FA877", "_badOutlineColor": "#F2836B",
         "_good": [{"key": "hud_good_great", "inactiveServiceText": "Great!"}],
         "_bad": [{"key": "hud_bad_oops", "inactiveServiceText": "Oops!"}]}
    ],
    "children": [
        {"name": "Text", "components": [{"type": "RectTransform"},
                                        {"type": "Text", "_outlineColor": "#5FA877", "_outlineWidth": 8},
                                        {"type": "LocalizedTextModule"}]}
    ]
})";

class AnnouncerTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        announcer = Build(AnnouncerText).GetComponent<Announcer>();
        text = announcer->GetSceneObject().Find("Text")->GetComponent<engine::Text>();
    }
    bool Shown() const { return announcer->GetSceneObject().ActiveSelf(); }

    Announcer* announcer = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(AnnouncerTest, StartsTransparentWithItsOutlineFolded) {
    // The template gives an outline width of 8, so a width of 0 here was set by the announcer
    // itself.
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(text->OutlineWidth(), 0.0f);
}

TEST_F(AnnouncerTest, AGoodWordHidesItselfAfterOnePointTwoSecondsAndTheOutlineTakesItsColour) {
    announcer->ShowBad();
    Seconds(0.35);
    EXPECT_NEAR(text->OutlineWidth(), 8.0f, 1e-3f);
    // The red channels differ clearly, 0xF2 / 255 = 0.949 for bad against 0x5F / 255 = 0.373 for
    // good, so one channel is enough to tell the colours apart.
    EXPECT_NEAR(text->OutlineColor().r, 0xF2 / 255.0f, 1e-3f) << "the bad colour";
    announcer->ShowGood();
    EXPECT_EQ(text->GetText(), "Great!");
    // The bad word's own 1.2 s would have ended 0.85 s after ShowGood. Still being shown at 1.1 s
    // proves that the second word replaced that timer.
    Seconds(1.1);
    EXPECT_TRUE(Shown());
    // Now 1.5 s after ShowGood, which covers the 1.2 s stay and the bounce out.
    Seconds(0.4);
    EXPECT_FALSE(Shown()) << "hidden 1.2 s after it was shown, once its bounce away ended";
}

TEST_F(AnnouncerTest, AnEndlessWordStaysUntilHidden) {
    announcer->ShowGoodInfinite();
    // Well past the 1.2 s after which an ordinary word leaves.
    Seconds(5.0);
    EXPECT_TRUE(Shown());
    announcer->Hide();
    Seconds(0.3);
    EXPECT_FALSE(Shown());
}

} // namespace
} // namespace stowly
