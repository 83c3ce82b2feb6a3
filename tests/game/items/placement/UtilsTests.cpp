/*
 * Checks the helpers that placement code shares: rounding to cells, overlap volumes, curves,
 * normals, object paths, nearest-object search, screen conversion, combined bounds and picture
 * loading. The pure calculations run without a scene, while the helpers that need objects,
 * colliders or a camera use the placement fixture. Expected values follow from the sizes set in
 * each test, and the screen checks are worked out from the current screen centre so that they do
 * not depend on a resolution.
 */
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/render/sprites/Sprite.h"
#include "game/items/placement/Utils.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

using engine::Vector3;
using testing::Near;

TEST(Utils, GridRoundingTakesAtLeastOneCellAndHalvesToEven) {
    // The flags choose the axes to round, here X and Z, so the height stays 0.1. The others come
    // to 0.4 of a cell and are raised to one whole cell.
    EXPECT_TRUE(Near(Utils::RoundSizeForGrid({0.1f, 0.1f, 0.1f}, 0.25f, true, false, true), {0.25f, 0.1f, 0.25f}));
    struct Case {
        float value;
        float rounded;
    };
    // In cells the values are 1.5, 2.5, 3.6 and 3.5. The ties go to the even counts 2, 2 and 4, so
    // 0.375 and 0.625 end up the same size.
    for (const Case c : {Case{0.375f, 0.5f}, Case{0.625f, 0.5f}, Case{0.9f, 1.0f}, Case{0.875f, 1.0f}}) {
        EXPECT_FLOAT_EQ(Utils::RoundToCellsSize(c.value, 0.25f), c.rounded) << c.value;
    }
    // 0.26 is just over one cell, and any excess takes a second one.
    EXPECT_FLOAT_EQ(Utils::CeilToCellsSize(0.26f, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(Utils::RoundToCellsSize(0.1f, 0.25f), 0.0f) << "plain rounding has no one-cell floor";
    // Only the size changes: 0.3 is 1.2 cells and becomes one, 0.7 is 2.8 and becomes three. The
    // centre is kept, so the faces move evenly on both sides.
    const engine::Bounds rounded = Utils::RoundBoundsForGrid({{1, 2, 3}, {0.3f, 0.3f, 0.7f}}, 0.25f, true, true, true);
    EXPECT_TRUE(Near(rounded.Center(), {1, 2, 3}));
    EXPECT_TRUE(Near(rounded.Size(), {0.25f, 0.25f, 0.75f}));
}

TEST(Utils, IntersectionVolumeIsNegativeAlongASeparatedAxis) {
    const engine::Bounds a({0, 0, 0}, {2, 2, 2});
    // On X the boxes share 0 to 1, and on Y and Z the full 2, so the volume is 1 x 2 x 2.
    EXPECT_FLOAT_EQ(Utils::GetBoundsIntersectionVolume(a, {{1, 0, 0}, {2, 2, 2}}), 4.0f);
    // On X the second box starts at 2 and the first ends at 1. The overlap is -1, which makes the
    // product negative and tells a gap from a touch.
    EXPECT_FLOAT_EQ(Utils::GetBoundsIntersectionVolume(a, {{3, 0, 0}, {2, 2, 2}}), -4.0f);
}

TEST(Utils, CurvesAndSegments) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{4, 0, 0};
    // At the middle the weights are 1/8, 3/8, 3/8 and 1/8: X is 1.5 + 0.5 = 2 and Y is 1.5 + 1.5 =
    // 3.
    EXPECT_TRUE(Near(Utils::CubicBezier3DAt(a, {0, 4, 0}, {4, 4, 0}, b, 0.5f), {2, 3, 0}));
    EXPECT_TRUE(Near(Utils::CubicBezier3DAt(a, {0, 4, 0}, {4, 4, 0}, b, 1), b));
    EXPECT_TRUE(Near(Utils::ClosestPointOnLineSegment(a, b, {1, 5, 0}), {1, 0, 0}));
    // The projection falls at 9 / 4 of the segment and is held at its end.
    EXPECT_TRUE(Near(Utils::ClosestPointOnLineSegment(a, b, {9, 1, 0}), b));
    // With both ends equal there is no length to divide by, so the shared point itself is the
    // answer.
    EXPECT_TRUE(Near(Utils::ClosestPointOnLineSegment(a, a, {9, 1, 0}), a)) << "a point segment";
}

TEST(Utils, SmoothNormalsAveragesOnlyExactlySharedPositions) {
    // One cube corner split into three vertices, one normal per face, and a vertex alone.
    const std::vector<Vector3> vertices{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {-1, 1, 1}};
    const std::vector<Vector3> normals{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}};
    const auto smooth = Utils::SmoothNormals(vertices, normals);
    ASSERT_EQ(smooth.size(), 4u);
    const float d = 1.0f / std::sqrt(3.0f);
    for (int i = 0; i < 3; ++i) {
        // The three normals add up to (1, 1, 1), which has length sqrt(3), so each part becomes 1
        // / sqrt(3) and the three vertices get the same normal.
        EXPECT_TRUE(Near(smooth[static_cast<std::size_t>(i)], {d, d, d}));
    }
    EXPECT_TRUE(Near(smooth[3], {0, 1, 0}));
}

// GoogleTest does not allow TEST and TEST_F under one suite name, so the tests that need a scene
// have their own.
class UtilsInScene : public testing::PlacementTest {};

TEST_F(UtilsInScene, ObjectPathsJoinNamesFromTheRootAndDelayZeroCallsAtOnce) {
    engine::SceneObject& a = scene->CreateObject("A");
    engine::SceneObject& c = a.CreateChild("B").CreateChild("C");
    EXPECT_EQ(Utils::GetObjectPath(a), "A");
    EXPECT_EQ(Utils::GetObjectPath(c), "A/B/C");
    EXPECT_EQ(Utils::GetChildIndex(c), 0);
    EXPECT_EQ(Utils::GetChildIndex(a), -1);
    bool called = false;
    Utils::DelayedCall(a, 0, [&called] { called = true; });
    // No frame has run since the call, so a delay of 0 must call the function before DelayedCall
    // returns.
    EXPECT_TRUE(called);
}

TEST_F(UtilsInScene, ClosestSearchSkipsTheExceptedSubtreeAndLooksAtParentsWhenAsked) {
    GridShelf& near = Shelf(1, 1, {0, 0, 0});
    GridShelf& far = Shelf(1, 1, {0, 0.75f, 0});
    engine::SceneObject& child = near.GetSceneObject().CreateChild("Lip");
    auto& lip = child.AddComponent<engine::BoxCollider>();
    lip.SetSize({0.1f, 0.1f, 0.1f});
    child.GetTransform().SetPosition({0, 0.3f, 0});
    Vector3 point;
    // The distance is measured to the collider, not to the shelf's position: the upper shelf is
    // placed at 0.75, but its underside is at 0.65.
    EXPECT_EQ(Utils::GetClosest<GridShelf>({0, 0.4f, 0}, 2, false, point), &far) << "0.25 up beats 0.4 down";
    EXPECT_EQ(Utils::GetClosest<GridShelf>({0, 0.4f, 0}, 2, true, point), &near) << "the lip counts for its parent";
    // The lip is 0.1 high around 0.3, so its top at 0.35 is only 0.05 from the search point.
    EXPECT_TRUE(Near(point, {0, 0.35f, 0}));
    // Excepting the lower shelf leaves out its lip as well, or the lip would win again for its
    // parent.
    EXPECT_EQ(Utils::GetClosest<GridShelf>({0, 0.4f, 0}, 2, true, &near.GetSceneObject(), point), &far);
    EXPECT_EQ(Utils::GetClosest<GridShelf>({9, 9, 9}, 1, true, point), nullptr);
    // A failed search resets the point, so the one found earlier does not remain.
    EXPECT_TRUE(Near(point, {}));
    // The bounds reach from -0.5 to 1.5 in height and take in both shelves; the lip inside them
    // adds no third result.
    EXPECT_EQ(Utils::GetAllInBounds<GridShelf>({{0, 0.5f, 0}, {1, 2, 1}}, nullptr).size(), 2u);
}

TEST_F(UtilsInScene, ScreenHelpersFollowTheOrthographicCamera) {
    engine::SceneObject& eye = scene->CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // The orthographic size is half the visible height, so the view is 9.6 units high.
    camera.SetOrthographicSize(4.8f);
    const engine::Vector2 centre = Utils::ScreenCenter();
    const float pixelsPerUnit = 2 * centre.y / 9.6f;
    EXPECT_FLOAT_EQ(Utils::ScreenToWorldScale(&camera), 1 / pixelsPerUnit) << "9.6 units over the screen's height";
    // A unit box at the centre: its top lies half a unit above the middle, which counts down from the top.
    const engine::Rect rect = Utils::BoundsToScreenRect(camera, {{0, 0, 0}, {1, 1, 1}});
    EXPECT_NEAR(rect.x, centre.x - pixelsPerUnit / 2, 1e-2f);
    EXPECT_NEAR(rect.y, centre.y - pixelsPerUnit / 2, 1e-2f);
    EXPECT_NEAR(rect.width, pixelsPerUnit, 1e-2f);
    EXPECT_NEAR(rect.height, pixelsPerUnit, 1e-2f);
}

TEST_F(UtilsInScene, ChildrenBoundsStartAtTheFirstChildAndSkipSwitchedOffRenderers) {
    engine::SceneObject& parent = scene->CreateObject("Parent");
    EXPECT_TRUE(Near(Utils::GetAllChildrenBounds(parent).Size(), {})) << "no children: zero bounds";
    // Returns the renderer so that a caller can switch it off after the child is made.
    auto child = [&](const char* name, Vector3 at) -> engine::MeshRenderer& {
        engine::SceneObject& object = parent.CreateChild(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(BoxMesh({1, 1, 1}));
        return object.AddComponent<engine::MeshRenderer>();
    };
    child("First", {0, 0, 0});
    child("Second", {2, 0, 0});
    // Were this child counted, the top of the bounds would be 5.5 and not 0.5.
    child("Off", {0, 5, 0}).SetEnabled(false);
    const engine::Bounds bounds = Utils::GetAllChildrenBounds(parent);
    EXPECT_TRUE(Near(bounds.Min(), {-0.5f, -0.5f, -0.5f}));
    // The second child is centred at 2 and is one unit wide, so the bounds end at 2.5 on X.
    EXPECT_TRUE(Near(bounds.Max(), {2.5f, 0.5f, 0.5f}));
}

TEST(Utils, PicturesAreReadFromFilesAndMissingOnesGiveNothing) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nookwise-utils-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Texture2D picture(4, 2);
    ASSERT_TRUE(picture.SavePNG(folder / "photo.png"));
    const auto texture = Utils::LoadTexture(folder / "photo.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 4);
    const auto sprite = Utils::CreateNewSprite(folder / "photo.png", 50);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->NormalizedPivot(), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 50);
    // A missing file is an ordinary answer, a null pointer, so callers have to check before using
    // the picture.
    EXPECT_EQ(Utils::LoadTexture(folder / "none.png"), nullptr);
    EXPECT_EQ(Utils::CreateNewSprite(folder / "none.png", 50), nullptr);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace stowly
