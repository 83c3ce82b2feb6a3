/*
 * Checks the room progress panel: its stage icons, the bar that eases towards a target, and the
 * speech bubble with its delayed entry and exit. The tests call the panel and read the active
 * flags of named children, the fill and the scale as time is stepped. Fill is what the bar shows
 * now and TargetProgress is where it is heading, and the two differ while it eases.
 */
#include "engine/canvas/Image.h"
#include "game/screens/hud/RoomProgressPanel.h"
#include "tests/game/screens/HudTestFixture.h"

namespace stowly {
namespace {

constexpr const char* PanelText = R"({
    "name": "Progress",
    "components": [
        {"type": "RectTransform"},
        {"type": "RoomProgressPanel", "_iconFurniture": "Furniture", "_iconBrush": "Brush", "_iconBox": "Box",
         "_progress": "Fill:Image", "_packTxt": "Bubble/Pack", "_unpackTxt": "Bubble/Unpack", "_popup": "Bubble"}
    ],
    "children": [
        {"name": "Furniture", "components": [{"type": "RectTransform"}]},
        {"name": "Brush", "components": [{"type": "RectTransform"}]},
        {"name": "Box", "components": [{"type": "RectTransform"}]},
        {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "_type": "Filled"}]},
        {"name": "Bubble", "components": [{"type": "RectTransform"}],
         "children": [{"name": "Pack", "components": [{"type": "RectTransform"}]},
                      {"name": "Unpack", "components": [{"type": "RectTransform"}]}]}
    ]
})";

class RoomProgressPanelTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        root = &Build(PanelText);
        panel = root->GetComponent<RoomProgressPanel>();
    }
    engine::SceneObject& Child(const char* path) const { return *root->Find(path); }
    // Reads the object's own flag and ignores its parents, so a bubble text can count as shown
    // while the bubble around it is hidden.
    bool Shown(const char* path) const { return Child(path).ActiveSelf(); }

    engine::SceneObject* root = nullptr;
    RoomProgressPanel* panel = nullptr;
};

TEST_F(RoomProgressPanelTest, StartsWithTheFurnitureIconAndAHiddenBubbleThenSwitchesIconsAndEmpties) {
    EXPECT_TRUE(Shown("Furniture"));
    EXPECT_FALSE(Shown("Box"));
    EXPECT_FALSE(Shown("Bubble"));

    // Fills the bar halfway at once, so that the new stage has something to empty.
    panel->SetProgress(0.5f, true);
    panel->StartNewProgressWithIcon(RoomProgressPanel::Icon::Box);
    EXPECT_TRUE(Shown("Box"));
    EXPECT_FALSE(Shown("Furniture"));
    EXPECT_FALSE(Shown("Brush"));
    EXPECT_FLOAT_EQ(panel->Fill(), 0.0f);
    EXPECT_FLOAT_EQ(panel->TargetProgress(), 0.0f);
    // The panel drops to StartScale within the call and grows back to 1 within the next 0.8 s.
    EXPECT_NEAR(root->GetTransform().LocalScale().x, RoomProgressPanel::StartScale, 1e-4f);
    Seconds(0.8);
    EXPECT_NEAR(root->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(RoomProgressPanelTest, AStartedStageShowsASliverAndTheBarEasesTowardsItsTarget) {
    // A small but real share is raised to the visible minimum, while exactly 0 below stays 0, so
    // an untouched stage shows an empty bar.
    panel->SetProgress(0.01f, false);
    EXPECT_FLOAT_EQ(panel->TargetProgress(), RoomProgressPanel::MinimumVisibleProgress);
    panel->SetProgress(0.0f, false);
    EXPECT_FLOAT_EQ(panel->TargetProgress(), 0.0f);
    // Passing true skips the easing and sets the fill at once, which gives the next step a known
    // start.
    panel->SetProgress(0.5f, true);
    EXPECT_FLOAT_EQ(panel->Fill(), 0.5f);

    panel->SetProgress(1.0f, false);
    Frame();
    // 0.5 + 0.1 * (1.0 - 0.5) = 0.55. Each frame leaves nine tenths of the gap, so the bar gets
    // close to its target without a fixed end time.
    EXPECT_NEAR(panel->Fill(), 0.55f, 1e-4f) << "a tenth of the gap per frame";
    Seconds(2.0);
    EXPECT_NEAR(panel->Fill(), 1.0f, 1e-3f);
}

TEST_F(RoomProgressPanelTest, TheBubblePopsInASecondAfterEachCallAndHidesThreeAndAHalfSecondsAfterTheLast) {
    // Taking this call as 0 s, its pop-in is due at 1.0 s. The second call at 0.5 s is due at 1.5
    // s and doesn't cancel the first.
    panel->ShowPopup(RoomProgressPanel::Popup::Pack);
    EXPECT_TRUE(Shown("Bubble/Pack"));
    Seconds(0.5);
    panel->ShowPopup(RoomProgressPanel::Popup::Unpack);
    EXPECT_FALSE(Shown("Bubble/Pack")) << "the text switches at once";
    EXPECT_TRUE(Shown("Bubble/Unpack"));
    EXPECT_FALSE(Shown("Bubble"));
    // Now at 1.1 s, after the first pop-in and before the second.
    Seconds(0.6);
    EXPECT_TRUE(Shown("Bubble")) << "the first call's pop-in";
    Seconds(3.8); // 4.9 s: the first pop-in's shrink would have ended at 4.5 s
    EXPECT_TRUE(Shown("Bubble")) << "the second pop-in restarted the shrink";
    Seconds(0.2); // 5.1 s: 3.6 s after the second pop-in
    EXPECT_FALSE(Shown("Bubble"));
}

} // namespace
} // namespace stowly
