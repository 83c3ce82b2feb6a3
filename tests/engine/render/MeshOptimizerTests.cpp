/*
 * Checks on tiny hand-made meshes which vertices the optimizer merges or drops, and that its
 * return value is the number removed. Triangles and submeshes must come through with only their
 * vertex numbers changed.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshOptimizer.h"
#include "engine/render/geometry/Mesh.h"

namespace engine {
namespace {

TEST(MeshOptimizer, WeldsEqualVerticesAndDropsUnusedOnesKeepingSubMeshes) {
    Mesh mesh("Quads");
    // Two triangles of a quad written with their own copies of the shared corners, and one vertex nothing uses.
    mesh.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {9, 9, 9}});
    mesh.SetColors({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    mesh.SetTriangles({0, 1, 2}, "default");
    const std::uint32_t second[] = {3, 4, 5};
    mesh.AddSubMesh(second, "glass");

    // Of 7 vertices, 2 repeat a shared corner and 1 is unused, which leaves 4. In the second
    // triangle 3 becomes 0, 4 becomes 2 and 5 moves down to 3.
    EXPECT_EQ(MeshOptimizer::Optimize(mesh), 3u);
    EXPECT_EQ(mesh.VertexCount(), 4u);
    EXPECT_EQ(mesh.Indices(), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(mesh.SubMeshes().size(), 2u);
    EXPECT_EQ(mesh.SubMeshes()[1].material, "glass");
    EXPECT_EQ(mesh.SubMeshes()[1].indexStart, 3u);
    mesh.Validate();
}

TEST(MeshOptimizer, VerticesThatDifferInAnyChannelStayApart) {
    Mesh mesh("Seam");
    mesh.SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}});
    // Vertices 0 and 3 share a position but are red and green, so merging them would lose a
    // colour.
    mesh.SetColors({{1, 0, 0}, {1, 1, 1}, {1, 1, 1}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2, 3, 1, 2});
    EXPECT_EQ(MeshOptimizer::Optimize(mesh), 0u) << "a colour seam is kept";
    EXPECT_EQ(mesh.VertexCount(), 4u);
}

} // namespace
} // namespace engine
