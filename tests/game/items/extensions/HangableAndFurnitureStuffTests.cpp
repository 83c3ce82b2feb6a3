/*
 * Checks what the hanger and furniture extensions change on the item that carries them: its poses,
 * its search settings, its validity near doors and its lifetime. The callback given to ItemWith
 * sets the extension's fields, and the tests read the outcome from the item. Furniture also has
 * two modes: stuff mode hides its shelf board, and furniture mode brings the board back and
 * removes the item.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/items/doors/Door.h"
#include "game/items/extensions/FurnitureStuff.h"
#include "game/items/extensions/HangableStuff.h"
#include "tests/game/items/ExtendedItemScene.h"

namespace stowly {
namespace {

using engine::Vector3;

class ExtensionPosesTest : public testing::ExtendedItemTest {};

TEST_F(ExtensionPosesTest, AHangerAddsItsTwoHangingPosesAfterTheItemsOwn) {
    Stuff& towel =
        ItemWith<HangableStuff>({0.5f, 0.1f, 0.25f}, [](HangableStuff& hanger) { hanger.WhereCanHangle = "Towels"; });
    const auto& poses = towel.PossibleRotations();
    ASSERT_EQ(poses.size(), 4U);
    // Indices 0 and 1 are the item's own poses. The hanging ones are appended, so the earlier
    // indices keep their meaning.
    EXPECT_EQ(poses[2]->sideOrientation, ShelfOrientation::Wall_ZY);
    EXPECT_EQ(poses[3]->sideOrientation, ShelfOrientation::Wall_XY);
    EXPECT_EQ(poses[3]->index, 3);
    // Set as "Towels" and compared with "towels": the hash ignores letter case.
    EXPECT_EQ(towel.GetExtension<HangableStuff>()->HangingNameHash(), HangableStuff::HashOfName("towels"));
}

struct FurniturePosesCase {
    bool rotation0;
    bool rotation90;
    bool flip;
    std::size_t poses;
    float firstYaw; // world Euler y of pose 0
};

class FurniturePosesTest : public testing::ExtendedItemTest,
                           public ::testing::WithParamInterface<FurniturePosesCase> {};

TEST_P(FurniturePosesTest, PosesFollowTheAllowedRotations) {
    const FurniturePosesCase c = GetParam();
    Stuff& piece = ItemWith<FurnitureStuff>({1, 1, 0.5f}, [&c](FurnitureStuff& furniture) {
        furniture.Allow_Rotation0 = c.rotation0;
        furniture.Allow_Rotation90 = c.rotation90;
        furniture._flip_Rotation_90 = c.flip;
    });
    ASSERT_EQ(piece.PossibleRotations().size(), c.poses);
    EXPECT_NEAR(piece.PossibleRotations().front()->angles.y, c.firstYaw, 1e-3f);
    EXPECT_TRUE(piece.EnableExtensionValidations);
    EXPECT_TRUE(piece.AlwaysCanBeDragged);
    EXPECT_FALSE(piece.UseBounce);
}

// Allow_Rotation90 yields a yaw of 270, and the flip turns that pose to 90. With both rotations
// allowed the unrotated pose comes first, so firstYaw is 0.
INSTANTIATE_TEST_SUITE_P(Rotations, FurniturePosesTest,
                         ::testing::Values(FurniturePosesCase{true, true, false, 2, 0},
                                           FurniturePosesCase{false, true, false, 1, 270},
                                           FurniturePosesCase{false, true, true, 1, 90}));

TEST_F(ExtensionPosesTest, PaddingThresholdIsHalfTheSmallerSideInCells) {
    struct Case {
        Vector3 size;
        int threshold;
    };
    // In the first case the 0.5 height is 2 cells and half of that is 1; the 1.0 sides alone would
    // give 2. In the second, 1.25 is 5 cells, and its half, 2.5, ends as 2.
    for (const Case& c : {Case{{1.0f, 0.5f, 1.0f}, 1}, Case{{1.5f, 1.25f, 1.0f}, 2}}) {
        Stuff& piece = ItemWith<FurnitureStuff>(c.size);
        EXPECT_EQ(piece.SearchSnapSettings().Weights.ApplyStuffPaddingThreshold, c.threshold) << c.size.x;
    }
}

TEST_F(ExtensionPosesTest, APieceInTheSwingOfAnotherPiecesDoorIsInvalid) {
    engine::SceneObject& cupboard = scene->CreateObject("Cupboard");
    engine::SceneObject& doorObject = cupboard.CreateChild("Door");
    doorObject.AddComponent<engine::BoxCollider>().SetSize({1, 1, 0.1f});
    doorObject.SetActive(false);
    Door& door = doorObject.AddComponent<Door>();
    door.openPosition = {0, 0, -1};
    doorObject.SetActive(true);

    Stuff& piece = ItemWith<FurnitureStuff>({1, 1, 1});
    piece.GetTransform().SetPosition({0, 0, -1});
    EXPECT_FALSE(piece.GetExtension<FurnitureStuff>()->IsBaseStuffValid());
    piece.GetTransform().SetPosition({5, 0, 0});
    EXPECT_TRUE(piece.GetExtension<FurnitureStuff>()->IsBaseStuffValid());

    // Ownership follows the hierarchy: with the door under the piece, the closed door inside the
    // piece's box does not make it invalid.
    doorObject.SetParent(&piece.GetSceneObject(), false);
    piece.GetTransform().SetPosition({0, 0, 0});
    EXPECT_TRUE(piece.GetExtension<FurnitureStuff>()->IsBaseStuffValid()) << "its own door";
}

TEST_F(ExtensionPosesTest, FurnitureModeRestoresLayersAndEndsTheItem) {
    Stuff& piece = ItemWith<FurnitureStuff>({1, 1, 1});
    engine::SceneObject& board = piece.GetSceneObject().CreateChild("Board");
    board.AddComponent<engine::BoxCollider>().SetSize({1, 0.1f, 1});
    board.AddComponent<GridShelf>();
    const int shelfLayer = engine::Layers::NameToLayer(GameLayers::Shelf);
    // Set before SetToStuffMode, which replaces the layer; SetToFurnitureMode has to bring back
    // this very value.
    board.SetLayer(shelfLayer);
    FurnitureStuff& furniture = *piece.GetExtension<FurnitureStuff>();
    furniture.SetToStuffMode();
    EXPECT_FALSE(board.ActiveSelf());
    EXPECT_EQ(board.Layer(), engine::Layers::NameToLayer(GameLayers::Furniture));
    furniture.SetToFurnitureMode();
    EXPECT_TRUE(board.ActiveSelf());
    EXPECT_EQ(board.Layer(), shelfLayer);
    engine::Ref<Stuff> held(&piece);
    // The item is gone once this frame has run, so piece and furniture must not be used after it.
    // The board's scene object stays, as the last check still reads it.
    engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    EXPECT_FALSE(held) << "the item is gone; holders see an empty handle";
    EXPECT_EQ(board.GetComponentInParent<FurnitureStuff>(true), nullptr);
}

} // namespace
} // namespace stowly
