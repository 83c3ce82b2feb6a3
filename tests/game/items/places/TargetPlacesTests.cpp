#include <gtest/gtest.h>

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
    for (const Case& k :
         {Case{"none", false, false, true, true, true}, Case{"allowed only", true, false, true, false, false},
          Case{"forbidden only", false, true, true, false, true}, Case{"both", true, true, true, false, true}}) {
        Stuff& item = Item({0.25f, 0.25f, 0.25f});
        StuffTargetPlaces& places = *item.TargetPlaces();
        if (k.allowA) {
            places.AddTargetShelf(a);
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
    Stuff& picture = Item({0.5f, 0.5f, 0.1f}, false, true);
    EXPECT_FALSE(picture.TargetPlaces()->IsValidPlace(floor, picture));
    picture.TargetPlaces()->AddTargetShelf(floor);
    EXPECT_TRUE(picture.TargetPlaces()->IsValidPlace(floor, picture));
    EXPECT_FALSE(picture.TargetPlaces()->IsValidPlace(other, picture));
}

TEST_F(TargetPlaces, MissingEntriesAreSkipped) {
    GridShelf& kept = Shelf(1, 1);
    GridShelf& gone = Shelf(1, 1, {3, 0, 0});
    Stuff& item = Item({0.25f, 0.25f, 0.25f});
    item.TargetPlaces()->AddTargetShelf(gone);
    engine::SceneObject::DestroyImmediate(gone.GetSceneObject());
    EXPECT_TRUE(item.TargetPlaces()->IsValidPlace(kept, item)) << "a list of missing places counts as empty";
    EXPECT_EQ(item.TargetPlaces()->DetermineTargetRoom(), nullptr);
}

} // namespace
} // namespace stowly
