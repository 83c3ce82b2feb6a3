/*
 * Loads the shared interface templates from the game's real assets and checks that they come up
 * without log messages and work together. The fixture points the asset path at the source tree
 * after the base set-up, and templates are then instantiated and given a frame to wake. The HUD
 * test goes on to tap a button before and after the transit shadow covers the screen.
 */
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Image.h"
#include "tests/ui/InterfaceFixture.h"
#include "ui/controls/CurrencyControl.h"
#include "ui/controls/QuillButtonVariants.h"
#include "ui/controls/QuillToggle.h"
#include "ui/controls/UIIntTextValue.h"
#include "ui/screens/HudManager.h"
#include "ui/screens/UIShadow.h"

namespace quillora::ui {
namespace {

class InterfaceTemplatesTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without its assets.
        ASSERT_NE(source, nullptr);
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
    }

    engine::SceneObject& Place(const std::string& path) {
        auto found = engine::Resources::LoadTemplate(path);
        EXPECT_NE(found, nullptr) << path;
        return found->Instantiate(canvasObject);
    }
};

TEST_F(InterfaceTemplatesTest, EverySharedTemplateLoads) {
    for (const char* path : {"ui/Panel", "ui/Button", "ui/Counter", "ui/Toggle", "ui/VideoBadge", "ui/TicketBadge"}) {
        Place(path);
    }
    Frame();
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(InterfaceTemplatesTest, HudPairsThreeCountersAndItsShadowBlocksTapsWhileShown) {
    // The HUD gets no parent, so it stands as a root of its own beside the fixture's canvas.
    engine::SceneObject& hudObject = engine::Resources::LoadTemplate("ui/Hud")->Instantiate(nullptr);
    Frame();
    HudManager& hud = HudManager::Instance();
    EXPECT_EQ(&hud.GetSceneObject(), &hudObject);
    EXPECT_EQ(hud.GetCurrencyControl(2).IconPath(), "icons/ticket");
    EXPECT_EQ(hud.GetCurrencyControl(0).Value()->GetText()->GetText(), "0");
    EXPECT_FALSE(hud.Shadow()->IsShown());

    auto& button = engine::Resources::LoadTemplate("ui/Button")->Instantiate(canvasObject);
    // Centres the button, which puts it under the taps at (540, 960), the middle of a 1080 x 1920
    // screen.
    button.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    int clicks = 0;
    button.GetComponent<SmartQuillButton>()->OnClick.SubscribeFor(engine::ApplicationLifetime(),
                                                                  [&clicks] { ++clicks; });
    Frame();
    auto tap = [] {
        engine::InputDevices::InjectTouch(0, engine::TouchAction::Down, 540, 960);
        Frame();
        engine::InputDevices::InjectTouch(0, engine::TouchAction::Up, 540, 960);
        Frame();
    };
    // This first tap proves that the button can be reached, so the missing click later can be put
    // down to the shadow.
    tap();
    EXPECT_EQ(clicks, 1);
    bool covered = false;
    hud.ShowTransitShadow([&covered] { covered = true; });
    Seconds(0.8);
    ASSERT_TRUE(covered);
    // The count stays at 1: the same tap at the same place no longer reaches the button.
    tap();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace quillora::ui
