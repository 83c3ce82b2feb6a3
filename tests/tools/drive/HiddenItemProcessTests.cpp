#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "tools/drive/DriverProcess.h"

namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr int FramesToSettle = 300;
constexpr int LiftPixels = 60;

const std::string BookOnTheRug = "Level/Study/Rug/Surface_Top/BookDenim";

/// A save in the study with the blue book dropped on the rug just behind the table, where the camera sees its middle
/// between the table's legs and under its top.
void StoreTheBookBehindTheTable(const fs::path& data) {
    const json book = {{"parentID", "Level/Study/Rug/Surface_Top"},
                       {"pos", {{"x", -0.756}, {"y", 0.002}, {"z", 0.875}}},
                       {"centerOffset", {{"x", -0.006}, {"y", -0.32}, {"z", 0.0}}},
                       {"locRot", {{"x", 0.0}, {"y", 270.0}, {"z", 0.0}}},
                       {"scale", {{"x", 1.0}, {"y", 1.0}, {"z", 1.0}}},
                       {"area", {{"bl", {{"wi", 3}, {"hi", 8}}}, {"tr", {{"wi", 4}, {"hi", 8}}}}},
                       {"rotationIndex", 1}};
    const json level = {{"LevelSceneName", "lvl2"},
                        {"ActiveRoomID", "Study"},
                        {"ActiveStageIndex", 0},
                        {"LevelStages", {"stowly"}},
                        {"Stuff", {{"Level/Study/Stowly/MovingBox/Content/BookDenim", book}}}};
    const json record = {{"LevelNumber", 5}, {"LevelName", "lvl2"}, {"_currentLevel", level}};
    engine::KeyValueStore::Open(data / "prefs.db")->SetString("GameSaveData", record.dump());
}

json FindBook(DriverProcess& driver) {
    for (const json& stuff : driver.Find("Stuff")) {
        if (stuff.value("path", "").ends_with("/BookDenim") || stuff.value("path", "") == "BookDenim") {
            return stuff;
        }
    }
    return {};
}

// An item seen between a table's legs is picked up by a touch on what shows of it, as a player would aim: the
// table's colliders follow its legs and top rather than one box around it. Then the room is played to its end.
TEST(HiddenItemProcess, AnItemBetweenATablesLegsIsPickedUpWhereItShows) {
    const fs::path data = nookwise::testing::FreshFolder("hidden-item", "table");
    StoreTheBookBehindTheTable(data);
    DriverProcess driver(data, {"--seed", "7"});
    driver.Step(FramesToSettle);
    const json book = FindBook(driver);
    ASSERT_EQ(book.value("path", ""), BookOnTheRug) << book.dump();

    const double x = book["screen"][0].get<double>();
    const double y = book["screen"][1].get<double>();
    driver.Ask("down 0 " + std::to_string(x) + " " + std::to_string(y));
    driver.Step(2);
    driver.Ask("move 0 " + std::to_string(x) + " " + std::to_string(y + LiftPixels));
    driver.Step(3);
    EXPECT_NE(FindBook(driver).value("path", ""), BookOnTheRug) << "the touch took the book off the rug";
    driver.Ask("up 0");
    driver.Step(FramesToSettle);

    const json level = driver.Ask("play level");
    EXPECT_TRUE(level.value("ok", false)) << level.dump();
    EXPECT_EQ(driver.Errors(), 0);
    EXPECT_EQ(driver.Quit(), 0);
    fs::remove_all(data);
}

} // namespace
