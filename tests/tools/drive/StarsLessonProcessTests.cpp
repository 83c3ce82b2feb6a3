// The stars lesson as it is drawn after the home's first purchase: its closing line stands whole on the screen, on a
// tall screen and on a 3:4 one, where a lesson laid out by the screen's width alone runs past the bottom edge.
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "engine/render/sprites/Bitmap.h"
#include "tools/drive/DriverProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nookwise::testing::DriverProcess;

constexpr int TownSettleFrames = 300;
constexpr int HomeOpenFrames = 500;
/// Taps that page through the home's greeting and the study's opening, and the frames each is given.
constexpr int GreetingTaps = 4;
constexpr int GreetingTapFrames = 40;
/// Frames for the map to come to rest on the living room once the greeting is over.
constexpr int PinShowFrames = 200;
constexpr int ShopFrames = 120;
constexpr int LessonFrames = 210;

/// A save past the first rooms with the living room furnished and the stars lesson still to come.
void SeedSave(const fs::path& data) {
    const json tutorials = {{"TapToPin", false}, {"TapToStart", false}, {"TapToHome", false}, {"EarnStars", true}};
    const auto furnished = [](const char* look) { return json{{"IsUnlocked", true}, {"SelectedSkinId", look}}; };
    const json home = {{"_id", "home"},
                       {"ProgressionStepIndex", 3},
                       {"_objectsData",
                        {{"living/sofa", furnished("living/sofa/coral")},
                         {"living/table", furnished("living/table/walnut")},
                         {"living/floor_lamp", furnished("living/floor_lamp/denim")}}},
                       {"_zonesData", {{"living", {{"IsActive", true}, {"StoryProgressionValue", 1}}}}}};
    const json save = {
        {"_isFirstLaunch", false},       {"LevelNumber", 4},        {"_completedLevels", {"lvl1", "lvl2", "lvl3"}},
        {"_currencies", {5000, 500, 1}}, {"_tutorials", tutorials}, {"_homeData", json::array({home})}};
    engine::KeyValueStore::Open(data / "prefs.db")->SetString("GameSaveData", save.dump());
}

/// The lesson's closing line, "Let's make it home!", in its warm yellow.
bool IsClosingLine(const engine::Color32& pixel) {
    return pixel.r > 225 && pixel.g > 180 && pixel.g < 230 && pixel.b > 60 && pixel.b < 150;
}

int ClosingLinePixels(const engine::Bitmap& shot, int fromRow, int toRow) {
    int count = 0;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            count += IsClosingLine(shot.GetPixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

class StarsLessonLook : public ::testing::TestWithParam<std::string> {};

TEST_P(StarsLessonLook, ItsClosingLineStandsWholeAboveTheBottomEdge) {
    const std::string size = GetParam();
    const fs::path data = nookwise::testing::FreshFolder("stars-lesson", size);
    SeedSave(data);
    DriverProcess game(data, {"--size", size, "--seed", "3"});
    game.Step(TownSettleFrames);
    ASSERT_TRUE(game.Tap("CityScreen/Buttons/Home"));
    game.Step(HomeOpenFrames);
    const double width = std::stod(size.substr(0, size.find('x')));
    const double height = std::stod(size.substr(size.find('x') + 1));
    for (int tap = 0; tap < GreetingTaps; ++tap) {
        game.Touch(width / 2, height / 2);
        game.Step(GreetingTapFrames);
    }
    game.Step(PinShowFrames);
    ASSERT_TRUE(game.Tap("ObjectPin"));
    game.Step(ShopFrames);
    // Leaving the shop ends the first purchase, bought or not; the lesson follows it.
    ASSERT_TRUE(game.Tap("Tray/Close"));
    game.Step(LessonFrames);
    const fs::path file = data / "lesson.png";
    ASSERT_TRUE(game.Ask("shot " + file.string()).value("ok", false));
    const std::optional<engine::Bitmap> shot = engine::Bitmap::LoadPng(file);
    ASSERT_TRUE(shot.has_value());
    // Rows count from the bottom. The line shows in the lowest third, and none of it reaches the lowest rows, where a
    // line cut by the edge would stand.
    const int edgeBand = shot->Height() * 4 / 100;
    EXPECT_GT(ClosingLinePixels(*shot, edgeBand, shot->Height() / 3), shot->Width()) << size;
    EXPECT_EQ(ClosingLinePixels(*shot, 0, edgeBand), 0) << size;
    EXPECT_EQ(game.Errors(), 0);
    game.Ask("quit");
    fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, StarsLessonLook, ::testing::Values("540x960", "768x1024"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param == "540x960" ? std::string("Tall") : std::string("Short");
                         });

} // namespace
