/*
 * Pins the edge rule of integer pixel blocks: the left and bottom edges belong to a block, the
 * right and top edges don't, so neighbours never claim the same point.
 */
#include <gtest/gtest.h>

#include "engine/core/math/PixelRect.h"

// The screen and the sprite atlas speak of the same pixel blocks: a file sees both.
#include "engine/platform/Screen.h"
#include "engine/render/sprites/Sprite.h"

namespace engine {
namespace {

TEST(PixelRectTest, PointsOnTheLeftAndBottomEdgesAreInsideThoseOnTheRightAndTopAreNot) {
    // The block covers x from 10 up to 40 and y from 20 up to 60, with 40 and 60 themselves
    // outside.
    constexpr PixelRect Block{10, 20, 30, 40};
    struct Case {
        float x, y;
        bool inside;
    };
    for (const Case& point : {Case{10, 20, true}, Case{39.9f, 59.9f, true}, Case{40, 30, false}, Case{20, 60, false},
                              Case{9.9f, 30, false}}) {
        EXPECT_EQ(Block.Contains(point.x, point.y), point.inside) << point.x << ", " << point.y;
    }
    EXPECT_FALSE(PixelRect{}.Contains(0.0f, 0.0f)) << "an empty block holds no point";
}

TEST(PixelRectTest, BlocksThatOnlyTouchNeitherOverlapNorContainEachOther) {
    constexpr PixelRect Block{0, 0, 10, 10};
    EXPECT_TRUE(Block.Contains(PixelRect{2, 2, 8, 8}));
    // 2 + 9 = 11 passes the right edge at 10, while the 2 + 8 = 10 above may share it.
    EXPECT_FALSE(Block.Contains(PixelRect{2, 2, 9, 8}));
    EXPECT_FALSE(Block.Overlaps(PixelRect{10, 0, 5, 5}));
    EXPECT_TRUE(Block.Overlaps(PixelRect{9, 9, 5, 5}));
    EXPECT_FALSE(Block.Overlaps(PixelRect{5, 5, 0, 3})) << "an empty block overlaps nothing";
}

} // namespace
} // namespace engine
