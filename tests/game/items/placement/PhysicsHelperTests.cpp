/*
 * Checks which layers each physics query looks at and how the visibility of a point or an area is
 * decided. The area test first runs with a scripted ray check, which shows the order of the rays
 * and when they stop, and then against a real collider. The last step moves that collider to
 * another layer, tying the masks to the visibility result.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layers.h"
#include "game/items/placement/PhysicsHelper.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

using engine::Layers;
using engine::Vector3;

class PhysicsHelperTest : public testing::PlacementTest {};

TEST_F(PhysicsHelperTest, MasksAreBuiltFromTheLayerNames) {
    using L = GameLayers;
    struct Case {
        const char* name;
        std::uint32_t mask;
        std::uint32_t expected;
    };
    for (const Case& c : {
             Case{"shelf rays", PhysicsHelper::StuffLookForShelfMask(), Layers::Mask(L::Shelf, L::Stuff, L::Box)},
             Case{"visibility", PhysicsHelper::IsPointVisibleLayerMask(),
                  Layers::Mask(L::Default, L::DynamicObjects, L::Box, L::Furniture)},
             Case{"overlap", PhysicsHelper::StuffOverlapCheckLayerMask(),
                  Layers::Mask(L::Default, L::DynamicObjects, L::Furniture)},
             Case{"packing overlap", PhysicsHelper::PackStuffOverlapCheckLayerMask(),
                  Layers::Mask(L::Default, L::DynamicObjects, L::Furniture, L::Stuff)},
             Case{"box places", PhysicsHelper::LookForBoxPlaceMask(), Layers::Mask(L::Shelf)},
             Case{"room buttons", PhysicsHelper::Input_LookForRoomButtonMask(), Layers::Mask(L::RoomButtons)},
             Case{"doors", PhysicsHelper::Doors_CollisionsWithoutDoorsMask(), Layers::Mask(L::Stuff, L::Box)},
         }) {
        // Both sides are built from the same layer names, so they would also agree if no name were
        // known and both were 0; the next check rules that out.
        EXPECT_EQ(c.mask, c.expected) << c.name;
        EXPECT_NE(c.mask, 0u) << c.name << ": every name is a defined layer";
    }
    EXPECT_EQ(PhysicsHelper::Input_LookForStuffMask(), 0xFFFFFFFFu);
    const std::uint32_t tappable = PhysicsHelper::Input_LookForTappableMask();
    // Zero here means that neither the shelf nor the furniture bit is set.
    EXPECT_EQ(tappable & Layers::Mask(L::Shelf, L::Furniture), 0u);
    EXPECT_NE(tappable & Layers::Mask(L::Stuff, L::Default), 0u);
    EXPECT_EQ(Layers::LayerToName(GameLayers::UI()), "UI");
}

TEST_F(PhysicsHelperTest, AreaVisibilityTriesTheCentreThenTheCornersUntilEnoughSee) {
    std::vector<Vector3> tried;
    std::vector<bool> sees;
    // Stands in for the physics: it notes where each ray starts and gives the next scripted
    // answer. The start is stored first, so size() - 1 is the index of the current ray, and the
    // script needs an answer for each ray that may be asked.
    const PhysicsHelper::VisibilityCheck check = [&](const engine::Ray& ray, Vector3&) {
        tried.push_back(ray.Origin());
        return sees[tried.size() - 1];
    };
    const auto visible = [&](std::vector<bool> answers, int needed) {
        tried.clear();
        sees = std::move(answers);
        return PhysicsHelper::IsVisibleToUser({0, 0, 0}, 2, 4, {0, 1, 0}, 0.25f, needed, check);
    };
    // The visible centre settles it, so none of the four corners is tried.
    EXPECT_TRUE(visible({true, true, true, true, true}, 0));
    EXPECT_EQ(tried.size(), 1u);
    // The centre and two corners fail and the third corner sees, which is enough for a need of
    // one, so the fifth ray is never cast.
    EXPECT_TRUE(visible({false, false, false, true, false}, 1));
    EXPECT_EQ(tried.size(), 4u);
    // The tolerance is a share of the side taken off at each end: half of 2 less 2 x 0.25 is 0.5,
    // and half of 4 less 4 x 0.25 is 1.
    EXPECT_TRUE(testing::Near(tried[1], {0.5f, 0, 1})) << "corners are the area shrunk by the tolerance";
    EXPECT_TRUE(testing::Near(tried[3], {-0.5f, 0, 1}));
    EXPECT_FALSE(visible({false, false, false, false, false}, 1));
    // The centre and the second and third corners make up the three that are needed; the blocked
    // first corner does not end the search.
    EXPECT_TRUE(visible({true, false, true, true, false}, 3));
    EXPECT_FALSE(visible({true, true, true, true, true}, 6)) << "more points than there are";
}

TEST_F(PhysicsHelperTest, PointVisibilityAsksThePhysicsAlongTheCameraDirection) {
    auto& wall = scene->CreateObject("Wall").AddComponent<engine::BoxCollider>();
    wall.GetTransform().SetPosition({0, 0, 2});
    Vector3 hit;
    EXPECT_FALSE(PhysicsHelper::IsPointVisibleToUser({0, 0, 0}, {0, 0, 3}, hit));
    // The wall's near face is at 2 - 0.5 = 1.5. The direction given has length 3, and the hit
    // point is not scaled by it.
    EXPECT_TRUE(testing::Near(hit, {0, 0, 1.5f}));
    EXPECT_TRUE(PhysicsHelper::IsPointVisibleToUser({0, 0, 0}, {0, 1, 0}));
    std::vector<PhysicsHelper::RayHit> blocked;
    EXPECT_FALSE(PhysicsHelper::IsVisibleToUser({0, 0, 0}, {0.4f, 0, 0.4f}, {0, 0, 1}, 0.25f, blocked));
    // The area lies wholly in front of the wall, so the centre and the four corners are all
    // blocked and each adds its hit.
    EXPECT_EQ(blocked.size(), 5u);
    // The wall stays where it is. Only its layer changes, to one the visibility mask leaves out.
    wall.GetSceneObject().SetLayer(Layers::NameToLayer(GameLayers::Stuff));
    EXPECT_TRUE(PhysicsHelper::IsPointVisibleToUser({0, 0, 0}, {0, 0, 1})) << "items do not hide places";
}

} // namespace
} // namespace stowly
