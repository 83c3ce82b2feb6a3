// The first room played by touches, the game quit after every drop and started again: every item is back where it
// was dropped, on screen and in the save.

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/drive/DriverProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nookwise::testing::DriverProcess;

constexpr int FramesToLoadTheLevel = 1200; // at most
constexpr int FramesToResume = 240;        // the boxes land and the camera settles
constexpr int FramesToAnswerATap = 60;
constexpr int TapsToShowAnItem = 4; // the first box opens in two steps before it hands out an item
constexpr int FramesToPickUp = 6;
constexpr int DragSteps = 12;
constexpr int FramesPerDragStep = 2;
constexpr int FramesToSettle = 60; // the snap glide and the bounce
constexpr int DropsPerSeed = 8;    // every item of the first room
constexpr int Corrections = 3;
constexpr double SamePixel = 1.0;

struct Point {
    double x = 0;
    double y = 0;
};

Point ScreenOf(const json& object) {
    return {object["screen"][0].get<double>(), object["screen"][1].get<double>()};
}

/// What the save holds of the level's items, by item id.
json SavedItems(DriverProcess& driver) {
    return driver.Record().value("_currentLevel", json::object()).value("Stuff", json::object());
}

bool IsPlaced(const json& saved, const std::string& id) {
    return saved.contains(id) && saved[id].value("parentID", json()).is_string();
}

/// The id that the save keys the item at `path` with: the path it had in its box, which ends in its name (the first
/// room's item names are unique); `path` itself while the save holds nothing of it.
std::string SavedIdOf(const json& saved, const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    for (const auto& [id, record] : saved.items()) {
        if (id.size() > name.size() && id.compare(id.size() - name.size() - 1, std::string::npos, "/" + name) == 0) {
            return id;
        }
    }
    return path;
}

/// An item as the test follows it: by its GUID, which stays while a place takes the item as its child, and by the
/// id that the save keys it with, its path in the box that brought it.
struct Item {
    std::string guid;
    std::string id;
};

std::string GuidOf(const json& item) {
    return item["fields"]["_guidString"].get<std::string>();
}

/// Where every item shows, by GUID: whether it is active and its visible centre on screen.
std::map<std::string, std::pair<bool, Point>> ItemsOnScreen(DriverProcess& driver) {
    std::map<std::string, std::pair<bool, Point>> items;
    for (const json& item : driver.Find("Stuff")) {
        items[GuidOf(item)] = {item.value("active", false), ScreenOf(item)};
    }
    return items;
}

/// The active item that the box has handed out and no place holds yet; tapping the box for one when none is out.
std::optional<Item> ItemToDrop(DriverProcess& driver) {
    for (int tap = 0; tap <= TapsToShowAnItem; ++tap) {
        const json saved = SavedItems(driver);
        for (const json& item : driver.Find("Stuff")) {
            const std::string id = SavedIdOf(saved, item["path"].get<std::string>());
            if (item.value("active", false) && !IsPlaced(saved, id)) {
                return Item{GuidOf(item), id};
            }
        }
        const json boxes = driver.Find("Box");
        if (tap == TapsToShowAnItem || boxes.empty()) {
            break;
        }
        const Point box = ScreenOf(boxes[0]);
        driver.Touch(box.x, box.y);
        driver.Step(FramesToAnswerATap);
    }
    return std::nullopt;
}

/// The screen points of the places that `item` belongs to, in the order its list names them.
std::vector<Point> PlacesOf(DriverProcess& driver, const std::string& item) {
    std::map<std::string, Point> shelves;
    for (const json& shelf : driver.Find("GridShelf")) {
        shelves[shelf["path"].get<std::string>() + ":GridShelf"] = ScreenOf(shelf);
    }
    std::vector<Point> points;
    for (const json& targets : driver.Find("StuffTargetPlaces")) {
        if (targets["path"] == item) {
            for (const json& shelf : targets["fields"]["shelves"]) {
                if (shelf.is_string() && shelves.contains(shelf.get<std::string>())) {
                    points.push_back(shelves[shelf.get<std::string>()]);
                }
            }
        }
    }
    return points;
}

std::optional<Point> ItemScreen(DriverProcess& driver, const Item& item) {
    for (const json& found : driver.Find("Stuff")) {
        if (GuidOf(found) == item.guid) {
            return ScreenOf(found);
        }
    }
    return std::nullopt;
}

std::string Pixels(const Point& point) {
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

/// Picks `item` up and carries it so that the item itself, which rides above the finger, comes down over `place`:
/// the finger follows the place and then corrects by what still lies between the item and the place. Lets go there.
void Carry(DriverProcess& driver, const Item& item, const Point& place) {
    const Point start = ItemScreen(driver, item).value_or(place);
    driver.Ask("down 0 " + Pixels(start));
    driver.Step(FramesToPickUp);
    for (int step = 1; step <= DragSteps; ++step) {
        const double t = static_cast<double>(step) / DragSteps;
        driver.Ask("move 0 " + Pixels({start.x + (place.x - start.x) * t, start.y + (place.y - start.y) * t}));
        driver.Step(FramesPerDragStep);
    }
    Point finger = place;
    for (int correction = 0; correction < Corrections; ++correction) {
        driver.Step(FramesToPickUp);
        const Point shown = ItemScreen(driver, item).value_or(place);
        finger = {finger.x + place.x - shown.x, finger.y + place.y - shown.y};
        driver.Ask("move 0 " + Pixels(finger));
    }
    driver.Step(FramesToPickUp);
    driver.Ask("up 0");
    driver.Step(FramesToSettle);
}

/// Drops the next item on the first of its places that takes it; the dropped item's path, none when no item was
/// out or no place took it.
std::optional<std::string> DropOneItem(DriverProcess& driver) {
    const std::optional<Item> item = ItemToDrop(driver);
    if (!item) {
        return std::nullopt;
    }
    for (const Point& place : PlacesOf(driver, item->id)) {
        Carry(driver, *item, place);
        if (IsPlaced(SavedItems(driver), item->id)) {
            return item->id;
        }
    }
    return std::nullopt;
}

void ExpectSameScreens(const std::map<std::string, std::pair<bool, Point>>& before,
                       const std::map<std::string, std::pair<bool, Point>>& after) {
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [path, shown] : before) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(after.contains(path));
        const auto& [active, point] = after.at(path);
        EXPECT_EQ(active, shown.first);
        if (shown.first) {
            EXPECT_NEAR(point.x, shown.second.x, SamePixel);
            EXPECT_NEAR(point.y, shown.second.y, SamePixel);
        }
    }
}

class DropSurvival : public testing::TestWithParam<int> {};

TEST_P(DropSurvival, EveryItemIsWhereItWasAfterAQuitFollowingEachDrop) {
    const std::string seed = std::to_string(GetParam());
    const fs::path data = nookwise::testing::FreshFolder("drops", seed);
    std::map<std::string, std::pair<bool, Point>> shownBefore;
    json savedBefore;
    for (int drop = 0; drop <= DropsPerSeed; ++drop) {
        SCOPED_TRACE("start " + std::to_string(drop));
        DriverProcess driver(data, {"--seed", seed});
        if (drop == 0) {
            ASSERT_TRUE(driver.TakeAnOrder());
        }
        ASSERT_TRUE(driver.StepUntilTheLevelRuns(FramesToLoadTheLevel));
        driver.Step(FramesToResume);
        if (drop > 0) {
            ExpectSameScreens(shownBefore, ItemsOnScreen(driver));
            EXPECT_EQ(SavedItems(driver), savedBefore);
        }
        if (drop == DropsPerSeed) {
            EXPECT_EQ(driver.Errors(), 0);
            EXPECT_EQ(driver.Quit(), 0);
            break;
        }
        const std::optional<std::string> dropped = DropOneItem(driver);
        ASSERT_TRUE(dropped.has_value()) << "no item could be dropped on its place; saved: "
                                         << SavedItems(driver).dump() << "; items: " << driver.Find("Stuff").dump();
        shownBefore = ItemsOnScreen(driver);
        savedBefore = SavedItems(driver);
        EXPECT_EQ(driver.Errors(), 0);
        ASSERT_EQ(driver.Quit(), 0);
    }
    fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DropSurvival, testing::Values(1, 5),
                         [](const testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

} // namespace
