/*
 * Exercises the pixel buffer through its whole round: filling, saving and loading as PNG,
 * importing rows, premultiplying, copying blocks and extruding edges. Row 0 is the bottom row
 * throughout, so import from top-down data has to flip. The premultiplied state is a property of
 * the bitmap that saving, copying and repeated conversion must respect. Bad sizes throw, while
 * undecodable pictures come back as an empty optional.
 */
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/render/sprites/Bitmap.h"

namespace engine {
namespace {

// Red follows x, green y and alpha falls with x, so swapped axes or flipped rows show up. Values
// stay in a byte up to x = 5, where alpha is 5.
Bitmap Gradient(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.SetPixel(x, y,
                            {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40), 200,
                             static_cast<std::uint8_t>(255 - x * 50)});
        }
    }
    return bitmap;
}

TEST(Bitmap, RefusesSidesOutOfRange) {
    EXPECT_THROW(Bitmap(-1, 4), ArgumentOutOfRangeError);
    EXPECT_THROW(Bitmap(4, Bitmap::MaxSide + 1), ArgumentOutOfRangeError);
    // Zero is a legal side and means empty; just the negative and too large ones throw.
    EXPECT_TRUE(Bitmap(0, 0).IsEmpty());
}

TEST(Bitmap, PngRoundTripKeepsPixelsAndBottomRowFirst) {
    const Bitmap original = Gradient(5, 3);
    // The process id keeps test processes running side by side from sharing a file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("bitmap-round-trip-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(original.SavePng(file, &error)) << error;
    const std::optional<Bitmap> loaded = Bitmap::LoadPng(file);
    // Removed before the assertions, since a failing ASSERT returns at once and would leave the
    // file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded.has_value());
    // The sizes must match first: std::equal takes no end for the second range and would read past
    // a smaller picture.
    ASSERT_EQ(loaded->Width(), 5);
    ASSERT_EQ(loaded->Height(), 3);
    EXPECT_TRUE(std::equal(original.Pixels().begin(), original.Pixels().end(), loaded->Pixels().begin()));
}

TEST(Bitmap, TopDownRowsLandUpsideDown) {
    // Two rows of one pixel, top row first, padded to a pitch of 8 bytes.
    const std::array<std::uint8_t, 12> rows{1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8};
    const Bitmap bitmap = Bitmap::FromTopDownRows(rows, 1, 2, 8);
    EXPECT_EQ(bitmap.GetPixel(0, 1), Color32(1, 2, 3, 4));
    EXPECT_EQ(bitmap.GetPixel(0, 0), Color32(5, 6, 7, 8));
    // The last row needs no padding, so 8 + 4 = 12 bytes are enough and 11 are one short.
    EXPECT_THROW(Bitmap::FromTopDownRows(std::span(rows).first(11), 1, 2, 8), ArgumentOutOfRangeError);
}

TEST(Bitmap, PremultiplyOnceAndBackWithinRounding) {
    Bitmap bitmap = Gradient(4, 4);
    const Bitmap straight = bitmap;
    bitmap.Premultiply();
    // The second call must change nothing. At (2, 1) blue 200 with alpha 155 becomes 122;
    // multiplying again would give 74.
    bitmap.Premultiply();
    EXPECT_TRUE(bitmap.IsPremultiplied());
    const Color32 half = straight.GetPixel(2, 1);
    const Color32 multiplied = bitmap.GetPixel(2, 1);
    EXPECT_EQ(multiplied.b, static_cast<std::uint8_t>((half.b * half.a + 127) / 255));
    EXPECT_EQ(multiplied.a, half.a);
    bitmap.Unpremultiply();
    // Rounding costs more as alpha falls: at x = 3 alpha is 105, so 200 is stored as 82 and comes
    // back as about 199.
    for (int x = 0; x < 4; ++x) {
        EXPECT_NEAR(bitmap.GetPixel(x, 3).b, straight.GetPixel(x, 3).b, 1) << x;
    }
}

TEST(Bitmap, SavingPremultipliedWritesStraightAlpha) {
    Bitmap bitmap(1, 1);
    bitmap.SetPixel(0, 0, {200, 100, 50, 128});
    bitmap.Premultiply();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("bitmap-premultiplied-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(bitmap.SavePng(file));
    const std::optional<Bitmap> loaded = Bitmap::LoadPng(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_NEAR(loaded->GetPixel(0, 0).r, 200, 1);
    EXPECT_NEAR(loaded->GetPixel(0, 0).b, 50, 2);
}

TEST(Bitmap, BlitClipsAndExtrudeRepeatsEdges) {
    Bitmap page(6, 6);
    Bitmap block(2, 2);
    block.SetPixel(0, 0, {10, 0, 0, 255});
    block.SetPixel(1, 1, {20, 0, 0, 255});
    page.Blit(block, 5, 5); // only its bottom-left pixel lands
    EXPECT_EQ(page.GetPixel(5, 5), Color32(10, 0, 0, 255));
    page.Blit(block, 2, 2);
    // The block covers 2 to 3 on both axes, so a border of one pixel reaches 1 and 4 and leaves 0
    // alone.
    page.ExtrudeEdges({2, 2, 2, 2}, 1);
    EXPECT_EQ(page.GetPixel(1, 1), Color32(10, 0, 0, 255)); // corner copies the corner
    EXPECT_EQ(page.GetPixel(4, 4), Color32(20, 0, 0, 255));
    EXPECT_EQ(page.GetPixel(0, 0), Color32(0, 0, 0, 0)); // one pixel only

    Bitmap premultiplied(1, 1);
    premultiplied.Premultiply();
    // Mixing premultiplied pixels into a straight page would leave one bitmap holding both kinds,
    // so it is refused.
    EXPECT_THROW(page.Blit(premultiplied, 0, 0), InvalidOperationError);
}

TEST(Bitmap, DecodingGarbageGivesNothing) {
    const std::array<std::uint8_t, 4> junk{1, 2, 3, 4};
    EXPECT_FALSE(Bitmap::DecodePng(junk).has_value());
    EXPECT_FALSE(Bitmap::LoadPng("/nonexistent/picture.png").has_value());
}

} // namespace
} // namespace engine
