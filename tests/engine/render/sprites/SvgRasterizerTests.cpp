/*
 * Rasterizes small inline SVG texts and reads single pixels back to check size, placement, edge
 * softness and orientation. Most tests share one 100 x 50 drawing, whose numbers the expected
 * pixel positions are derived from. Bitmap rows count from the bottom, so the drawing's top is
 * found at high y. The remaining tests cover how the drawing's own size is read, which errors bad
 * input raises and which elements are reported as unsupported.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/core/Errors.h"
#include "engine/render/sprites/SvgRasterizer.h"

namespace engine {
namespace {

// A 100 x 50 drawing whose square's left edge falls between pixels at every height below, and whose top band marks
// the drawing's top.
constexpr std::string_view Drawing = R"(<?xml version="1.0"?>
<!-- <svg width="1" height="1"> in a comment is not the root -->
<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
  <rect x="10.3" y="10" width="30" height="30" fill="#FF0000"/>
  <rect x="60" y="0" width="40" height="5" fill="#0000FF"/>
</svg>)";

// Widths are twice the heights, following the shared drawing's 100 x 50.
struct SizeCase {
    int height;
    int expectedWidth;
};

class SvgAtHeight : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgAtHeight, GivesTheSizeAskedWithSoftButSharpEdges) {
    const auto [height, expectedWidth] = GetParam();
    const Bitmap bitmap = SvgRasterizer::RasterizeToHeight(Drawing, height);
    ASSERT_EQ(bitmap.Height(), height);
    ASSERT_EQ(bitmap.Width(), expectedWidth);

    const float scale = static_cast<float>(height) / 50.0f;
    // The square spans 10 to 40 of 50 units, so the middle row crosses it whichever end rows are
    // counted from.
    const int row = height / 2; // through the square's middle
    // The pixel that holds the left edge. At height 64 it is 10.3 * 1.28 = 13.18, so column 13 is
    // about four fifths covered; at 256 it is 52.74, so column 52 is about a quarter covered.
    const int edge = static_cast<int>(10.3f * scale);
    const std::uint8_t edgeAlpha = bitmap.GetPixel(edge, row).a;
    EXPECT_GT(edgeAlpha, 0) << "the edge pixel is partly covered";
    EXPECT_LT(edgeAlpha, 255);
    EXPECT_EQ(bitmap.GetPixel(edge - 1, row).a, 0) << "nothing bleeds a pixel out";
    EXPECT_EQ(bitmap.GetPixel(edge + 1, row).a, 255) << "the inside is solid";
    EXPECT_EQ(bitmap.GetPixel(edge + 2, row), Color32(255, 0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(TwoSizes, SvgAtHeight, ::testing::Values(SizeCase{64, 128}, SizeCase{256, 512}),
                         [](const auto& info) { return "Height" + std::to_string(info.param.height); });

TEST(SvgRasterizer, TopOfTheDrawingIsTheTopRowOfTheBitmap) {
    const Bitmap bitmap = SvgRasterizer::RasterizeToHeight(Drawing, 50);
    // At height 50 one pixel is one unit, so the 5 unit band fills rows 45 to 49.
    EXPECT_EQ(bitmap.GetPixel(80, 48), Color32(0, 0, 255, 255));
    EXPECT_EQ(bitmap.GetPixel(80, 1).a, 0);
}

TEST(SvgRasterizer, WidthIsRoundedAndFittingCentres) {
    // 5 x 2 units: 2.5 columns at height 1 and 7.5 at height 3, rounded halves to even.
    constexpr std::string_view wide = R"(<svg viewBox="0 0 5 2"><rect width="5" height="2"/></svg>)";
    // Rounding halves up would give 3 here, and cutting them off would give 7 on the next line.
    EXPECT_EQ(SvgRasterizer::RasterizeToHeight(wide, 1).Width(), 2);
    EXPECT_EQ(SvgRasterizer::RasterizeToHeight(wide, 3).Width(), 8);
    EXPECT_EQ(SvgRasterizer::RasterizeToHeight(wide, 4).Width(), 10);
    // Fitted into a square: the drawing takes the middle rows and leaves the rest clear.
    const Bitmap square = SvgRasterizer::Rasterize(Drawing, 100, 100);
    ASSERT_EQ(square.Height(), 100);
    // Width limits the scale to 1, so the drawing is 50 rows high and sits in rows 25 to 74, with
    // the blue band in rows 70 to 74.
    EXPECT_EQ(square.GetPixel(80, 98).a, 0);
    EXPECT_EQ(square.GetPixel(80, 73), Color32(0, 0, 255, 255));
}

TEST(SvgRasterizer, ReadsItsOwnSizeFromSizeOrViewBox) {
    EXPECT_EQ(SvgRasterizer::IntrinsicSize(Drawing), Vector2(100, 50));
    EXPECT_EQ(SvgRasterizer::IntrinsicSize(R"(<svg viewBox="0 0 24 12"/>)"), Vector2(24, 12));
    // An explicit size wins over the view box, with or without px, in either kind of quotes.
    EXPECT_EQ(SvgRasterizer::IntrinsicSize(R"(<svg width="20px" height='10' viewBox="0,0,2,1"/>)"), Vector2(20, 10));
    // Percentages and centimetres give no usable pixel size, so the view box decides.
    EXPECT_EQ(SvgRasterizer::IntrinsicSize(R"(<svg width="50%" height="2cm" viewBox="0 0 8 4"/>)"), Vector2(8, 4));
    // In turn: no text, a root whose name merely starts with svg, a width without height or view
    // box, a view box of zero width, and a tag that never closes.
    for (std::string_view bad : {"", "<svgx/>", R"(<svg width="10"/>)", R"(<svg viewBox="0 0 0 5"/>)", "<svg"}) {
        EXPECT_THROW(SvgRasterizer::IntrinsicSize(bad), ContentError) << bad;
    }
}

TEST(SvgRasterizer, RefusesBadSizesAndText) {
    EXPECT_THROW(SvgRasterizer::RasterizeToHeight(Drawing, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(SvgRasterizer::RasterizeToHeight(Drawing, Bitmap::MaxSide), ArgumentOutOfRangeError)
        << "twice as wide as the limit";
    EXPECT_THROW(SvgRasterizer::Rasterize(Drawing, 10, -1), ArgumentOutOfRangeError);
    // The size is fine here, so the error is about content, not about an argument.
    EXPECT_THROW(SvgRasterizer::RasterizeToHeight("no drawing at all", 10), ContentError);
}

TEST(SvgRasterizer, ReportsElementsTheReaderSkips) {
    constexpr std::string_view svg = R"(<svg viewBox="0 0 4 4"><!-- <filter> in a comment -->
        <clipPath id="c"><rect/></clipPath><text>hi</text><use href="#c"/><textPath/><clipPath/></svg>)";
    // clipPath occurs twice and is listed once, the commented filter doesn't count, and rect is no
    // problem. textPath is not on the list and must not show up as another text.
    EXPECT_EQ(SvgRasterizer::UnsupportedElements(svg), (std::vector<std::string>{"clipPath", "text", "use"}));
    EXPECT_TRUE(SvgRasterizer::UnsupportedElements(Drawing).empty());
}

} // namespace
} // namespace engine
