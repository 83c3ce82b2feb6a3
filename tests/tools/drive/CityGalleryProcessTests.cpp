#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "tools/drive/DriverProcess.h"

// A finished room played again from the city's gallery, by touches, through to the city: it pays, but it is no new
// level and it leaves the waiting orders alone.

namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view SaveKey = "GameSaveData";
// The buttons rise with a short fade once the city is up.
constexpr int ButtonsShowFrames = 180;
constexpr int GalleryOpensFrames = 90;
constexpr int ReplayStartsFrames = 60;

// The save keeps its currencies as amounts in a list, gems first.
int Gems(const json& record) {
    const json currencies = record.value("_currencies", json::array());
    return currencies.empty() ? 0 : currencies[0].get<int>();
}

TEST(CityGallery, ARoomReplayedFromTheGalleryPaysButLeavesTheLevelNumberAndTheOrdersAlone) {
    const fs::path data = nookwise::testing::FreshFolder("gallery", "replay");
    const json stored = {
        {"LevelNumber", 3}, {"_completedLevels", {"lvl1", "lvl2"}}, {"_tutorials", {{"TapToPin", false}}}};
    engine::KeyValueStore::Open(data / "prefs.db")->SetString(SaveKey, stored.dump());
    DriverProcess game(data);
    ASSERT_TRUE(game.Ask("play city").value("ok", false));
    game.Step(ButtonsShowFrames);
    const json before = game.Record();

    ASSERT_TRUE(game.Tap("Buttons/Gallery"));
    game.Step(GalleryOpensFrames);
    ASSERT_TRUE(game.Tap("Gallery/Book/ReplayButton")) << "a finished room has its page and its button";
    game.Step(ReplayStartsFrames);
    EXPECT_TRUE(game.Record().value("LevelReplay", false)) << "the room runs as a replay";
    const json played = game.Ask("play level");
    ASSERT_TRUE(played.value("ok", false)) << played.dump();
    ASSERT_TRUE(game.Ask("play city").value("ok", false)) << "back in the city after the replay";

    const json after = game.Record();
    EXPECT_EQ(after["LevelNumber"], 3) << "a replay is no new level";
    EXPECT_EQ(after["LevelReplay"], false) << "the next room is a plain one";
    EXPECT_EQ(after["_completedLevels"], before["_completedLevels"]);
    EXPECT_EQ(after["_cityData"]["_orders"], before["_cityData"]["_orders"]) << "the waiting orders keep their pins";
    EXPECT_GT(Gems(after), Gems(before)) << "the replay pays";
    EXPECT_EQ(game.Errors(), 0);
}

} // namespace
