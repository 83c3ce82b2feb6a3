/*
 * Checks camera coordinate conversions, the choice of the main camera and the bounds of mesh
 * renderers. The conversion tests run once for each projection, from a camera with a tilted pose
 * on a screen of fixed size. The other tests build small object trees and read results straight
 * after each change, with no frame drawn in between.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/shapes/RoundedBox.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float Tolerance = 1e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

class CameraTest : public ::testing::TestWithParam<bool> {
protected:
    // The expected pixel values below are worked out from this size.
    void SetUp() override { Screen::SetSize(540, 960); }

    // Position and rotation are uneven on purpose of coverage: a swapped axis or a missed rotation
    // would not cancel out. The orthographic size and the field of view are both set, whichever
    // projection is in use.
    Camera& MakeCamera(bool orthographic) {
        SceneObject& object = Scenes::Create("CameraTest").CreateObject("Camera");
        object.GetTransform().SetPosition({3, 5, -6});
        object.GetTransform().SetRotation(Quaternion::Euler(35, -20, 0));
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(4);
        camera.SetFieldOfView(50);
        return camera;
    }
};

TEST_P(CameraTest, ScreenPointsAndRaysRoundTripThroughTheWorld) {
    Camera& camera = MakeCamera(GetParam());
    const Vector3 worlds[] = {{0, 0, 0}, {1.5f, -0.5f, 2}, {-2, 1, 1}};
    for (const Vector3& world : worlds) {
        // The point's z carries its depth, and without it ScreenToWorldPoint could not find the
        // way back.
        const Vector3 screen = camera.WorldToScreenPoint(world);
        ExpectNear(camera.ScreenToWorldPoint(screen), world);
        const Ray ray = camera.ScreenPointToRay(screen);
        // The dot product is the distance along the ray to the spot nearest the world point. It is
        // a true distance only if the direction has length 1, and GetPoint then lands on the point
        // only if the ray passes through it.
        const float along = Vector3::Dot(world - ray.Origin(), ray.Direction());
        ExpectNear(ray.GetPoint(along), world);
        ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world);
    }
}

TEST_P(CameraTest, ViewportCornersAndCentreMapToTheScreen) {
    Camera& camera = MakeCamera(GetParam());
    // The right half and lower half of a 540 by 960 screen: x runs from 270 to 540 and y from 0 to
    // 480, counted from the bottom. The aspect is therefore that of the rectangle, 270 / 480, not
    // of the screen.
    camera.SetRect({0.5f, 0.0f, 0.5f, 0.5f});
    ExpectNear(camera.ViewportToScreenPoint({0, 0, 3}), {270, 0, 3});
    ExpectNear(camera.ViewportToScreenPoint({1, 1, 3}), {540, 480, 3});
    EXPECT_NEAR(camera.Aspect(), 270.0f / 480.0f, 1e-6f);
    // The point straight ahead lands in the viewport's centre, at its distance.
    const Transform& t = camera.GetTransform();
    // The centre is 270 + 270 / 2 = 405 across and 480 / 2 = 240 up.
    ExpectNear(camera.WorldToScreenPoint(t.Position() + t.Forward() * 7), {405, 240, 7});
}

// The parameter is the orthographic flag, and the lambda turns it into a readable test name.
INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST(CameraMain, IsTheFirstEnabledCameraTaggedMainCamera) {
    Scene& scene = Scenes::Create("MainCamera");
    SceneObject& untagged = scene.CreateObject("Untagged");
    untagged.AddComponent<Camera>();
    SceneObject& first = scene.CreateObject("First");
    first.SetTag(Camera::MainCameraTag);
    Camera& firstCamera = first.AddComponent<Camera>();
    SceneObject& second = scene.CreateObject("Second");
    second.SetTag(Camera::MainCameraTag);
    Camera& secondCamera = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &firstCamera);
    // The two ways of taking a camera out are tried in turn: an inactive object, then a disabled
    // component. The untagged camera stays enabled throughout, yet Main() ends as null rather than
    // falling back to it.
    first.SetActive(false);
    EXPECT_EQ(Camera::Main(), &secondCamera);
    secondCamera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

// The parent is switched off before the first reading, so the bounds cannot depend on the object
// being active. The parent's move must reach the child's bounds as well.
TEST(RendererBounds, AreRightAtOnceAfterAMoveAlsoOnAnInactiveObject) {
    Scene& scene = Scenes::Create("Bounds");
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& object = parent.CreateChild("Box");
    object.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>(RoundedBox{.size = {2, 1, 1}}.Build()));
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    parent.SetActive(false);
    ExpectNear(renderer.GetBounds().Size(), {2, 1, 1});
    parent.GetTransform().SetPosition({5, 0, 0});
    ExpectNear(renderer.GetBounds().Center(), {5, 0, 0});
    // A quarter turn about y swaps the x and z extents, so {2, 1, 1} becomes {1, 1, 2}. Doubling
    // the scale then gives {2, 2, 4}.
    object.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(renderer.GetBounds().Size(), {1, 1, 2});
    object.GetTransform().SetLocalScale({2, 2, 2});
    ExpectNear(renderer.GetBounds().Size(), {2, 2, 4});
    EXPECT_FALSE(renderer.IsVisible());
}

} // namespace
} // namespace engine
