/*
 * Draws the furnished room at portrait size, saves it as a picture and checks that a second draw
 * of the unchanged scene gives the same pixels. The statistics then show that the frame held a
 * real amount of geometry, as two equal but empty frames would also match.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/engine/render/DioramaScene.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

class DioramaLookTest : public testing::RenderTest {
protected:
    static constexpr int ShotWidth = 540;
    static constexpr int ShotHeight = 960;

    void SetUp() override { Open(ShotWidth, ShotHeight); }

    static std::filesystem::path OutputFolder() {
        const auto folder = std::filesystem::temp_directory_path() / "nookwise-render";
        std::filesystem::create_directories(folder);
        return folder;
    }
};

TEST_F(DioramaLookTest, TwoDrawsOfTheRoomGiveTheSameBytes) {
    testing::DioramaScene room(GetScene());
    QualitySettings::SetAntiAliasing(4);
    // The picture stays in the temporary folder after the test, where it can be looked at.
    const auto path = OutputFolder() / "diorama.png";
    ASSERT_TRUE(RenderPipeline::CaptureFrame(path));
    // Read before the next RenderFrame(), which draws over the screen.
    const auto first = RenderPipeline::ReadScreen();
    RenderPipeline::RenderFrame();
    const auto second = RenderPipeline::ReadScreen();
    EXPECT_TRUE(std::equal(first->Pixels().begin(), first->Pixels().end(), second->Pixels().begin()));
    EXPECT_TRUE(std::filesystem::exists(path));
    // The whole room went to the screen (small parts of one material share draws).
    EXPECT_GT(RenderPipeline::LastFrameStatistics().triangles, 2000);
    EXPECT_GT(RenderPipeline::LastFrameStatistics().drawCalls, 5);
}

} // namespace
} // namespace engine
