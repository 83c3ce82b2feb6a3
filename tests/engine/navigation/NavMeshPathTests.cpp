/*
 * Asks the static navigation queries for paths and surface points, without agents, while
 * obstacles, links and meshes change around them. After changing an obstacle or a link, a test
 * runs a frame before it asks again, so that the change has reached the surface. CalculatePath
 * also returns true for a path that ends short, so the tests check the status as well as the
 * result. One path object is filled again and again, which shows that old results are replaced.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/geometry/Mesh.h"
#include "tests/engine/navigation/NavigationTestScene.h"

namespace engine {
namespace {

class NavMeshPaths : public testing::NavigationTest {};

// The largest |x| that a path's corners reach.
float Widest(const NavMeshPath& path) {
    // An empty path gives 0. Absolute values let a detour to either side count alike, since the
    // scenes are symmetric.
    float widest = 0.0f;
    for (const Vector3& corner : path.Corners()) {
        widest = std::max(widest, std::abs(corner.x));
    }
    return widest;
}

TEST_F(NavMeshPaths, APathGoesAroundAWallAndKeepsTheAgentsRadiusFromIt) {
    Ground("Floor", -10, 10, -10, 10);
    Block("Wall", {0, 1, 0}, {12, 2, 1}); // from x = -6 to 6 across the middle
    Bake();

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // A straight path has just its two ends, so a third corner proves a bend.
    ASSERT_GE(path.Corners().size(), 3u);
    EXPECT_GE(Widest(path), 6.0f + AgentRadius - 0.2f) << "it rounds an end of the wall";
    // Two straight legs by way of x = 6.5 come to about 16.4, and 0.5 is taken off for the mesh's
    // coarseness. A path through the wall would measure 10.
    EXPECT_GT(path.Length(), 2.0f * std::sqrt(5.0f * 5.0f + 6.5f * 6.5f) - 0.5f);
    EXPECT_NEAR(path.Corners().back().z, 5.0f, 0.1f);

    // The path still holds the corners found above, so the checks below also show that a failed
    // search empties it.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {40, 0, 40}, path)) << "an end far off the surface";
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.Corners().empty());
}

TEST_F(NavMeshPaths, ACarvedBoxBlocksAGapUntilItIsSwitchedOff) {
    Ground("Floor", -10, 10, -10, 10);
    Block("WallLeft", {-5.75f, 1, 0}, {8.5f, 2, 1}); // leaves a gap of 3 at x from -1.5 to 1.5
    // The walls cover x from -10 to -1.5 and from 1.5 to 10, right up to the floor's edges, so the
    // gap is the one way across.
    Block("WallRight", {5.75f, 1, 0}, {8.5f, 2, 1});
    Bake();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(path.Length(), 10.0f, 0.3f) << "straight through the gap";

    SceneObject& plug = scene->CreateObject("Plug");
    plug.GetTransform().SetPosition({0, 1, 0});
    NavMeshObstacle& obstacle = plug.AddComponent<NavMeshObstacle>();
    // The box fills x from -1 to 1 and leaves 0.5 on each side, too narrow for a walker 1 unit
    // across.
    obstacle.SetSize({2, 2, 1}); // with the walkers' radius it closes the gap
    RunFrame();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.Corners().back().z, 0.0f) << "the walk ends on the near side";

    obstacle.SetEnabled(false);
    RunFrame();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);

    // The box is carved back into the gap for a frame before it moves, so the complete path below
    // proves that the old cut heals.
    obstacle.SetEnabled(true);
    RunFrame();
    plug.GetTransform().SetPosition({6, 1, 6}); // moved out of the gap, it carves elsewhere
    RunFrame();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // The box now covers x from 5 to 7 and z from 5.5 to 6.5, so a search of radius 0.3 around its
    // centre stays inside the cut.
    EXPECT_FALSE(NavMesh::SamplePosition({6, 0, 6}, 0.3f)) << "the moved box's footprint is cut out";
}

TEST_F(NavMeshPaths, AnOffMeshLinkJoinsTwoIslands) {
    Ground("West", -10, -1, -5, 5);
    Ground("East", 1, 10, -5, 5);
    Bake();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);

    SceneObject& from = scene->CreateObject("From");
    from.GetTransform().SetPosition({-2, 0, 0});
    SceneObject& to = scene->CreateObject("To");
    to.GetTransform().SetPosition({2, 0, 0});
    OffMeshLink& link = scene->CreateObject("Link").AddComponent<OffMeshLink>();
    link.SetStart(&from.GetTransform());
    link.SetEnd(&to.GetTransform());
    RunFrame();
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    const auto& starts = path.LinkStarts();
    // One true entry among the starts means that the path takes the link exactly once.
    EXPECT_EQ(std::count(starts.begin(), starts.end(), true), 1);
    ASSERT_TRUE(NavMesh::CalculatePath({6, 0, 0}, {-6, 0, 0}, path)) << "both ways by default";
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);

    link.SetEnabled(false);
    RunFrame();
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavMeshPaths, MarkedMeshesBakeWhenTheyFaceUpAndIgnoredOnesDoNot) {
    auto quad = std::make_shared<Mesh>("Quad");
    quad->SetPositions({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}});
    // Both mesh filters share this mesh, so changing its triangles later changes both objects.
    quad->SetTriangles({0, 1, 2, 0, 2, 3}); // its front faces up
    SceneObject& ground = world->CreateChild("Ground");
    ground.AddComponent<MeshFilter>().SetSharedMesh(quad);
    ground.AddComponent<NavMeshModifier>();
    SceneObject& skipped = world->CreateChild("Skipped");
    skipped.GetTransform().SetPosition({20, 0, 0});
    skipped.AddComponent<MeshFilter>().SetSharedMesh(quad);
    skipped.AddComponent<NavMeshModifier>().SetIgnoreFromBuild(true);

    NavMeshSurface& surface = world->AddComponent<NavMeshSurface>();
    // Adding the surface has already baked once with its default geometry, so it must bake again
    // after this choice.
    surface.SetUseGeometry(NavMeshCollectGeometry::MarkedMeshes);
    surface.Bake();
    ASSERT_TRUE(surface.HasData());
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0.5f, 0}, 1.0f));
    // The first quad ends at x = 5, so ground found here could come from the ignored quad alone.
    EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 0}, 1.0f));

    // Swapping the last two indices of each triangle flips its front. Baking again must then drop
    // the earlier data instead of keeping it.
    quad->SetTriangles({0, 2, 1, 0, 3, 2}); // now it faces down: a ceiling, not ground
    surface.Bake();
    EXPECT_FALSE(surface.HasData());
}

} // namespace
} // namespace engine
