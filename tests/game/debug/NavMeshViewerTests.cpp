/*
 * Compares the surface that NavMeshViewer prepares with the triangulation of the baked mesh, in
 * vertex heights, triangle count and colour. The ground is baked first, then the offset is set,
 * then the surface is prepared.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Color.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/geometry/Mesh.h"
#include "game/debug/NavMeshViewer.h"
#include "tests/engine/navigation/NavigationTestScene.h"

namespace stowly {
namespace {

class NavMeshViewerTest : public engine::testing::NavigationTest {
protected:
    // The viewer shares its object with a camera, which is added first.
    NavMeshViewer& Viewer() {
        engine::SceneObject& object = scene->CreateObject("Camera");
        object.AddComponent<engine::Camera>();
        return object.AddComponent<NavMeshViewer>();
    }
};

TEST_F(NavMeshViewerTest, DrawsEveryBakedTriangleLiftedByTheOffsetInTheWalkableColour) {
    Ground("Floor", -4.0f, 4.0f, -4.0f, 4.0f);
    Bake();
    NavMeshViewer& viewer = Viewer();
    viewer.SetOffset({0.0f, 0.25f, 0.0f});
    viewer.PrepareSurface();

    const engine::Mesh& surface = viewer.DrawnSurface();
    const engine::NavMeshTriangulation baked = engine::NavMesh::CalculateTriangulation();
    // An empty bake would let the loops below pass without comparing a thing. There is one area
    // entry per triangle, so this size serves as the triangle count.
    ASSERT_GT(baked.areas.size(), 0u);
    EXPECT_EQ(surface.TriangleCount(), baked.areas.size());
    ASSERT_EQ(surface.Positions().size(), baked.vertices.size());
    for (std::size_t i = 0; i < baked.vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(surface.Positions()[i].y, baked.vertices[i].y + 0.25f);
    }
    // The vertex colours are in linear space, so the hex value is converted before the exact
    // comparison.
    const engine::Color walkable = engine::Color::FromHex("#9ED9B599").ToLinear();
    for (const engine::Color& color : surface.Colors()) {
        EXPECT_EQ(color, walkable);
    }
}

// Preparing without a mesh is allowed and leaves zero triangles.
TEST_F(NavMeshViewerTest, NothingBakedGivesAnEmptySurface) {
    NavMeshViewer& viewer = Viewer();
    viewer.PrepareSurface();
    EXPECT_EQ(viewer.DrawnSurface().TriangleCount(), 0u);
}

} // namespace
} // namespace stowly
