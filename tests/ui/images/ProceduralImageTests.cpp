/*
 * Checks the meshes of three images drawn from code: a rounded rectangle, a rectangle with a hole
 * and a set of rays. Each test adds an image, sets its properties, calls Rebuild and compares
 * vertex and index counts and chosen vertices with values worked out from the rectangle. Positions
 * are relative to the rectangle's centre. Rebuild counts show whether a change really touched the
 * mesh.
 */
#include "tests/ui/InterfaceFixture.h"
#include "ui/images/RaysImage.h"
#include "ui/images/RectHoleImage.h"
#include "ui/images/RoundedRectImage.h"

namespace quillora::ui {
namespace {

class ProceduralImageTest : public testing::UiFixture {
protected:
    // Each image's object is named "Image", and the warning about too few rays is expected to
    // carry that name.
    template <class T>
    T& AddImage(engine::Vector2 size) {
        auto& rect = AddRect(*canvasObject, "Image", {540, 960}, size);
        return rect.GetSceneObject().AddComponent<T>();
    }

    // The index is not checked, so tests compare the vertex count first or rely on a known mesh;
    // it reads the mesh as of the last Rebuild.
    static engine::Vector3 Vertex(const engine::Graphic& graphic, int index) {
        return graphic.Mesh().Vertices()[static_cast<std::size_t>(index)].position;
    }
};

TEST_F(ProceduralImageTest, RoundedRectCornersAreLimitedToHalfTheShortSide) {
    auto& image = AddImage<RoundedRectImage>({100, 40});
    // 40 is more than half of the 40 high side, so the corners are held to 20.
    image.SetRadius(40);
    image.Rebuild();
    // A fatal check, so that a shorter mesh ends the test before vertices are read by index.
    ASSERT_EQ(image.Mesh().CurrentVertCount(), 16);
    EXPECT_EQ(image.Mesh().CurrentIndexCount(), 18 * 3);
    // The rectangle runs from (-50, -20) to (50, 20); every corner is 20.
    EXPECT_EQ(Vertex(image, 1), (engine::Vector3{-50, 0, 0}));
    // The left corners are centred at x = -50 + 20 = -30 and y = -20 + 20 = 0, where the lower and
    // the upper one meet.
    EXPECT_EQ(Vertex(image, 2), (engine::Vector3{-30, 0, 0}));
    EXPECT_EQ(Vertex(image, 8), (engine::Vector3{30, 0, 0}));
    EXPECT_EQ(Vertex(image, 14), (engine::Vector3{-30, 20, 0}));
    EXPECT_EQ(image.Mesh().Vertices()[2].uv, (engine::Vector2{0.5f, 0.5f}));
}

TEST_F(ProceduralImageTest, CornerRadiiShapeTheMeshOnlyWhileUnlinked) {
    auto& image = AddImage<RoundedRectImage>({200, 200});
    image.SetRadius(10);
    image.Rebuild();
    const auto rebuilds = image.RebuildCount();
    image.SetCornerRadius(RoundedRectImage::LeftTop, 30); // linked: the field changes, the mesh doesn't
    image.Rebuild();
    EXPECT_EQ(image.RebuildCount(), rebuilds);
    // While the corners are linked the getter gives the shared radius 10; the 30 is stored and
    // comes out once they are unlinked.
    EXPECT_EQ(image.GetRadius(RoundedRectImage::LeftTop), 10);

    image.SetIsCornersLinked(false);
    // A negative radius is raised to 0.
    image.SetCornerRadius(RoundedRectImage::LeftBottom, -5);
    image.Rebuild();
    EXPECT_EQ(image.GetRadius(RoundedRectImage::LeftTop), 30);
    EXPECT_EQ(image.GetRadius(RoundedRectImage::LeftBottom), 0);
    EXPECT_EQ(Vertex(image, 13 - 1), (engine::Vector3{-100, 70, 0})); // left-top corner 30 deep
    const auto unlinked = image.RebuildCount();
    // The corner already has this radius, so setting it again must not cause another rebuild.
    image.SetCornerRadius(RoundedRectImage::LeftTop, 30);
    image.Rebuild();
    EXPECT_EQ(image.RebuildCount(), unlinked);
}

TEST_F(ProceduralImageTest, RectHoleMovesFromTheWholeRectangleToTheFocusAndNeverTurnsInsideOut) {
    auto& image = AddImage<RectHoleImage>({400, 400});
    image.SetFocusedRect({0, 0, 40, 20});
    image.SetMargin(10);
    // The focus is 20 high, so the padding of 50 is cut to 10. That moves the hole's corners in to
    // x = 10 and x = 30, both at y = 10.
    image.SetPadding(50);
    image.Rebuild();
    ASSERT_EQ(image.Mesh().CurrentVertCount(), 20);
    EXPECT_EQ(image.Mesh().CurrentIndexCount(), 24 * 3);
    // Padding is held to half the hole's height: the hole closes to a line, corners in order.
    EXPECT_EQ(Vertex(image, 2), (engine::Vector3{10, 10, 0}));
    EXPECT_EQ(Vertex(image, 12), (engine::Vector3{30, 10, 0}));
    // The margin works outward from the focus corner at (0, 0), which gives (-10, -10).
    EXPECT_EQ(Vertex(image, 1), (engine::Vector3{-10, -10, 0}));

    image.SetPadding(0);
    // At 0 the hole is the whole 400 by 400 rectangle with its corner at -200, and the margin
    // still adds 10 outside it.
    image.SetRectLerp(0);
    image.Rebuild();
    EXPECT_EQ(Vertex(image, 2), (engine::Vector3{-200, -200, 0}));
    EXPECT_EQ(Vertex(image, 1), (engine::Vector3{-210, -210, 0}));
    EXPECT_EQ(image.Mesh().Vertices()[2].uv, engine::Vector2::Zero()); // no sprite: every uv is 0
}

TEST_F(ProceduralImageTest, TwoRaysShareTheFirstInnerPoint) {
    auto& image = AddImage<RaysImage>({200, 100});
    image.SetRaysCount(2);
    image.Rebuild();
    EXPECT_EQ(image.Mesh().CurrentVertCount(), 7);
    EXPECT_EQ(image.Mesh().CurrentIndexCount(), 6 * 3);
    // Half of the shorter side, 100 / 2.
    EXPECT_FLOAT_EQ(image.GetOuterRadius(), 50.0f);
    EXPECT_NEAR(Vertex(image, 2).x, 50.0f, 1e-4f); // the first ray's tip on the outer circle
}

TEST_F(ProceduralImageTest, TooFewRaysAreRaisedToTwoWithAWarning) {
    auto& image = AddImage<RaysImage>({100, 100});
    image.SetRaysCount(1);
    image.SetMode(RaysImageMode::Muddy);
    image.Rebuild();
    EXPECT_EQ(image.RaysCount(), 2);
    EXPECT_TRUE(LoggedContaining("Wrong number of rays in object 'Image'. It must be greater or equal to 2."));
}

} // namespace
} // namespace quillora::ui
