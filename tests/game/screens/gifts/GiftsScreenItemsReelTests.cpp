/*
 * Checks the endless reel of gifts: where cells sit for a given offset, where a spin stops, and
 * what Clear leaves behind. Fill gives the reel a number of identical cells and, if wanted, the
 * index to stop on. Positions are then compared in units of Stride, the distance between
 * neighbouring cells. Spins are run by stepping frames until their tween ends.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/assets/Template.h"
#include "engine/async/Routines.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/core/types/Types.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/tween/Tween.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "game/screens/gifts/GiftsScreenItem.h"
#include "game/screens/gifts/GiftsScreenItemsReel.h"

namespace stowly {
namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr float CellWidth = 300.0f;
constexpr float Spacing = 40.0f;
// One cell plus one gap, 300 + 40 = 340. Offsets and positions below are multiples of it, so it
// must match the reel's own layout.
constexpr float Stride = CellWidth + Spacing;

class GiftsScreenItemsReelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneRuntime::Install();
        engine::RegisterCanvasTypes();
        engine::Types::Register<GiftsScreenItemsReel>("GiftsScreenItemsReel");
        // The reel's clicks ask the host for an optional haptic service.
        static const bool hosted = [] {
            // Held in a function static so the host is built and run once per process, however
            // many tests call SetUp.
            vantor::AppHost::CreateDefault()->Build()->RunAsync({});
            return true;
        }();
        (void)hosted;
        scene = &engine::Scenes::Create("Reel");
        engine::Scenes::SetActive(*scene);
        // The _spacing value written here has to stay equal to the Spacing constant.
        const auto file = engine::ContentFile::Parse("templates/Reel.json",
                                                     R"({"name": "Reel", "components": [{"type": "RectTransform"},
                {"type": "GiftsScreenItemsReel", "_content": "Content:RectTransform", "_spacing": 40}],
                "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
        reel = engine::Template("Reel", file).Instantiate(nullptr).GetComponent<GiftsScreenItemsReel>();
        // The fixture owns the template because Fill hands the reel plain pointers to it.
        item = std::make_unique<engine::Template>(
            "Item", engine::ContentFile::Parse("templates/Item.json", R"({"name": "Mug"})"));
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Frame, false);
    }
    // Each entry is the same template, so tests tell cells apart by index alone. A predefined
    // index of -1 means no chosen stop.
    void Fill(int count, int predefined) {
        std::vector<const engine::Template*> items(static_cast<std::size_t>(count), item.get());
        reel->Initialize(items, predefined);
    }
    float XOf(int index) const {
        return reel->Items()[static_cast<std::size_t>(index)]->GetRectTransform().AnchoredPosition().x;
    }

    engine::Scene* scene = nullptr;
    GiftsScreenItemsReel* reel = nullptr;
    std::unique_ptr<engine::Template> item;
};

TEST_F(GiftsScreenItemsReelTest, CellsWrapAroundTheCurrentOneWithAboutHalfOnEachSide) {
    Fill(9, -1);
    ASSERT_EQ(reel->Count(), 9);
    // A cell sits at (index - 7.5) strides, moved by 9 cells when it wraps. Cell 7 is at -0.5 *
    // 340 = -170, cell 2 at (2 + 9 - 7.5) * 340 = 1190, and cell 3 at -4.5 * 340 = -1530.
    reel->SetOffset(Stride * 7.5f);
    // Current cell 7 half scrolled off to the left; 7, 8, 0, 1, 2 ahead and 3, 4, 5, 6 behind.
    EXPECT_EQ(reel->GetCurrentItem(), reel->Items()[7].Get());
    EXPECT_FLOAT_EQ(XOf(7), -Stride * 0.5f);
    EXPECT_FLOAT_EQ(XOf(2), -Stride * 0.5f + Stride * 4);
    EXPECT_FLOAT_EQ(XOf(3), -Stride * 0.5f - Stride * 4);
    EXPECT_FLOAT_EQ(XOf(6), -Stride * 0.5f - Stride);

    // Negative offsets wrap too: -2 in a ring of 9 is cell 7, exactly centred.
    reel->SetOffset(-Stride * 2);
    EXPECT_EQ(reel->GetCurrentItem(), reel->Items()[7].Get());
    EXPECT_FLOAT_EQ(XOf(7), 0.0f);
}

TEST_F(GiftsScreenItemsReelTest, ASpinStopsOnThePredefinedItemAtTheCentre) {
    Fill(9, 8);
    engine::Tween spin = reel->Spin();
    // The spin starts SpinCells cells before the target, so travelling that whole number of
    // strides ends with cell 8 at the centre.
    EXPECT_FLOAT_EQ(reel->Offset(), Stride * (8 - GiftsScreenItemsReel::SpinCells));
    // The chosen index is used up as the spin begins, so it doesn't decide the next one.
    EXPECT_EQ(reel->PredefinedItemIndex(), -1);
    while (spin.IsActive()) {
        engine::FrameLoop::RunFrame(Frame, false);
    }
    EXPECT_EQ(reel->StopIndex(), 8);
    EXPECT_EQ(reel->GetCurrentItem(), reel->Items()[8].Get());
    EXPECT_FLOAT_EQ(XOf(8), 0.0f);
}

TEST_F(GiftsScreenItemsReelTest, RandomStopsLandOnTheirCellForEveryIndex) {
    Fill(9, -1);
    // A fixed seed makes the twelve random stops the same on each run.
    engine::Random::SetSeed(7);
    for (int spin = 0; spin < 12; ++spin) {
        engine::Tween tween = reel->Spin();
        while (tween.IsActive()) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
        // Asserted first because a -1 cast to size_t would become a huge index on the next line.
        ASSERT_GE(reel->StopIndex(), 0);
        EXPECT_EQ(reel->GetCurrentItem(), reel->Items()[static_cast<std::size_t>(reel->StopIndex())].Get());
    }
}

TEST_F(GiftsScreenItemsReelTest, ADetachedCellStaysWhileClearDestroysTheRest) {
    Fill(3, -1);
    GiftsScreenItem* current = reel->GetCurrentItem();
    // Detaching takes the cell out of the reel's list, 3 down to 2, so Clear no longer reaches it.
    reel->DetachItem(*current);
    EXPECT_EQ(reel->Count(), 2);
    reel->Clear();
    // Gives the destruction of the cleared cells a frame to take place before the detached one is
    // checked.
    engine::FrameLoop::RunFrame(Frame, false);
    EXPECT_EQ(reel->Count(), 0);
    // An empty reel answers with null, so callers have to allow for that.
    EXPECT_EQ(reel->GetCurrentItem(), nullptr);
    EXPECT_FALSE(current->IsDestroying());
}

} // namespace
} // namespace stowly
