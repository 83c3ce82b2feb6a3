/*
 * Checks how an item's allowed and forbidden lists decide where it may stand. IsValidPlace judges
 * one place, FindValidSnap searches for a free spot and GetRandomValidSuitableShelf picks a shelf.
 * All of them work from the same lists, which hold references to places that may since have been
 * destroyed. Shelves stand 3 apart along x, so a result can be told by its shelf alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

class TargetPlaces : public testing::PlacementTest {};

TEST_F(TargetPlaces, AllowedAndForbiddenListsDecideValidity) {
    GridShelf& a = Shelf(1, 1, {0, 0, 0});
    GridShelf& b = Shelf(1, 1, {3, 0, 0});
    GridShelf& c = Shelf(1, 1, {6, 0, 0});
    struct Case {
        const char* lists;
        bool allowA;
        bool forbidB;
        bool onA;
        bool onB;
        bool onC;
    };
    // An allowed list alone shuts out every other place. Once something is forbidden too, the
    // forbidden list decides for places on neither list: in "both", c is not listed as allowed and
    // is still valid, while b is refused.
    for (const Case& k :
         {Case{"none", false, false, true, true, true}, Case{"allowed only", true, false, true, false, false},
          Case{"forbidden only", false, true, true, false, true}, Case{"both", true, true, true, false, true}}) {
        // A fresh item for each case keeps lists from one case out of the next.
        Stuff& item = Item({0.25f, 0.25f, 0.25f});
        StuffTargetPlaces& places = *item.TargetPlaces();
        if (k.allowA) {
            places.AddTargetShelf(a);
            // Added a second time on purpose: the list must still hold one entry, which the size
            // check at the end confirms.
            places.AddTargetShelf(a);
        }
        if (k.forbidB) {
            places.SetForbiddenShelves({engine::Ref<AbstractTargetPlace>(&b)});
        }
        EXPECT_EQ(places.IsValidPlace(a, item), k.onA) << k.lists;
        EXPECT_EQ(places.IsValidPlace(b, item), k.onB) << k.lists;
        EXPECT_EQ(places.IsValidPlace(c, item), k.onC) << k.lists;
        EXPECT_EQ(places.Shelves().size(), k.allowA ? 1u : 0u) << "a place is listed once";
    }
}

TEST_F(TargetPlaces, WallItemsNeedWallShelvesUnlessTheShelfIsAllowed) {
    GridShelf& floor = Shelf(1, 1);
    GridShelf& other = Shelf(1, 1, {3, 0, 0});
    // The last argument makes this a wall item, so a floor shelf is refused even with both lists
    // empty.
    Stuff& picture = Item({0.5f, 0.5f, 0.1f}, false, true);
    EXPECT_FALSE(picture.TargetPlaces()->IsValidPlace(floor, picture));
    picture.TargetPlaces()->AddTargetShelf(floor);
    EXPECT_TRUE(picture.TargetPlaces()->IsValidPlace(floor, picture));
    // Naming one floor shelf lifts the wall rule for that shelf only; the other floor shelf is
    // still refused.
    EXPECT_FALSE(picture.TargetPlaces()->IsValidPlace(other, picture));
}

TEST_F(TargetPlaces, MissingEntriesAreSkipped) {
    GridShelf& kept = Shelf(1, 1);
    GridShelf& gone = Shelf(1, 1, {3, 0, 0});
    Stuff& item = Item({0.25f, 0.25f, 0.25f});
    item.TargetPlaces()->AddTargetShelf(gone);
    // The list keeps an entry whose shelf no longer exists. Were it counted, the list would not be
    // empty and the remaining shelf would be refused as not allowed.
    engine::SceneObject::DestroyImmediate(gone.GetSceneObject());
    EXPECT_TRUE(item.TargetPlaces()->IsValidPlace(kept, item)) << "a list of missing places counts as empty";
    EXPECT_EQ(item.TargetPlaces()->DetermineTargetRoom(), nullptr);
}

TEST_F(TargetPlaces, FindValidSnapSearchesTheAllowedListElseEveryValidPlace) {
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::SetSeed(3);
    GridShelf& a = Shelf(1, 1, {0, 0, 0});
    GridShelf& b = Shelf(1, 1, {3, 0, 0});
    Stuff& listed = Item({0.25f, 0.25f, 0.25f});
    listed.TargetPlaces()->AddTargetShelf(b);
    // Several rounds, because a search that wrongly took in both shelves could hit the right one
    // by chance once.
    for (int i = 0; i < 4; ++i) {
        const std::shared_ptr<SnapResult> snap = listed.TargetPlaces()->FindValidSnap(listed, nullptr, false, false);
        ASSERT_NE(snap, nullptr);
        EXPECT_TRUE(snap->shelf.Get() == static_cast<IShelf*>(&b)) << "only the allowed list is searched";
    }
    Stuff& unlisted = Item({0.25f, 0.25f, 0.25f});
    // With no allowed list the search covers every valid place in the scene. Forbidding b leaves a
    // as the one possible answer.
    unlisted.TargetPlaces()->SetForbiddenShelves({engine::Ref<AbstractTargetPlace>(&b)});
    const std::shared_ptr<SnapResult> snap = unlisted.TargetPlaces()->FindValidSnap(unlisted, nullptr, false, false);
    ASSERT_NE(snap, nullptr);
    EXPECT_TRUE(snap->shelf.Get() == static_cast<IShelf*>(&a)) << "a forbidden place is never offered";
}

TEST_F(TargetPlaces, OccupiedCellsAreOfferedOnlyWhenAllowed) {
    // The shelf has just 2 x 1 cells. The cup takes one of them, and the tray needs both.
    GridShelf& pair = Shelf(0.5f, 0.25f);
    Stuff& cup = Item({0.25f, 0.25f, 0.25f});
    Stuff& tray = Item({0.5f, 0.1f, 0.25f});
    cup.TargetPlaces()->AddTargetShelf(pair);
    tray.TargetPlaces()->AddTargetShelf(pair);
    const std::shared_ptr<SnapResult> taken = cup.TargetPlaces()->FindValidSnap(cup, nullptr, false, false);
    ASSERT_NE(taken, nullptr);
    pair.OccupyCells(*taken, &cup);
    EXPECT_EQ(tray.TargetPlaces()->FindValidSnap(tray, nullptr, false, false), nullptr);
    // The last argument lets the search fall back on occupied cells. The same call with false
    // found nothing, so this snap must lie on cells that the cup holds at least in part.
    EXPECT_NE(tray.TargetPlaces()->FindValidSnap(tray, nullptr, false, true), nullptr)
        << "a hint may point at occupied cells when nothing is free";
}

TEST_F(TargetPlaces, RandomSuitableShelfPrefersActiveSuitablePlaces) {
    engine::Random::SetSeed(5);
    GridShelf& hidden = Shelf(1, 1, {0, 0, 0});
    GridShelf& shown = Shelf(1, 1, {3, 0, 0});
    Stuff& item = Item({0.25f, 0.25f, 0.25f});
    item.TargetPlaces()->AddTargetShelves({&hidden, &shown});
    // Both shelves stay on the list; being inactive is what makes this one unsuitable.
    hidden.GetSceneObject().SetActive(false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(item.TargetPlaces()->GetRandomValidSuitableShelf(item), &shown);
    }
    shown.GetSceneObject().SetActive(false);
    // With both shelves inactive neither is suitable, but the caller still gets one of them
    // instead of null.
    AbstractTargetPlace* fallback = item.TargetPlaces()->GetRandomValidSuitableShelf(item);
    EXPECT_TRUE(fallback == &hidden || fallback == &shown) << "with nothing suitable, any candidate";
}

TEST_F(TargetPlaces, ListsAreMatchedAndTrimmedByObject) {
    GridShelf& a = Shelf(1, 1, {0, 0, 0});
    GridShelf& b = Shelf(1, 1, {3, 0, 0});
    GridShelf& c = Shelf(1, 1, {6, 0, 0});
    Stuff& item = Item({0.25f, 0.25f, 0.25f});
    StuffTargetPlaces& places = *item.TargetPlaces();
    places.AddTargetShelves({&a, &b, &c});
    EXPECT_TRUE(places.ContainsAnyFromList({&c}));
    // The places to keep are given as c, a, and the list still ends up as a, c: it is filtered in
    // place and not replaced by the argument.
    places.RemoveAllExcept({&c, &a});
    ASSERT_EQ(places.Shelves().size(), 2u);
    EXPECT_TRUE(places.Shelves()[0].Get() == &a) << "the kept places keep their order";
    EXPECT_TRUE(places.Shelves()[1].Get() == &c);
    EXPECT_FALSE(places.ContainsAnyFromList({&b}));
}

} // namespace
} // namespace stowly
