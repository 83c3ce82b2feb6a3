// The home played by touches on a save that has finished the first rooms: the touch player buys what the stars and
// gems allow, in the progression's order; a pin the stars can't pay says so and takes nothing; quitting in the middle
// of a purchase, of a room's opening or of the first room's clearing and coming back loses nothing.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "tools/drive/DriverProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nookwise::testing::DriverProcess;
using nookwise::testing::FreshFolder;

constexpr int GemsIndex = 0;
constexpr int StarsIndex = 1;
/// The house's nine objects, and what the second one asks in stars (the first is free).
constexpr std::size_t HouseObjects = 9;
constexpr int SecondPinStars = 5;
/// Far more gems and stars than the house costs.
constexpr int PlentyOfGems = 100000;
constexpr int PlentyOfStars = 1000;
/// Frames for the town to settle before its home button is tapped, and for the home to open and greet.
constexpr int TownSettleFrames = 150;
constexpr int HomeOpenFrames = 400;
constexpr int MessageFrames = 20;
/// Frames after the home greets for the living room's opening to hand over to its clearing.
constexpr int PackingStartFrames = 300;
/// Frames that a drag holds still at each end and spends on the way.
constexpr int DragFrames = 12;
constexpr const char* OldStuff = "HomeMap/House/Living/OldStuff";

/// Two gifts won in the rooms: the mug and the small plant.
const json CollectedGifts = {"0dcea0c7-bf25-5c19-bc92-6108c4898d47", "ef43e0b5-d6a0-554f-ad37-f06aac583749"};

/// A save past the rooms after which the home opens, its town tutorials done, with `stars` and plenty of gems, the
/// house as `home` left it (none when null) and the gifts of `collected`.
void SeedSave(const fs::path& data, int stars, const json& home = nullptr, const json& collected = json::array()) {
    const json tutorials = {{"TapToPin", false}, {"TapToStart", false}, {"TapToHome", false}, {"EarnStars", false}};
    json save = {{"_isFirstLaunch", false},
                 {"LevelNumber", 4},
                 {"_completedLevels", {"lvl1", "lvl2", "lvl3"}},
                 {"_currencies", {PlentyOfGems, stars, 0}},
                 {"_tutorials", tutorials},
                 {"_collectedStuff", collected}};
    if (!home.is_null()) {
        save["_homeData"] = json::array({home});
    }
    engine::KeyValueStore::Open(data / "prefs.db")->SetString("GameSaveData", save.dump());
}

/// The house with its living room furnished and the study next: the study's opening plays as the home opens.
json LivingRoomDone() {
    const auto furnished = [](const char* look) { return json{{"IsUnlocked", true}, {"SelectedSkinId", look}}; };
    return {{"_id", "home"},
            {"ProgressionStepIndex", 3},
            {"_objectsData",
             {{"living/sofa", furnished("living/sofa/coral")},
              {"living/table", furnished("living/table/walnut")},
              {"living/floor_lamp", furnished("living/floor_lamp/denim")}}},
            {"_zonesData", {{"living", {{"IsActive", true}, {"StoryProgressionValue", 1}}}}}};
}

/// The house with its living room opened and cleared of the old owner's things: its first pin shows as it opens.
json LivingRoomCleared() {
    return {{"_id", "home"},
            {"ProgressionStepIndex", 0},
            {"_zonesData", {{"living", {{"IsActive", true}, {"StoryProgressionValue", 1}}}}}};
}

int Currency(const json& record, int index) {
    const json currencies = record.value("_currencies", json::array());
    const auto at = static_cast<std::size_t>(index);
    return at < currencies.size() ? currencies[at].get<int>() : 0;
}

json Objects(const json& record) {
    const json homes = record.value("_homeData", json::array());
    return homes.empty() ? json::object() : homes[0].value("_objectsData", json::object());
}

/// The home's objects that wear a look the player picked. The free first object is unlocked by its price, so only
/// the paid ones carry `IsUnlocked`.
std::size_t FurnishedObjects(const json& record) {
    std::size_t furnished = 0;
    const json objects = Objects(record);
    for (const auto& [id, object] : objects.items()) {
        furnished += !object.value("SelectedSkinId", std::string()).empty();
    }
    return furnished;
}

bool Unlocked(const json& record, const std::string& object) {
    const json objects = Objects(record);
    return objects.contains(object) && objects[object].value("IsUnlocked", false);
}

/// The gifts of the house's gift box that stand on some place in the saved house, by object name.
std::vector<std::string> PlacedGifts(const json& record) {
    const json homes = record.value("_homeData", json::array());
    const json stuff =
        homes.empty() ? json::object() : homes[0].value("LevelContent", json::object()).value("Stuff", json::object());
    std::vector<std::string> placed;
    constexpr std::string_view Box = "HomeMap/House/Living/GiftBox/Content/";
    for (const auto& [id, item] : stuff.items()) {
        if (id.starts_with(Box) && !item.value("parentID", std::string()).empty()) {
            placed.push_back(id.substr(Box.size()));
        }
    }
    std::sort(placed.begin(), placed.end());
    return placed;
}

/// Opens the home from the town's button and waits for it to greet.
void OpenTheHome(DriverProcess& driver) {
    driver.Step(TownSettleFrames);
    ASSERT_TRUE(driver.Tap("CityScreen/Buttons/Home"));
    driver.Step(HomeOpenFrames);
}

std::string ShownMessage(DriverProcess& driver) {
    for (const json& text : driver.Find("Text")) {
        if (text.value("path", "") == "HomeScreen/MessageView/Face/Text") {
            return text["fields"].value("_text", "");
        }
    }
    return {};
}

TEST(HomeProcess, WithEnoughStarsAndGemsTheTouchPlayerFurnishesTheWholeHouseAndPlacesTheGiftsWithNoErrorLogged) {
    const fs::path data = FreshFolder("home", "everything");
    SeedSave(data, PlentyOfStars, nullptr, CollectedGifts);
    DriverProcess driver(data, {"--seed", "3"});
    const json played = driver.Ask("play home");
    ASSERT_TRUE(played.value("ok", false)) << played.dump();
    const json record = driver.Record();
    EXPECT_EQ(FurnishedObjects(record), HouseObjects) << record.dump();
    EXPECT_LT(Currency(record, GemsIndex), PlentyOfGems);
    EXPECT_LT(Currency(record, StarsIndex), PlentyOfStars);
    // The two collected gifts came out of the box and stand in the house; the others never showed.
    EXPECT_EQ(PlacedGifts(record), (std::vector<std::string>{"GiftMug", "GiftSmallPlant"})) << record.dump();
    EXPECT_EQ(driver.Errors(), 0);
    driver.Ask("quit");
    fs::remove_all(data);
}

TEST(HomeProcess, OneStarTooFewForTheSecondObjectSaysSoAndTakesNothing) {
    const fs::path data = FreshFolder("home", "short");
    SeedSave(data, SecondPinStars - 1);
    {
        DriverProcess driver(data, {"--seed", "3"});
        const json played = driver.Ask("play home");
        ASSERT_TRUE(played.value("ok", false)) << played.dump();
        EXPECT_EQ(driver.Quit(), 0);
    }
    DriverProcess driver(data, {"--seed", "3"});
    OpenTheHome(driver);
    ASSERT_TRUE(driver.Tap("HomeScreen/Surface/ObjectPin"));
    driver.Step(MessageFrames);
    EXPECT_EQ(ShownMessage(driver), "Not enough stars! Finish rooms to earn more.");
    const json record = driver.Record();
    EXPECT_EQ(FurnishedObjects(record), 1u);
    EXPECT_FALSE(Unlocked(record, "living/table"));
    EXPECT_EQ(Currency(record, StarsIndex), SecondPinStars - 1);
    EXPECT_EQ(driver.Errors(), 0);
    driver.Ask("quit");
    fs::remove_all(data);
}

TEST(HomeProcess, TheSettingsHomeButtonClosesTheHomeAndGivesTheTownBack) {
    const fs::path data = FreshFolder("home", "settings");
    SeedSave(data, PlentyOfStars, LivingRoomDone());
    DriverProcess driver(data, {"--seed", "3"});
    OpenTheHome(driver);
    ASSERT_FALSE(driver.Find("HomeScreen").empty());
    ASSERT_TRUE(driver.Tap("/Settings"));
    driver.Step(MessageFrames);
    ASSERT_TRUE(driver.Tap("Face/HomeButton"));
    driver.Step(HomeOpenFrames);
    EXPECT_TRUE(driver.Find("HomeScreen").empty());
    EXPECT_FALSE(driver.Find("CityScreen").empty());
    // The town takes taps again: its home button opens the home once more.
    ASSERT_TRUE(driver.Tap("CityScreen/Buttons/Home"));
    driver.Step(HomeOpenFrames);
    EXPECT_FALSE(driver.Find("HomeScreen").empty());
    EXPECT_EQ(driver.Errors(), 0);
    driver.Ask("quit");
    fs::remove_all(data);
}

/// The placements of the interstitials that the game has shown so far, in order.
std::vector<std::string> ShownInterstitials(const fs::path& data) {
    std::vector<std::string> shown;
    std::ifstream stream(data / "pelora" / "events.jsonl");
    for (std::string line; std::getline(stream, line);) {
        const json event = json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == "interstitial_shown") {
            shown.push_back(event.value("placement", ""));
        }
    }
    return shown;
}

TEST(HomeProcess, WithInterstitialsOnTheHomeOpensAndClosesWithOneAndTheTownComesBackAfterIt) {
    const fs::path data = FreshFolder("home", "interstitials");
    SeedSave(data, PlentyOfStars, LivingRoomDone());
    fs::create_directories(data / "pelora");
    std::ofstream(data / "pelora" / "settings.json") << R"({"interstitials": true})";
    // Interstitials come only to a player who has been asked to rate the game once.
    engine::KeyValueStore::Open(data / "prefs.db")->SetInt("Pelora.RatePromptShown", 1);
    DriverProcess driver(data, {"--seed", "3"});
    OpenTheHome(driver);
    ASSERT_FALSE(driver.Find("HomeScreen").empty());
    EXPECT_EQ(ShownInterstitials(data), std::vector<std::string>{"ad_interstitial_home_in"});
    ASSERT_TRUE(driver.Tap("/Settings"));
    driver.Step(MessageFrames);
    ASSERT_TRUE(driver.Tap("Face/HomeButton"));
    driver.Step(HomeOpenFrames);
    EXPECT_TRUE(driver.Find("HomeScreen").empty());
    EXPECT_EQ(ShownInterstitials(data),
              (std::vector<std::string>{"ad_interstitial_home_in", "ad_interstitial_home_out"}));
    // Once the advert has closed the town takes taps again.
    ASSERT_TRUE(driver.Tap("CityScreen/Buttons/Home"));
    driver.Step(HomeOpenFrames);
    EXPECT_FALSE(driver.Find("HomeScreen").empty());
    EXPECT_EQ(driver.Errors(), 0);
    driver.Ask("quit");
    fs::remove_all(data);
}

/// Frames from a tap on the first pin to the moments at which the player quits: while the pin's stars fly, while
/// the shop slides in, and once it shows.
class QuitDuringPurchase : public ::testing::TestWithParam<int> {};

TEST_P(QuitDuringPurchase, AndComingBackLetsTheTouchPlayerFurnishTheWholeHouse) {
    const fs::path data = FreshFolder("home", "quit" + std::to_string(GetParam()));
    SeedSave(data, PlentyOfStars, LivingRoomCleared());
    {
        DriverProcess driver(data, {"--seed", "3"});
        OpenTheHome(driver);
        ASSERT_TRUE(driver.Tap("HomeScreen/Surface/ObjectPin"));
        driver.Step(GetParam());
        EXPECT_EQ(driver.Errors(), 0);
        EXPECT_EQ(driver.Quit(), 0);
    }
    DriverProcess again(data, {"--seed", "3"});
    const json played = again.Ask("play home");
    ASSERT_TRUE(played.value("ok", false)) << played.dump();
    EXPECT_EQ(FurnishedObjects(again.Record()), HouseObjects);
    EXPECT_EQ(again.Errors(), 0);
    again.Ask("quit");
    fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitDuringPurchase, ::testing::Values(10, 45, 120));

/// Frames into the study's opening at which the player quits: as the camera leaves, on the way, and as it arrives.
class QuitDuringRoomOpening : public ::testing::TestWithParam<int> {};

TEST_P(QuitDuringRoomOpening, AndComingBackLetsTheTouchPlayerFurnishTheWholeHouse) {
    const fs::path data = FreshFolder("home", "opening" + std::to_string(GetParam()));
    SeedSave(data, PlentyOfStars, LivingRoomDone());
    {
        DriverProcess driver(data, {"--seed", "3"});
        driver.Step(TownSettleFrames);
        ASSERT_TRUE(driver.Tap("CityScreen/Buttons/Home"));
        driver.Step(GetParam());
        EXPECT_EQ(driver.Errors(), 0);
        EXPECT_EQ(driver.Quit(), 0);
    }
    DriverProcess again(data, {"--seed", "3"});
    const json played = again.Ask("play home");
    ASSERT_TRUE(played.value("ok", false)) << played.dump();
    EXPECT_EQ(FurnishedObjects(again.Record()), HouseObjects);
    EXPECT_EQ(again.Errors(), 0);
    again.Ask("quit");
    fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitDuringRoomOpening, ::testing::Values(30, 120, 300));

/// Where `find TYPE` shows the object at `path` on screen; none when it is not there.
std::optional<std::pair<double, double>> OnScreen(DriverProcess& driver, const std::string& type,
                                                  const std::string& path) {
    for (const json& object : driver.Find(type)) {
        if (object.value("path", "") == path && object.value("active", false)) {
            return std::pair{object["screen"][0].get<double>(), object["screen"][1].get<double>()};
        }
    }
    return std::nullopt;
}

/// Drags the old mug from the living room's table into the old owner's box. The lifted mug floats above the finger,
/// so the finger aims below the box by as much.
void PackTheOldMug(DriverProcess& driver) {
    const std::string mug = std::string(OldStuff) + "/PackBox_Content/OldMug";
    const auto from = OnScreen(driver, "Stuff", mug);
    const auto box = OnScreen(driver, "PackBox", std::string(OldStuff) + "/PackBox");
    ASSERT_TRUE(from && box);
    driver.Ask(fmt::format("down 0 {:.0f} {:.0f}", from->first, from->second));
    driver.Step(2);
    std::optional<std::pair<double, double>> held;
    for (const json& object : driver.Find("Stuff")) {
        // A carried item hangs from the scene's root until it is dropped.
        if (object.value("path", "") == "OldMug") {
            held = std::pair{object["screen"][0].get<double>(), object["screen"][1].get<double>()};
        }
    }
    ASSERT_TRUE(held);
    const double toX = box->first - (held->first - from->first);
    const double toY = box->second - (held->second - from->second);
    for (int i = 1; i <= DragFrames; ++i) {
        const double t = static_cast<double>(i) / DragFrames;
        driver.Ask(fmt::format("move 0 {:.0f} {:.0f}", from->first + (toX - from->first) * t,
                               from->second + (toY - from->second) * t));
        driver.Step(1);
    }
    driver.Step(DragFrames);
    driver.Ask("up 0");
    driver.Step(MessageFrames);
}

bool MugIsPacked(const json& record) {
    const json homes = record.value("_homeData", json::array());
    const json stuff = homes.empty() ? json::object() : homes[0]["LevelContent"].value("Stuff", json::object());
    const auto mug = stuff.find(std::string(OldStuff) + "/PackBox_Content/OldMug");
    return mug != stuff.end() && mug->value("parentID", "") == std::string(OldStuff) + "/PackBox";
}

double Moved(const std::pair<double, double>& a, const std::pair<double, double>& b) {
    return std::abs(a.first - b.first) + std::abs(a.second - b.second);
}

/// Moves finger 0 from `from` by (dx, dy) over a few frames and holds it there for `hold` frames.
void MoveBy(DriverProcess& driver, std::pair<double, double> from, double dx, double dy, int hold = 0) {
    for (int i = 1; i <= DragFrames; ++i) {
        const double t = static_cast<double>(i) / DragFrames;
        driver.Ask(fmt::format("move 0 {:.0f} {:.0f}", from.first + dx * t, from.second + dy * t));
        driver.Step(1);
    }
    driver.Step(hold);
}

TEST(HomeProcess, ACarriedOldThingHoldsTheMapStillExceptAtTheScreensEdgeAndTheMapScrollsAgainOnceItIsDropped) {
    const fs::path data = FreshFolder("home", "edge-scroll");
    SeedSave(data, PlentyOfStars);
    DriverProcess driver(data, {"--seed", "3", "--size", "540x960"});
    OpenTheHome(driver);
    driver.Step(PackingStartFrames);
    const std::string boxPath = std::string(OldStuff) + "/PackBox";
    const auto from = OnScreen(driver, "Stuff", std::string(OldStuff) + "/PackBox_Content/OldMug");
    const auto before = OnScreen(driver, "PackBox", boxPath);
    ASSERT_TRUE(from && before);

    driver.Ask(fmt::format("down 0 {:.0f} {:.0f}", from->first, from->second));
    driver.Step(2);
    MoveBy(driver, *from, 0.0, 120.0);
    const auto carried = OnScreen(driver, "PackBox", boxPath);
    ASSERT_TRUE(carried);
    EXPECT_LT(Moved(*before, *carried), 2.0) << "the map holds still under a carried item";

    // Held in the right-hand edge band, then in the left-hand one: the map slides one way or the other, whichever
    // its bounds let it.
    driver.Ask("move 0 535 480");
    driver.Step(30);
    const auto right = OnScreen(driver, "PackBox", boxPath);
    driver.Ask("move 0 5 480");
    driver.Step(30);
    const auto left = OnScreen(driver, "PackBox", boxPath);
    ASSERT_TRUE(right && left);
    EXPECT_GT(std::max(Moved(*carried, *right), Moved(*right, *left)), 20.0)
        << "the map slides towards the edge the item is held at";
    driver.Ask("up 0");
    driver.Step(MessageFrames);

    // The same finger path on the floor beside the box now drags the map.
    const auto dropped = OnScreen(driver, "PackBox", boxPath);
    ASSERT_TRUE(dropped);
    const std::pair<double, double> floor{270.0, 300.0};
    driver.Ask(fmt::format("down 0 {:.0f} {:.0f}", floor.first, floor.second));
    driver.Step(2);
    MoveBy(driver, floor, 0.0, 120.0, 2);
    driver.Ask("up 0");
    driver.Step(2);
    const auto dragged = OnScreen(driver, "PackBox", boxPath);
    ASSERT_TRUE(dragged);
    EXPECT_GT(Moved(*dropped, *dragged), 20.0) << "the map takes fingers again";
    EXPECT_EQ(driver.Errors(), 0);
    EXPECT_EQ(driver.Quit(), 0);
    fs::remove_all(data);
}

/// Quitting while the living room's old things wait, with none packed or with the mug in the box, and coming back.
class QuitDuringPacking : public ::testing::TestWithParam<bool> {};

TEST_P(QuitDuringPacking, AndComingBackLetsTheTouchPlayerClearTheRoomAndFurnishTheWholeHouse) {
    const bool packOne = GetParam();
    const fs::path data = FreshFolder("home", packOne ? "packed-one" : "packed-none");
    SeedSave(data, PlentyOfStars);
    {
        DriverProcess driver(data, {"--seed", "3"});
        OpenTheHome(driver);
        driver.Step(PackingStartFrames);
        if (packOne) {
            PackTheOldMug(driver);
            EXPECT_TRUE(MugIsPacked(driver.Record()));
        }
        EXPECT_EQ(driver.Errors(), 0);
        EXPECT_EQ(driver.Quit(), 0);
    }
    DriverProcess again(data, {"--seed", "3"});
    const json played = again.Ask("play home");
    ASSERT_TRUE(played.value("ok", false)) << played.dump();
    const json record = again.Record();
    EXPECT_EQ(FurnishedObjects(record), HouseObjects);
    EXPECT_TRUE(MugIsPacked(record));
    EXPECT_EQ(again.Errors(), 0);
    again.Ask("quit");
    fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitDuringPacking, ::testing::Bool());

} // namespace
