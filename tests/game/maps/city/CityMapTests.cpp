/*
 * Builds a small town of three buildings from an inline scene and checks how their pins crowd one
 * another on screen and how that steers the placement of orders. SetUp fixes the screen size and
 * the random seed, builds the scene, runs one frame and then initializes the map, so each test
 * starts from the same town with no orders. The tests put orders on buildings directly and then
 * ask the map which buildings are free, taken or in a category. The distances in the scene carry
 * the results: one pair of neighbours falls just under the crowding limit, the next just over it.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/core/types/Types.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/maps/city/CityMap.h"
#include "game/maps/city/MapButtonAnchorBase.h"
#include "game/maps/city/MapObject.h"
#include "game/maps/city/MapObjectButtonAnchor.h"
#include "game/maps/city/Order.h"
#include "game/records/LevelSettings.h"
#include "game/records/city/CityData.h"
#include "game/records/city/CitySettings.h"

namespace stowly::city {
namespace {

constexpr double Frame = 1.0 / 60.0;

// A camera looking straight down with 10 units of half height over a 960-pixel-tall screen: 48 pixels a unit, so the
// overlay surface sees pins 48 units apart per unit on the ground. "A" and "B" stand 290 pixels apart, "C" 310 from
// "B" and 600 from "A".
constexpr const char* MapFile = R"({
    "name": "Town",
    "components": [{"type": "City.CityMap", "_camera": "Camera:Camera",
                    "_mapObjects": ["A:City.MapObject", "B:City.MapObject", "C:City.MapObject"]}],
    "children": [
        {"name": "Camera", "position": [0, 20, 0], "rotation": [90, 0, 0],
         "components": [{"type": "Camera", "_orthographic": true, "_orthographicSize": 10, "_nearClipPlane": 1,
                         "_farClipPlane": 40}]},
        {"name": "A", "position": [0, 0, 0],
         "components": [{"type": "City.MapObject", "_id": "a", "_buttonAnchor": "A/Pin:City.MapObjectButtonAnchor",
                         "_levelCategories": ["Shop"]}],
         "children": [{"name": "Pin", "components": [{"type": "City.MapObjectButtonAnchor"}]}]},
        {"name": "B", "position": [6.0416667, 0, 0],
         "components": [{"type": "City.MapObject", "_id": "b", "_buttonAnchor": "B/Pin:City.MapObjectButtonAnchor",
                         "_levelCategories": ["Shop", "School"]}],
         "children": [{"name": "Pin", "components": [{"type": "City.MapObjectButtonAnchor"}]}]},
        {"name": "C", "position": [12.5, 0, 0],
         "components": [{"type": "City.MapObject", "_id": "c", "_buttonAnchor": "C/Pin:City.MapObjectButtonAnchor",
                         "_levelCategories": ["Shop"]}],
         "children": [{"name": "Pin", "components": [{"type": "City.MapObjectButtonAnchor"}]}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
         "children": [{"name": "Surface", "components": [{"type": "RectTransform", "_anchorMin": [0, 0],
                                                           "_anchorMax": [1, 1]}]}]}
    ]
})";

class CityMapTest : public ::testing::Test {
protected:
    // The scene file names its components by string, so their types have to be registered before
    // BuildTemplate reads it. RectTransform and Canvas come from RegisterCanvasTypes.
    static void SetUpTestSuite() {
        engine::SceneRuntime::Install();
        engine::RegisterCanvasTypes();
        engine::Types::Register<engine::Camera>("Camera");
        engine::Types::Register<MapButtonAnchorCore>("City.MapButtonAnchorCore");
        engine::Types::Register<MapObjectButtonAnchor>("City.MapObjectButtonAnchor");
        engine::Types::Register<MapObject>("City.MapObject");
        engine::Types::Register<CityMap>("City.CityMap");
    }
    void SetUp() override {
        // The height of 960 spreads the camera's 20 visible units over 48 pixels each. Another
        // height would rescale the pin distances and could push a pair across the crowding limit.
        engine::Screen::SetSize(540, 960);
        // A fixed seed keeps the random choice among free buildings the same from run to run.
        engine::Random::SetSeed(3);
        scene = &engine::Scenes::Create("Town");
        engine::Scenes::SetActive(*scene);
        const auto file = engine::ContentFile::Parse("scenes/Town.json", MapFile);
        root = &engine::SceneBuilder::BuildTemplate(file, nullptr);
        map = root->GetComponent<CityMap>();
        // A fatal failure here leaves SetUp and skips the test body, so a missing map is not
        // dereferenced below.
        ASSERT_NE(map, nullptr);
        engine::FrameLoop::RunFrame(Frame, false);
        map->Initialize(settings, data, nullptr, root->Find("Canvas/Surface")->GetComponent<engine::RectTransform>(),
                        nullptr);
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Frame, false);
    }
    // Each call makes a new order, so two buildings given one never share it.
    static std::shared_ptr<Order> ShopOrder() {
        return std::make_shared<Order>(std::make_shared<LevelSettings>("shop", "room_shop", 1, LevelCategory::Shop),
                                       "bella");
    }
    // The id must be "a", "b" or "c": the map answers null for an unknown id, and the result is
    // dereferenced here unchecked.
    MapObject& Building(const char* id) const { return *map->GetMapObject(id); }

    CitySettings settings;
    CityData data;
    engine::Scene* scene = nullptr;
    engine::SceneObject* root = nullptr;
    CityMap* map = nullptr;
};

TEST_F(CityMapTest, PinsCloserThanThreeHundredCrowdEachOtherAndFartherOnesDoNot) {
    // B stands at x = 6.0416667, and 6.0416667 * 48 = 290 pixels from A.
    EXPECT_NEAR(Building("b").ProjectionCoords().x - Building("a").ProjectionCoords().x, 290.0f, 0.5f);
    // Asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(Building("a").IntersectingObjects().size(), 1u);
    EXPECT_EQ(Building("a").IntersectingObjects()[0].Get(), &Building("b"));
    // Crowding is judged pair by pair and is not passed along: A and B list each other, while C is
    // not drawn in through B.
    EXPECT_EQ(Building("b").IntersectingObjects().size(), 1u) << "C, 310 away, stays clear of B";
    EXPECT_TRUE(Building("c").IntersectingObjects().empty());
}

TEST_F(CityMapTest, AnOrderBypassesItsCrowdedNeighboursForRandomPlacement) {
    Building("a").SetOrder(ShopOrder());
    EXPECT_TRUE(Building("b").Bypassed());
    EXPECT_FALSE(Building("c").Bypassed());
    // A holds the order and B is bypassed, which leaves C as the one Shop building to draw. If a
    // second building wrongly stayed in at even odds, twenty draws would miss it about once in a
    // million runs.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(map->GetFreeMapObject(LevelCategory::Shop), &Building("c"));
    }
    Building("c").SetOrder(ShopOrder());
    // B has no order of its own but is still bypassed because of A, so the map answers null
    // instead of falling back on it.
    EXPECT_EQ(map->GetFreeMapObject(LevelCategory::Shop), nullptr);
    // The vectors are compared element by element, so the buildings must come in the order of the
    // map's _mapObjects list. B is absent, since being bypassed is not the same as having an
    // order.
    EXPECT_EQ(map->GetMapObjectsWithOrder(), (std::vector<MapObject*>{&Building("a"), &Building("c")}));
}

TEST_F(CityMapTest, BuildingsAreFoundByIdAndCategoryInTheirOrder) {
    EXPECT_EQ(map->GetMapObject("zzz"), nullptr);
    // B lists both Shop and School, and one matching category is enough to be found.
    EXPECT_EQ(map->GetMapObjects(LevelCategory::School), (std::vector<MapObject*>{&Building("b")}));
    EXPECT_EQ(map->GetFreeMapObject(LevelCategory::Garage), nullptr);
    map->ResetMapObjects();
    EXPECT_FALSE(Building("b").Bypassed());
}

} // namespace
} // namespace stowly::city
