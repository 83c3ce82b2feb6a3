/*
 * Tests the way from a picture's size to a drawable sprite: the packer finds room on a page, the
 * atlas copies pictures into pages and opens new ones, and a sprite turns its block of a page into
 * UVs and units. The packing tests share one set of repeatable sizes and one check that blocks
 * keep their gutter from each other and from the page's edge. The rest pin edge extrusion, the
 * treatment of large pictures and the refusal of bad arguments.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/render/sprites/ShelfPacker.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteAtlas.h"

namespace engine {
namespace {

/// Sizes that mix tall, wide and tiny blocks, the same every run.
std::vector<std::pair<int, int>> MixedSizes(int count) {
    // Widths run from 8 to 97 and heights from 8 to 77; the first three blocks are 8 x 8, 45 x 61
    // and 82 x 44. Each side stays below half of the 256 page used for the atlas.
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < count; ++i) {
        sizes.emplace_back(8 + (i * 37) % 90, 8 + (i * 53) % 70);
    }
    return sizes;
}

// Moves each edge out by the amount: {10, 10, 4, 4} grown by 2 is {8, 8, 8, 8}.
PixelRect Grown(const PixelRect& r, int by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Growing one block of a pair asks for a single gutter between neighbours, not two. The test is
// symmetric, so comparing each block with later ones is enough.
void ExpectApartAndInside(const std::vector<PixelRect>& placed, const PixelRect& page, int gutter) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(page.Contains(Grown(placed[i], gutter))) << i;
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            EXPECT_FALSE(Grown(placed[i], gutter).Overlaps(placed[j])) << i << " and " << j;
        }
    }
}

TEST(ShelfPacker, PlacesManyBlocksApartInsideThePageUntilFull) {
    ShelfPacker packer(512, 512, 2);
    std::vector<PixelRect> placed;
    for (const auto& [w, h] : MixedSizes(200)) {
        // An empty result means no room for this size. The loop goes on, because a smaller block
        // may still fit.
        if (const auto area = packer.Insert(w, h)) {
            EXPECT_EQ(area->width, w);
            EXPECT_EQ(area->height, h);
            placed.push_back(*area);
        }
    }
    EXPECT_GT(placed.size(), 40u) << "a 512 page holds a good share of these";
    EXPECT_LT(placed.size(), 200u) << "and runs out";
    ExpectApartAndInside(placed, {0, 0, 512, 512}, 2);
    // A block without area is answered with no place, while a page without area, below, is an
    // error.
    EXPECT_FALSE(packer.Insert(0, 5).has_value());
    // 61 plus a gutter of 2 on both sides is 65, one more than the page has.
    EXPECT_FALSE(ShelfPacker(64, 64, 2).Insert(61, 10).has_value()) << "the gutter counts";
    EXPECT_THROW(ShelfPacker(0, 64, 0), ArgumentOutOfRangeError);
}

Bitmap Filled(int width, int height, Color32 color) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.SetPixel(x, y, color);
        }
    }
    return bitmap;
}

TEST(SpriteAtlas, PacksManyPicturesIntoFewPagesWithoutOverlap) {
    SpriteAtlas atlas(256);
    // The loop at the end reads through these raw pointers, so it relies on the atlas keeping its
    // pages alive.
    std::map<const SpritePage*, std::vector<PixelRect>> byPage;
    int index = 0;
    for (const auto& [w, h] : MixedSizes(60)) {
        const Color32 color(static_cast<std::uint8_t>(index), 1, 2, 255);
        const SpriteAtlas::Placement placement = atlas.Add(Filled(w, h, color));
        byPage[placement.page.get()].push_back(placement.area);
        EXPECT_EQ(placement.page->GetBitmap().GetPixel(placement.area.x, placement.area.y), color) << index;
        // XMax and YMax lie one past the block, so the last pixel is at minus one.
        EXPECT_EQ(placement.page->GetBitmap().GetPixel(placement.area.XMax() - 1, placement.area.YMax() - 1), color);
        ++index;
    }
    EXPECT_EQ(byPage.size(), atlas.Pages().size());
    EXPECT_LT(atlas.Pages().size(), 10u);
    for (const auto& [page, areas] : byPage) {
        ExpectApartAndInside(areas, {0, 0, page->Width(), page->Height()}, SpriteAtlas::Gutter);
        // A page starts at version 1 and one Add counts as one write, extrusion included: three
        // pictures make version 4.
        EXPECT_EQ(page->Version(), 1 + areas.size()) << "each write moves the version on";
    }
}

TEST(SpriteAtlas, FilteringAtAnEdgeStaysInsideThePicture) {
    SpriteAtlas atlas(64);
    const SpriteAtlas::Placement first = atlas.Add(Filled(4, 4, {255, 0, 0, 255}));
    const SpriteAtlas::Placement second = atlas.Add(Filled(4, 4, {0, 255, 0, 255}));
    // Both pictures must share a page, because the checks below read the second one's surroundings
    // from the first one's bitmap.
    ASSERT_EQ(first.page, second.page);
    const Bitmap& page = first.page->GetBitmap();
    // Linear filtering at an edge reads the next pixel out, so that pixel has to repeat the
    // picture's colour rather than show a neighbour or clear space.
    EXPECT_EQ(page.GetPixel(first.area.XMax(), first.area.y), Color32(255, 0, 0, 255)) << "extruded";
    EXPECT_EQ(page.GetPixel(second.area.x - 1, second.area.y), Color32(0, 255, 0, 255));
    EXPECT_EQ(page.GetPixel(first.area.XMax() + 1, first.area.y).a, 0) << "then a clear pixel";
}

TEST(SpriteAtlas, LargePictureGetsAPageOfItsOwn) {
    SpriteAtlas atlas(128);
    atlas.Add(Filled(10, 10, {1, 1, 1, 255}));
    // 65 is just over half of the 128 page. The page then has the picture's exact size, with no
    // gutter around it.
    const SpriteAtlas::Placement big = atlas.Add(Filled(65, 20, {2, 2, 2, 255}));
    EXPECT_EQ(big.page->Width(), 65);
    EXPECT_EQ(big.page->Height(), 20);
    EXPECT_EQ(big.area, (PixelRect{0, 0, 65, 20}));
    EXPECT_EQ(atlas.Pages().size(), 2u);
    EXPECT_NE(atlas.Pages()[0]->Id(), atlas.Pages()[1]->Id());
    EXPECT_THROW(atlas.Add(Bitmap()), ArgumentOutOfRangeError);
}

TEST(Sprite, UvAndSizeFollowItsBlock) {
    auto page = std::make_shared<SpritePage>(Bitmap(200, 100));
    const Sprite sprite("s", page, {20, 10, 40, 20}, {0.5f, 0.0f}, {4, 2, 8, 6}, 20.0f);
    // Block edges over page size: 20/200, 10/100, 60/200, 30/100. The border is left, bottom,
    // right, top, so the inner edges are 24/200, 12/100, 52/200 and 24/100.
    EXPECT_EQ(sprite.OuterUv(), Vector4(0.1f, 0.1f, 0.3f, 0.3f));
    EXPECT_EQ(sprite.InnerUv(), Vector4(0.12f, 0.12f, 0.26f, 0.24f));
    EXPECT_EQ(sprite.Size(), Vector2(2.0f, 1.0f));
    // The pivot is given as a share of the block and returned in pixels: 0.5 * 40 = 20.
    EXPECT_EQ(sprite.Pivot(), Vector2(20.0f, 0.0f));

    const auto photo = Sprite::OverWholePage("photo", page, {0, 0});
    EXPECT_EQ(photo->Area(), (PixelRect{0, 0, 200, 100}));
    EXPECT_EQ(photo->PixelsPerUnit(), Sprite::DefaultPixelsPerUnit);
}

TEST(Sprite, RefusesBlocksAndBordersThatDoNotFit) {
    auto page = std::make_shared<SpritePage>(Bitmap(64, 64));
    EXPECT_THROW(Sprite("s", nullptr, {0, 0, 8, 8}, {}, {}, 1.0f), ArgumentNullError);
    EXPECT_THROW(Sprite("s", page, {60, 0, 8, 8}, {}, {}, 1.0f), ArgumentOutOfRangeError);
    EXPECT_THROW(Sprite("s", page, {0, 0, 0, 8}, {}, {}, 1.0f), ArgumentOutOfRangeError);
    // Each border fits alone, but left and right together take 9 of 8 pixels.
    EXPECT_THROW(Sprite("s", page, {0, 0, 8, 8}, {}, {5, 0, 4, 0}, 1.0f), ArgumentOutOfRangeError);
    EXPECT_THROW(Sprite("s", page, {0, 0, 8, 8}, {}, {0, -1, 0, 0}, 1.0f), ArgumentOutOfRangeError);
    EXPECT_THROW(Sprite("s", page, {0, 0, 8, 8}, {}, {}, 0.0f), ArgumentOutOfRangeError);
}

} // namespace
} // namespace engine
