/*
 * Opens the variant panel of the real HUD for a plant with three pot models and measures what each
 * slot shows. The fixture builds the HUD and the plant in a headless window, and the test then
 * runs frames by hand, so time passes only through Run. Button states are read from the
 * components, and icon sizes from the bounds of the renderers against the corners of the card.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/customisation/CustomizableObject.h"
#include "game/customisation/CustomizePanel.h"
#include "game/customisation/CustomizePanelItem.h"
#include "game/customisation/CustomizeVariant.h"
#include "game/screens/hud/GameHudManager.h"
#include "ui/controls/QuillButton.h"

namespace nookwise {
namespace {

using namespace engine;

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr double PopInSeconds = 1.5;
constexpr const char* PotModels[] = {"furniture/potted-plant-denim", "furniture/potted-plant-butter",
                                     "furniture/potted-plant-lilac"};

/// The in-level HUD in a headless window, with a plant in three pots to open its variant panel for.
class CustomizePanelContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRuntime::Install();
        RegisterComponentTypes();
        SceneFiles::Install();
        // The process id keeps test processes that run at the same time from sharing one
        // preferences file.
        _folder = std::filesystem::temp_directory_path() / ("nookwise-panel-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        KeyValueStore::Install(KeyValueStore::Open(_folder / "prefs.db"));
        _window = Window::Create({.width = ScreenWidth, .height = ScreenHeight, .headless = true, .vsync = false});
        // The device is set up on the window, so the window has to exist first; TearDown takes
        // them down in the opposite order.
        RenderDevice::Initialize(*_window);
        Resources::LoadTemplate("ui/hud/GameHud")->Instantiate(nullptr);
        Scene& scene = Scenes::Create("room");
        SceneObject& plant = scene.CreateObject("Plant");
        // The plant stays inactive while it is built. Its CustomizableObject is added after the
        // three variants, and the plant is switched on last, so the component first becomes active
        // with all its children in place.
        plant.SetActive(false);
        for (const char* model : PotModels) {
            SceneObject& variant = scene.CreateObject(model);
            variant.SetParent(&plant, false);
            variant.AddComponent<MeshFilter>().SetModelPath(model);
            variant.AddComponent<MeshRenderer>();
            variant.AddComponent<stowly::CustomizeVariant>();
        }
        _plant = &plant.AddComponent<stowly::CustomizableObject>();
        plant.SetActive(true);
        FrameLoop::RunFrame(FrameSeconds, false);
    }
    void TearDown() override {
        RenderDevice::Shutdown();
        _window.reset();
        std::filesystem::remove_all(_folder);
    }

    // Adding 0.5 rounds to the nearest frame. 1.5 seconds make 90 frames, even if the division
    // comes out just under 90, where plain truncation would run 89.
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FrameSeconds + 0.5); ++i) {
            FrameLoop::RunFrame(FrameSeconds, false);
        }
    }

    // Borrowed: the plant's scene object holds the component.
    stowly::CustomizableObject* _plant = nullptr;

private:
    std::filesystem::path _folder;
    std::unique_ptr<Window> _window;
};

// A missing button counts as not shown, so the check on the apply button also passes for a slot
// that has none.
bool Shown(const quillora::ui::QuillButton* button) {
    return button != nullptr && button->IsActiveAndEnabled();
}

TEST_F(CustomizePanelContentTest, TheFirstOpeningOffersEachVariantWithItsButtonAndAnIconThatFillsItsCard) {
    stowly::CustomizePanel* panel = stowly::GameHudManager::Instance()->GetCustomizePanel();
    ASSERT_NE(panel, nullptr);
    panel->ShowFor(*_plant, [] {});
    // Gives the panel time to finish opening, since sizes measured during the animation would not
    // be the final ones.
    Run(PopInSeconds);
    const auto& slots = panel->Slots();
    // An assert, because the loop below indexes a slot for every model.
    ASSERT_GE(slots.size(), std::size(PotModels));
    for (std::size_t i = 0; i < std::size(PotModels); ++i) {
        SCOPED_TRACE(PotModels[i]);
        const stowly::CustomizePanelItem& slot = *slots[i];
        EXPECT_TRUE(Shown(slot.SelectButton())) << "nothing is chosen yet, so every slot offers its pick button";
        EXPECT_FALSE(Shown(slot.ApplyButton()));

        // Corners 0 and 2 are opposite ones, so their x values are the left and right edges of the
        // card.
        const auto corners = slot.Bg()->GetSceneObject().GetComponent<RectTransform>()->WorldCorners();
        const float cardWidth = corners[2].x - corners[0].x;
        std::vector<MeshRenderer*> renderers;
        slot.ContentContainer()->GetSceneObject().GetComponentsInChildren(renderers);
        ASSERT_FALSE(renderers.empty());
        const Bounds icon = renderers.front()->GetBounds();
        // The longer side of the icon decides: one 80 wide and 60 high on a card 100 wide has a
        // share of 0.8. The allowed difference of 0.05 is in the same unit, a twentieth of the
        // card's width.
        const float iconShare = std::max(icon.Size().x, icon.Size().y) / cardWidth;
        EXPECT_NEAR(iconShare, stowly::CustomizePanelItem::ContentShare, 0.05f) << "the icon fills the card's box";
        // The share says nothing about position, so the edges are checked too: an icon of the
        // right size could still hang over one side.
        EXPECT_GE(icon.Min().x, corners[0].x);
        EXPECT_LE(icon.Max().x, corners[2].x);
    }
    EXPECT_FALSE(slots[std::size(PotModels)]->GetSceneObject().ActiveSelf()) << "a slot without a variant hides";
}

} // namespace
} // namespace nookwise
