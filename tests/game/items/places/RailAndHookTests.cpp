/*
 * Checks the two places that items hang from: a rail, which offers a row of points, and a hook,
 * which holds one item. The rail tests derive the number and position of the points from the
 * rail's length at 0.25 per cell, then follow a towel through LookForSnap and OccupyCells. Names
 * on the place and on the hanger decide whether they fit.
 */
#include <gtest/gtest.h>

#include "game/items/extensions/HangableStuff.h"
#include "game/items/places/LineShelf.h"
#include "game/items/places/PointShelf.h"
#include "tests/game/items/ExtendedItemScene.h"

namespace stowly {
namespace {

using engine::Vector3;

class RailAndHookTest : public testing::ExtendedItemTest {
protected:
    /// A rail along world x, `length` long, centred on `at`.
    LineShelf& Rail(float length, const std::string& name = "Towels", Vector3 at = {}) {
        engine::SceneObject& object = scene->CreateObject("Rail");
        object.GetTransform().SetPosition(at);
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.SetDirection(engine::CapsuleDirection::X);
        // The capsule's height becomes the distance between the rail's ends, from which the points
        // are laid out.
        capsule.SetHeight(length);
        capsule.SetRadius(0.02f);
        object.SetActive(false);
        LineShelf& rail = object.AddComponent<LineShelf>();
        rail.HangleName = name;
        rail.RespectVisibilty = false;
        object.SetActive(true);
        return rail;
    }
    Stuff& Towel(const std::string& name = "towels") {
        // The default name differs from the rail's "Towels" in case alone, so the tests that use
        // both defaults also rely on case being ignored.
        return ItemWith<HangableStuff>({0.25f, 0.05f, 0.5f},
                                       [name](HangableStuff& hanger) { hanger.WhereCanHangle = name; });
    }
};

TEST_F(RailAndHookTest, PointsAreCentredOnTheRail) {
    LineShelf& rail = Rail(1.1f);
    // A length of 1.1 holds four whole cells. Their points span 0.75 from first to last, and the
    // remaining 0.35 is split evenly, which leaves 0.175 at each end.
    ASSERT_EQ(rail.SnapPoints().size(), 4U);
    EXPECT_TRUE(testing::Near(rail.PointPosition(rail.SnapPoints().front()), rail.A() + Vector3(0.175f, 0, 0)));
    EXPECT_TRUE(testing::Near(rail.PointPosition(rail.SnapPoints().back()), rail.B() - Vector3(0.175f, 0, 0)));
    EXPECT_EQ(rail.SizeInCells(), engine::Vector2Int(4, 1));
}

TEST_F(RailAndHookTest, ARailShorterThanACellTakesNothing) {
    // At 0.2 the rail cannot hold one 0.25 cell, so it has no points, and even the area at index 0
    // is outside it.
    LineShelf& rail = Rail(0.2f);
    Stuff& towel = Towel();
    EXPECT_TRUE(rail.SnapPoints().empty());
    SnapSettings settings = CellsOnly();
    EXPECT_FALSE(rail.LookForSnap({}, towel, settings));
    EXPECT_FALSE(rail.ContainsArea({{0, 0}, {0, 0}}));
}

TEST_F(RailAndHookTest, HangingNamesMatchIgnoringCaseAndUnnamedMatchesUnnamed) {
    Stuff& towel = Towel("TOWELS");
    EXPECT_TRUE(Rail(1, "Towels").CanReceiveStuff(towel));
    EXPECT_FALSE(Rail(1, "Coats").CanReceiveStuff(towel));
    EXPECT_TRUE(Rail(1, "").CanReceiveStuff(Towel("")));
    EXPECT_FALSE(Rail(1, "").CanReceiveStuff(Item({0.25f, 0.25f, 0.25f}))) << "not a hanger";
}

TEST_F(RailAndHookTest, AHangerTakesTheNearestFreePointAndItsPointsFollowTheRail) {
    LineShelf& rail = Rail(1);
    Stuff& towel = Towel();
    SnapSettings settings = CellsOnly();
    auto first = rail.LookForSnap({0.5f, 0, 0}, towel, settings);
    ASSERT_TRUE(first);
    // The points lie at x = -0.375, -0.125, 0.125 and 0.375, so 0.5 is nearest to index 3. The
    // index fills both coordinates of the area.
    EXPECT_EQ(first->cellsArea, CellsArea({3, 3}, {3, 3}));
    EXPECT_EQ(first->rotation->sideOrientation, ShelfOrientation::Wall_XY);
    rail.OccupyCells(*first, &towel);
    auto second = rail.LookForSnap({0.5f, 0, 0}, towel, settings);
    ASSERT_TRUE(second);
    // With the last point taken, the same request falls back to the next nearest one, at x =
    // 0.125.
    EXPECT_EQ(second->cellsArea.bl.wi, 2);

    // The rail moves after its points were made, and the next search must give the height of the
    // moved rail without any rebuilding.
    rail.GetTransform().SetPosition({0, 1, 0});
    auto moved = rail.LookForSnap({-0.5f, 1, 0}, towel, settings);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(testing::Near(moved->snapPosition, {-0.375f, 1, 0}));
}

TEST_F(RailAndHookTest, AHookMeasuresOnlyInItsOwnPlane) {
    engine::SceneObject& object = scene->CreateObject("Hook");
    object.SetActive(false);
    PointShelf& hook = object.AddComponent<PointShelf>();
    hook.RespectVisibilty = false;
    hook.ForSideOrientation = ShelfOrientation::Wall_XY;
    // Measured on the floor plane the towel is 0.25 x 0.5, or 1 x 2 cells, which stays within this
    // limit.
    hook.MaximumStuffSize = 4;
    object.SetActive(true);
    Stuff& towel = Towel();
    SnapSettings settings = CellsOnly();
    EXPECT_FALSE(hook.LookForSnap({}, towel, settings)) << "no orientation to measure in: 1000 x 1000 cells";
    hook.ForOrientation = ShelfOrientation::Floor;
    auto snap = hook.LookForSnap({}, towel, settings);
    ASSERT_TRUE(snap);
    hook.OccupyCells(*snap, &towel);
    // One item fills the hook, so even a second towel with the matching name is refused until the
    // first is freed.
    EXPECT_FALSE(hook.CanReceiveStuff(Towel()));
    hook.FreeCells(*snap, &towel);
    EXPECT_TRUE(hook.CanReceiveStuff(Towel()));
}

} // namespace
} // namespace stowly
