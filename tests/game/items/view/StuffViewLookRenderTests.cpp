/*
 * Renders three mugs in a furnished room and judges an item's looks by the pixels on screen. The
 * fixture opens a window-sized target, builds the room and offers helpers that find a mug on
 * screen, count red pixels around it and compare two colours. The test first records the scene
 * with normal looks, then changes two mugs' states, runs frames and compares. The earlier readings
 * serve as the baseline, so they must be taken before any state changes.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/async/WorkerPool.h"
#include "engine/core/types/Types.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/view/StuffView.h"
#include "tests/engine/render/DioramaScene.h"
#include "tests/engine/render/RenderFixture.h"

namespace stowly {
namespace {

using State = StuffView::ViewState;

/// The furnished corner with three mugs side by side on the floor, each in one of an item's looks.
class StuffViewLookRenderTest : public engine::testing::RenderTest {
protected:
    static constexpr int ShotWidth = 540;
    static constexpr int ShotHeight = 960;
    static constexpr float FloatHeight = 0.35f; // world units a lifted item hovers over the floor
    // The searched square is 81 x 81 pixels, since the centre row and column count too.
    static constexpr int ProbeRadius = 40;      // pixels around an item's centre searched for its look
    static constexpr float ZoomedSize = 2.5f;   // world units of half the view's height, close on the front floor

    void SetUp() override {
        Open(ShotWidth, ShotHeight);
        GameLayers::Define();
        engine::Types::Register<engine::MeshFilter>("MeshFilter");
        engine::Types::Register<engine::MeshRenderer>("MeshRenderer");
        // The outline needs normals that a worker smooths. Deterministic mode lets the test rely
        // on that work being done within a fixed number of frames.
        engine::WorkerPool::SetDeterministic(true);
        engine::QualitySettings::SetAntiAliasing(4);
        room = std::make_unique<engine::testing::DioramaScene>(GetScene());
    }

    void TearDown() override {
        // The room was built on the fixture's scene, so it is released before the base class tears
        // things down.
        room.reset();
        RenderTest::TearDown();
    }

    StuffView& Mug(const std::string& name, const engine::Vector3& position) {
        using Diorama = engine::testing::DioramaScene;
        engine::SceneObject& mug = Diorama::Place(GetScene(), "items/mug", position, 200.0f);
        mug.SetName(name);
        // The collider goes on before the view, so the view finds a complete object when it is
        // added.
        mug.AddComponent<engine::BoxCollider>().SetSize({0.38f, 0.35f, 0.26f});
        return mug.AddComponent<StuffView>();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 60.0, true);
        }
    }

    static std::filesystem::path Shot(const std::string& name) {
        const auto folder =
            std::filesystem::temp_directory_path() / ("nookwise-item-looks-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder / name;
    }

    engine::Vector3 ScreenOf(StuffView& view) const { return room->camera->WorldToScreenPoint(view.Bounds().Center()); }

    /// Pixels near the item's centre that are clearly red: strong red, little green and blue.
    static int RedPixelsAround(const engine::Texture2D& image, const engine::Vector3& centre) {
        int count = 0;
        for (int y = -ProbeRadius; y <= ProbeRadius; ++y) {
            for (int x = -ProbeRadius; x <= ProbeRadius; ++x) {
                const int px = static_cast<int>(centre.x) + x;
                const int py = static_cast<int>(centre.y) + y;
                // Part of the square may fall outside the picture when a mug is near the edge;
                // those pixels are skipped, not counted as anything.
                if (px < 0 || py < 0 || px >= image.Width() || py >= image.Height()) {
                    continue;
                }
                const std::array<std::uint8_t, 4> p = image.GetPixel(px, py);
                // All three limits must hold: (200, 50, 50) counts as red, while an orange such as
                // (200, 120, 50) fails on green.
                count += p[0] > 170 && p[1] < 90 && p[2] < 90 ? 1 : 0;
            }
        }
        return count;
    }

    // Adds up the differences in red, green and blue and leaves out alpha, so the result runs from
    // 0 to 765. For example, (200, 50, 50) and (180, 60, 50) differ by 30.
    static int Difference(const std::array<std::uint8_t, 4>& a, const std::array<std::uint8_t, 4>& b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }

    std::unique_ptr<engine::testing::DioramaScene> room;
};

TEST_F(StuffViewLookRenderTest, FloatingItemIsSeeThroughAndAMisplacedOneHasARedRim) {
    using Diorama = engine::testing::DioramaScene;
    room->camera->SetOrthographicSize(ZoomedSize);
    // The three mugs stand on one diagonal, z = x - 1.2, 0.43 apart on each axis, so that each can
    // be probed on its own.
    StuffView& normal = Mug("NormalMug", {0.53f, Diorama::FloorTop, -0.67f});
    StuffView& floating = Mug("FloatingMug", {0.1f, Diorama::FloorTop + FloatHeight, -1.1f});
    StuffView& invalid = Mug("InvalidMug", {0.95f, Diorama::FloorTop, -0.25f});
    const engine::Vector3 floatingCentre = ScreenOf(floating);
    // Reads a fresh screen on each call but always the same pixel, as neither the mug nor the
    // camera moves after the centre is taken.
    const auto pixelOfFloating = [&floatingCentre] {
        return engine::RenderPipeline::ReadScreen()->GetPixel(static_cast<int>(floatingCentre.x),
                                                              static_cast<int>(floatingCentre.y));
    };
    // Hiding the mug for one frame records what lies behind it. That colour is the reference for
    // judging transparency later.
    floating.SetVisibility(false);
    Frames(1);
    const auto behind = pixelOfFloating();
    floating.SetVisibility(true);
    Frames(1);
    const auto solid = pixelOfFloating();
    // The scene may hold red pixels of its own, so the rim is measured as an increase over this
    // count.
    const int redBefore = RedPixelsAround(*engine::RenderPipeline::ReadScreen(), ScreenOf(invalid));

    floating.UpdateViewIfNeeded(State::NoSnap);
    invalid.UpdateViewIfNeeded(State::Invalid);
    // The outline appears only after the worker has delivered the smoothed normals, so a single
    // frame might not be enough.
    Frames(3);
    ASSERT_NE(invalid.RedOutline(), nullptr) << "the worker has smoothed the normals by now";
    ASSERT_TRUE(engine::RenderPipeline::CaptureFrame(Shot("item-looks.png")));
    const auto after = engine::RenderPipeline::ReadScreen();

    // The see-through pixel must be closer to the background than the solid one by more than 20.
    // If the solid mug differed by 120, the floating look would have to come in under 100.
    EXPECT_LT(Difference(pixelOfFloating(), behind), Difference(solid, behind) - 20)
        << "the floating mug lets what lies behind it show through";
    EXPECT_EQ(normal.CurrentViewState(), State::Normal);
    // The rim must add more than 60 red pixels to the earlier count. The normal mug has no earlier
    // count, so its total has to stay below 60.
    EXPECT_GT(RedPixelsAround(*after, ScreenOf(invalid)), redBefore + 60) << "a red rim shows round the misplaced mug";
    EXPECT_LT(RedPixelsAround(*after, ScreenOf(normal)), 60) << "the normal mug has no rim";
}

} // namespace
} // namespace stowly
