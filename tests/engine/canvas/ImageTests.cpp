/*
 * Checks the meshes that Image and RawImage generate: vertex counts, positions around the pivot
 * and texture coordinates. Sprites and textures are fakes with plain numbers, so the expected
 * geometry can be worked out by hand. The tests change a property, run a frame to have the mesh
 * rebuilt, and then read it.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/canvas/RawImage.h"
#include "tests/engine/canvas/CanvasFixture.h"
#include "tests/engine/canvas/FakeSprite.h"

namespace engine {
namespace {

using testing::CanvasFixture;
using testing::FakeSprite;
using testing::FakeTexture;

class ImageTest : public CanvasFixture {
protected:
    // Collects the distinct x positions, which show the column edges whatever the vertex order.
    // The set compares floats exactly, so this suits only edges that come out without rounding.
    static std::set<float> Xs(const VertexHelper& mesh) {
        std::set<float> xs;
        for (const UIVertex& vertex : mesh.Vertices()) {
            xs.insert(vertex.position.x);
        }
        return xs;
    }

    FakeTexture texture{256, 256};
};

TEST_F(ImageTest, SlicedImageKeepsItsBordersAndShrinksThemWhenTooWide) {
    // A 64-texel sprite with 16-texel borders at 200 pixels per unit: borders of 8 canvas units.
    const FakeSprite sprite(texture, {0, 0, 64, 64}, {16, 16, 16, 16}, 200.0f);
    Image& image = AddImage(*canvasObject, "Panel", {500, 500}, {100, 60});
    image.SetSprite(&sprite);
    image.SetType(ImageType::Sliced);
    Frame();
    // Three columns by three rows make nine quads, and the quads do not share vertices.
    EXPECT_EQ(image.Mesh().CurrentVertCount(), 9 * 4);
    EXPECT_EQ(Xs(image.Mesh()), (std::set<float>{-50, -42, 42, 50}));
    const auto inner = static_cast<float>(16.0 / 256.0);
    EXPECT_FLOAT_EQ(image.Mesh().Vertices()[4].uv.y, inner); // the second quad starts at the inner edge

    // Two borders of 8 units need 16, but the width is now 10. They shrink to 5 each and meet at
    // 0, leaving a middle column of zero width that still emits its quads.
    image.GetRectTransform().SetSizeDelta({10, 60});
    image.SetFillCenter(false);
    Frame();
    EXPECT_EQ(image.Mesh().CurrentVertCount(), 8 * 4);
    EXPECT_EQ(Xs(image.Mesh()), (std::set<float>{-5, 0, 5}));
}

TEST_F(ImageTest, FilledImagesShowThePartTheyAreAskedFor) {
    Image& image = AddImage(*canvasObject, "Bar", {500, 500}, {200, 100});
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.25f);
    Frame();
    // A quarter of 200 units is 50, so the bar runs from -100 to -50. With origin 1 it grows from
    // the right edge instead.
    EXPECT_EQ(Xs(image.Mesh()), (std::set<float>{-100, -50}));
    image.SetFillOrigin(1);
    Frame();
    EXPECT_EQ(Xs(image.Mesh()), (std::set<float>{50, 100}));

    // A quarter sweep clockwise from the bottom covers the lower-left quarter: centre, bottom middle, corner,
    // left middle; two triangles.
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(0);
    Frame();
    ASSERT_EQ(image.Mesh().CurrentVertCount(), 4);
    EXPECT_EQ(image.Mesh().CurrentIndexCount(), 6);
    const auto& v = image.Mesh().Vertices();
    EXPECT_TRUE(Vector3::Approximately(v[1].position, {0, -50, 0}));
    EXPECT_TRUE(Vector3::Approximately(v[2].position, {-100, -50, 0}));
    // The end of the sweep gets a wider tolerance than the other points.
    EXPECT_TRUE(Vector3::Approximately(v[3].position, {-100, 0, 0}, 1e-3f));

    image.SetFillAmount(1.0f);
    Frame();
    // The start and end of a full turn coincide at the bottom middle but remain two vertices.
    EXPECT_EQ(image.Mesh().CurrentVertCount(), 7); // centre, start, four corners, end
    image.SetFillAmount(0.0f);
    Frame();
    EXPECT_EQ(image.Mesh().CurrentVertCount(), 0);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    const FakeSprite sprite(texture, {0, 0, 100, 50});
    Image& image = AddImage(*canvasObject, "Icon", {500, 500}, {200, 200});
    image.SetSprite(&sprite);
    image.SetPreserveAspect(true);
    Frame();
    const auto& v = image.Mesh().Vertices();
    // The sprite is twice as wide as it is high, so in a 200 x 200 square it becomes 200 x 100.
    // Vertices 0 and 2 are opposite corners, lower left and upper right.
    EXPECT_EQ(v[0].position, (Vector3{-100, -50, 0}));
    EXPECT_EQ(v[2].position, (Vector3{100, 50, 0}));
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 100);
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().GetRect().Size(), (Vector2{100, 50}));
}

TEST_F(ImageTest, RawImageShowsItsUvRectangle) {
    RectTransform& rect = AddRect(*canvasObject, "Photo", {0, 0}, {0, 0}, {500, 500}, {100, 100});
    RawImage& raw = rect.GetSceneObject().AddComponent<RawImage>();
    raw.SetTexture(&texture);
    raw.SetUvRect({0.5f, 0.0f, 0.5f, 0.25f});
    Frame();
    EXPECT_EQ(raw.MainTexture(), &texture);
    EXPECT_EQ(raw.Mesh().Vertices()[0].uv, (Vector2{0.5f, 0.0f}));
    // The far corner is origin plus size: 0.5 + 0.5 and 0 + 0.25.
    EXPECT_EQ(raw.Mesh().Vertices()[2].uv, (Vector2{1.0f, 0.25f}));
}

} // namespace
} // namespace engine
