/*
 * Builds a house of four zones as scene text, initializes the map with settings that list three of
 * them, and checks how zones, objects, skins and story steps move through the progression. The map
 * keeps working on the fixture's data object after Initialize: tests set the step index there and
 * see the answers change, and changes made through the map can be read back from it. Scene order
 * and settings order differ on purpose in the text, so results show which one the map follows. The
 * last test needs no scene and checks the video reward calculation alone.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/types/Json.h"
#include "engine/core/types/Types.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapObjectSkin.h"
#include "game/maps/home/MapZone.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/HomeGeneralSettings.h"
#include "game/records/home/HomeSettings.h"
#include "game/screens/home/MapObjectModifier.h"

namespace stowly::home {
namespace {

constexpr double Frame = 1.0 / 60.0;

/// One object of `zone` with a default skin and three others.
std::string Object(const std::string& zone, const std::string& name) {
    // The id doubles as the path of the object below the house, because the zone's node is named
    // after its id. The references built here rely on that.
    const std::string id = zone + "/" + name;
    std::string skins;
    std::string refs;
    // The order fixes the indices used by the tests: Skins()[0] is the default "plain" and
    // Skins()[1] is "red".
    for (const char* skin : {"plain", "red", "blue", "green"}) {
        const bool isDefault = std::string(skin) == "plain";
        // The comma goes in front of each entry but the first, so the joined text stays valid
        // JSON.
        skins += std::string(skins.empty() ? "" : ",") + R"({"name": ")" + skin +
                 R"(", "components": [{"type": "Home.MapObjectSkin", "_id": ")" + id + "/" + skin +
                 R"(", "_isDefault": )" + (isDefault ? "true" : "false") + "}]}";
        // References are written as path, colon, type, such as "a/one/red:Home.MapObjectSkin".
        refs += std::string(refs.empty() ? "" : ",") + "\"" + zone + "/" + name + "/" + skin + ":Home.MapObjectSkin\"";
    }
    return R"({"name": ")" + name + R"(", "components": [{"type": "Home.MapObject", "_id": ")" + id +
           R"(", "_skins": [)" + refs + "]}], \"children\": [" + skins + "]}";
}

// Nests the objects' text as children and lists the same objects by path in _mapObjects. Both
// lists are filled in one loop, so they cannot drift apart.
std::string Zone(const std::string& id, const std::vector<std::string>& objects) {
    std::string children;
    std::string refs;
    for (const std::string& object : objects) {
        children += std::string(children.empty() ? "" : ",") + Object(id, object);
        refs += std::string(refs.empty() ? "" : ",") + "\"" + id + "/" + object + ":Home.MapObject\"";
    }
    return R"({"name": ")" + id + R"(", "components": [{"type": "Home.MapZone", "_id": ")" + id +
           R"(", "_mapObjects": [)" + refs + "]}], \"children\": [" + children + "]}";
}

/// Scene zones c, b, a, d; the settings list a, b (extra) and c; object steps a/one 0, a/two 1, b/one 2, c/one 3,
/// c/two 4; a/three is not in the progression.
std::string House() {
    return R"({"name": "House", "components": [{"type": "Home.HomeMap", "_id": "home",
        "_mapZones": ["c:Home.MapZone", "b:Home.MapZone", "a:Home.MapZone", "d:Home.MapZone"]}],
        "children": [)" +
           Zone("c", {"one", "two"}) + "," + Zone("b", {"one"}) + "," + Zone("a", {"one", "two", "three"}) + "," +
           Zone("d", {"one"}) + "]}";
}

// Pin prices go by progression step: a/one at step 0 costs 0, a/two at step 1 costs 5, c/one at
// step 3 costs 15. Zone d and the object a/three are left out here, which is what makes them
// unlisted.
constexpr const char* Settings = R"({"_id": "home", "_pinUnlockPrices": [0, 5, 10, 15],
    "_mapObjectPrices": [100], "_mainMapZones": [
        {"_zoneId": "a", "_storyProgressionSteps": [{"_actionId": "x"}, {"_actionId": "y"}, {"_actionId": "z"}]},
        {"_zoneId": "b", "_isExtraZone": true}, {"_zoneId": "c"}],
    "_progression": [{"_objectId": "a/one"}, {"_objectId": "a/two"}, {"_objectId": "b/one"}, {"_objectId": "c/one"},
                     {"_objectId": "c/two"}]})";

class HomeMapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::SceneRuntime::Install();
        engine::RegisterCanvasTypes();
        engine::Types::Register<HomeMap>("Home.HomeMap");
        engine::Types::Register<MapZone>("Home.MapZone");
        engine::Types::Register<MapObject>("Home.MapObject");
        engine::Types::Register<MapObjectSkin>("Home.MapObjectSkin");
    }
    // Reads the settings and builds the scene but does not initialize the map, so a test can still
    // change the data first.
    void SetUp() override {
        engine::Json::Read(nlohmann::json::parse(Settings), settings);
        scene = &engine::Scenes::Create("Home");
        engine::Scenes::SetActive(*scene);
        const auto file = engine::ContentFile::Parse("templates/House.json", House());
        map = engine::SceneBuilder::BuildTemplate(file, nullptr).GetComponent<HomeMap>();
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Frame, false);
    }
    // Called by each test itself, after any saved state it needs has been put into data.
    void Build() { map->Initialize(nullptr, nullptr, nullptr, data, settings); }

    // Settings and data are members, not locals, because the map uses the data well after
    // Initialize. They outlive the scene, which TearDown unloads before the fixture's members are
    // destroyed.
    HomeSettings settings;
    HomeData data{"home"};
    engine::Scene* scene = nullptr;
    HomeMap* map = nullptr;
};

TEST_F(HomeMapTest, LiveZonesFollowTheSettingsExtraZonesStayOutOfTheProgressionAndUnlistedOnesAreDead) {
    Build();
    ASSERT_EQ(map->MapZones().size(), 3u);
    // The zones come in the order of the settings, a, b, c, and not in the scene's order c, b, a,
    // d.
    EXPECT_EQ(map->MapZones()[0]->Id(), "a");
    EXPECT_EQ(map->MapZones()[1]->Id(), "b");
    EXPECT_EQ(map->MapZones()[2]->Id(), "c");
    ASSERT_EQ(map->ProgressionMapZones().size(), 2u);
    EXPECT_EQ(map->GetZoneByID("a")->ZoneIndex(), 0);
    // The extra zone has no place in the progression, and c closes the gap: its index is 1
    // although it is third in the list.
    EXPECT_EQ(map->GetZoneByID("b")->ZoneIndex(), -1);
    EXPECT_EQ(map->GetZoneByID("c")->ZoneIndex(), 1);
    // Zone d is in the scene, but the map answers null for it, just as for an id it does not know.
    EXPECT_EQ(map->GetZoneByID("d"), nullptr);

    // Null stands for the position before the first zone. The last zone has no successor, and
    // neither has an extra zone, which is in no sequence to continue.
    EXPECT_EQ(map->GetNextZoneInProgression(nullptr)->Id(), "a");
    EXPECT_EQ(map->GetNextZoneInProgression(map->GetZoneByID("c")), nullptr);
    EXPECT_EQ(map->GetNextZoneInProgression(map->GetZoneByID("b")), nullptr);
    EXPECT_EQ(map->GetLastActiveZoneInProgression(), nullptr);
    map->GetZoneByID("a")->SetActive();
    // Without an argument the search goes on from the last active zone, here a, and passes over
    // the extra zone b to c.
    EXPECT_EQ(map->GetNextZoneInProgression()->Id(), "c");
    // Activating the zone wrote to the saved record too, so the record exists although none was
    // made beforehand.
    EXPECT_TRUE(data.GetZoneData("a", false)->IsActive);
}

TEST_F(HomeMapTest, ObjectsTakeTheirStepPriceAndDefaultSkinAndTheProgressionStopsAtTheStepCount) {
    // The saved state must be in place before Build. Passing true makes the record here, as the
    // new data has none yet.
    data.GetObjectData("a/two", true)->IsUnlocked = true;
    Build();
    const MapObject* first = map->GetObject("a/one");
    const MapObject* second = map->GetObject("a/two");
    const MapObject* outside = map->GetObject("a/three");
    EXPECT_TRUE(first->IsUnlocked()); // a price of 0 is free
    EXPECT_EQ(second->UnlockPrice(), 5);
    // Unlocked by its saved record, in spite of its price of 5.
    EXPECT_TRUE(second->IsUnlocked());
    EXPECT_EQ(map->GetObject("c/one")->UnlockPrice(), 15);
    EXPECT_FALSE(map->GetObject("c/one")->IsUnlocked());
    // An object outside the progression has step -1, and having no step does not make it free: it
    // stays locked.
    EXPECT_EQ(outside->ProgressionStepIndex(), -1);
    EXPECT_FALSE(outside->IsUnlocked());
    EXPECT_TRUE(first->SelectedSkin()->IsDefault());
    // The key is formed from the id a/one, with the slash turned into a dash.
    EXPECT_EQ(first->NameKey(), "a-one_name_key");

    // Five steps are numbered 0 to 4. The index may go one beyond the last, to 5, which means all
    // are done; from there the call returns false and leaves the index alone.
    data.ProgressionStepIndex = 4;
    EXPECT_TRUE(map->IncreaseProgressionStep());
    EXPECT_EQ(data.ProgressionStepIndex, 5);
    EXPECT_FALSE(map->IncreaseProgressionStep());
    EXPECT_EQ(data.ProgressionStepIndex, 5);
}

TEST_F(HomeMapTest, TheNextObjectIsTheHighestStepReachedNotYetBoughtAndASelectedSkinCountsAsBought) {
    Build();
    MapZone* zone = map->GetZoneByID("a");
    zone->SetActive();
    data.ProgressionStepIndex = 1;
    // At step 1 both a/one and a/two have been reached, and the later one is offered first.
    EXPECT_EQ(zone->GetNextAvailableObject()->Id(), "a/two");
    MapObject* second = map->GetObject("a/two");
    // Choosing red saves its id and marks the object as bought, so the offer falls back to a/one.
    // That object is unlocked through its price of 0 but has no bought skin yet.
    second->SelectSkin(second->Skins()[1].Get(), false);
    EXPECT_EQ(data.GetObjectData("a/two", false)->SelectedSkinId, "a/two/red");
    EXPECT_TRUE(second->HasPurchasedSkins());
    EXPECT_EQ(zone->GetNextAvailableObject()->Id(), "a/one");
    EXPECT_EQ(zone->GetAvailableObjectsCount(true), 0);
    EXPECT_EQ(map->GetNextAvailableObject(false)->Id(), "a/one");
    data.ProgressionStepIndex = 0;
    // Zone c starts at step 3, so at step 0 none of its objects has been reached.
    EXPECT_EQ(map->GetZoneByID("c")->GetNextAvailableObject(), nullptr);
}

TEST_F(HomeMapTest, TheStoryAdvancesOncePerStepAndIsPassedAfterTheLast) {
    Build();
    MapZone* zone = map->GetZoneByID("a");
    // Zone a has three story steps, so the value climbs through 1, 2 and 3. A fourth call returns
    // false.
    for (int expected = 1; expected <= 3; ++expected) {
        EXPECT_TRUE(zone->IncreaseStoryProgressionValue());
        EXPECT_EQ(data.GetZoneData("a", false)->StoryProgressionValue, expected);
    }
    EXPECT_TRUE(zone->IsStoryProgressionPassed());
    EXPECT_FALSE(zone->IncreaseStoryProgressionValue());
    // A room's objects start with its first step and are passed once the progression is beyond its last.
    const MapZone* extra = map->GetZoneByID("b");
    EXPECT_FALSE(extra->IsObjectsProgressionStarted());
    // b/one is step 2 of the progression. The zone's objects are started when the index reaches 2
    // and passed when it reaches 3.
    data.ProgressionStepIndex = 2;
    EXPECT_TRUE(extra->IsObjectsProgressionStarted());
    EXPECT_FALSE(extra->IsCompletelyPassed());
    data.ProgressionStepIndex = 3;
    EXPECT_TRUE(extra->IsObjectsProgressionPassed());
}

TEST_F(HomeMapTest, APreviewedSkinIsPutBackUnlessItWasBoughtAndCollidersWithoutSizeDoNotStretchTheBounds) {
    Build();
    MapObject* object = map->GetObject("a/one");
    MapObjectSkin* plain = object->Skins()[0].Get();
    MapObjectSkin* red = object->Skins()[1].Get();
    // A preview swaps what is visible without buying, so hiding it brings the earlier skin back.
    object->ShowSkinPreview(red);
    EXPECT_FALSE(plain->IsVisible());
    object->HideSkinPreview();
    EXPECT_TRUE(plain->IsVisible());
    EXPECT_FALSE(red->IsVisible());

    auto& big = plain->GetSceneObject().AddComponent<engine::BoxCollider>();
    big.SetSize(engine::Vector3(2, 2, 2));
    // The move comes after the size is set and shifts the collider with its object: the box then
    // spans 9 to 11 in X, which gives the center 10 and the size 2. No frame runs before the
    // bounds are read.
    plain->GetSceneObject().GetTransform().SetPosition(engine::Vector3(10, 0, 10));
    plain->GetSceneObject().AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(0, 0, 0));
    const engine::Bounds bounds = object->GetCollidersBounds();
    EXPECT_NEAR(bounds.Center().x, 10.0f, 1e-4f);
    EXPECT_NEAR(bounds.Size().x, 2.0f, 1e-4f);
}

TEST(MapObjectModifier, TheVideoRewardGrowsPerPeriodRoundsToTheUnitAndRespectsItsCap) {
    // Keys missing from the text keep the defaults of HomeGeneralSettings, so each case states
    // just the values it depends on.
    const auto read = [](const char* text) {
        HomeGeneralSettings general;
        engine::Json::Read(nlohmann::json::parse(text), general);
        return general;
    };
    const HomeGeneralSettings defaults = read(R"({"_homeRoundPrice": 2})");
    // At 9 the base reward of 360 still stands, at 10 it has risen for the first time, and by 25
    // it is 382. The raised values are multiples of the rounding unit 2.
    EXPECT_EQ(MapObjectModifier::CalculateAdsReward(defaults, 9), 360);
    EXPECT_EQ(MapObjectModifier::CalculateAdsReward(defaults, 10), 370);
    EXPECT_EQ(MapObjectModifier::CalculateAdsReward(defaults, 25), 382);
    // The cap of 375 is returned as it is, though it is not a multiple of 2, so it is not rounded
    // afterwards.
    EXPECT_EQ(MapObjectModifier::CalculateAdsReward(read(R"({"_homeRoundPrice": 2, "_adsRewardMax": 375})"), 25), 375);
    // A period of 0 must not be divided by: the reward stays at its base value.
    EXPECT_EQ(MapObjectModifier::CalculateAdsReward(read(R"({"_adsRewardMultiplierPeriod": 0})"), 25), 360);
}

} // namespace
} // namespace stowly::home
