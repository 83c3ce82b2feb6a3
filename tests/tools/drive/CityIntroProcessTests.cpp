#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/sprites/Bitmap.h"
#include "tools/drive/DriverProcess.h"

// The town's first visit as it is drawn: the player walks onto the screen and stands below the speech bubble. A
// figure on a screen is drawn only by the camera that draws the screen, so a screen without it shows the bubble
// alone.

namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;

// The intro waits a second, the player walks in and turns; by then the first message shows.
constexpr int IntroStandsFrames = 400;

// The player's coral jacket, as the key light paints it.
bool IsJacket(const engine::Color32& pixel) {
    return pixel.r > 180 && pixel.g > 80 && pixel.g < 160 && pixel.b < 130;
}

// Pixels of the jacket in the middle fifth of the screen's width, between a quarter and a little over half of its
// height from the bottom: where the player stands in the middle of the town's streets.
int JacketPixelsBelowTheBubble(const engine::Bitmap& shot) {
    int count = 0;
    for (int y = shot.Height() / 4; y < shot.Height() * 55 / 100; ++y) {
        for (int x = shot.Width() * 2 / 5; x < shot.Width() * 3 / 5; ++x) {
            count += IsJacket(shot.GetPixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

class CityIntroLook : public ::testing::TestWithParam<std::string> {};

TEST_P(CityIntroLook, ThePlayerStandsOnTheScreenBelowTheBubble) {
    const std::string size = GetParam();
    const fs::path data = nookwise::testing::FreshFolder("intro", size);
    DriverProcess game(data, {"--size", size});
    game.Step(IntroStandsFrames);
    const fs::path file = data / "intro.png";
    ASSERT_TRUE(game.Ask("shot " + file.string()).value("ok", false));
    const std::optional<engine::Bitmap> shot = engine::Bitmap::LoadPng(file);
    ASSERT_TRUE(shot.has_value());
    // The jacket fills thousands of pixels there; the street alone has none of its colour.
    EXPECT_GT(JacketPixelsBelowTheBubble(*shot), shot->Width() * shot->Height() / 200) << size;
    EXPECT_EQ(game.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, CityIntroLook, ::testing::Values("540x960", "768x1024"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param == "540x960" ? std::string("Tall") : std::string("Short");
                         });

} // namespace
