/*
 * Exercises Mesh on tiny hand-built meshes whose counts, indices and corner values can be traced
 * by hand. Triangle supplies one triangle whose winding agrees with its normals, and the two
 * matrix helpers move, stretch or mirror it on its way through Append and Combine. Further down, a
 * recording coarsener shows which tolerances reach it and which are answered from builds already
 * made. The last tests cover the averaging of normals at coincident vertices.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/render/geometry/Mesh.h"
#include "tests/engine/render/geometry/MeshTestHelpers.h"

namespace engine {
namespace {

using testing::SignedVolume;
using testing::WindingDisagreements;

// One triangle facing -Z (towards a viewer in front), with all channels.
Mesh Triangle(std::string material = "default") {
    Mesh mesh("triangle");
    // Positions go first, since the other channels and the indices are checked against the vertex
    // count. With these corners cross(c - a, b - a) is (0, 1, 0) x (1, 0, 0) = (0, 0, -1), the
    // direction of the normals, so WindingDisagreements finds nothing.
    mesh.SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh.SetColors({Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)});
    mesh.SetUv({{0, 0}, {1, 0}, {0, 1}});
    mesh.SetTriangles({0, 1, 2}, std::move(material));
    return mesh;
}

Matrix4x4 Translation(float x, float y, float z) {
    // Relies on a new Matrix4x4 being the identity: just the offset column is written here.
    Matrix4x4 m;
    m(0, 3) = x;
    m(1, 3) = y;
    m(2, 3) = z;
    return m;
}

Matrix4x4 Scaling(float x, float y, float z) {
    // An odd number of negative factors mirrors the mesh, which is the case where Append has to
    // reverse the winding.
    Matrix4x4 m;
    m(0, 0) = x;
    m(1, 1) = y;
    m(2, 2) = z;
    return m;
}

TEST(Mesh, ChannelsMustMatchTheVertexCountAndIndicesStayInRange) {
    Mesh mesh = Triangle();
    // A channel holds one value per vertex or none at all. Indices must stay below the vertex
    // count, so 3 is refused here, and must form whole triangles, so a pair is refused too.
    EXPECT_THROW(mesh.SetNormals({{0, 0, 1}}), ArgumentOutOfRangeError);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), ArgumentOutOfRangeError);
    EXPECT_THROW(mesh.SetTriangles({0, 1}), ArgumentOutOfRangeError);
    mesh.SetUv({}); // absent is allowed
    EXPECT_NO_THROW(mesh.Validate());

    mesh.SetPositions({{0, 0, 0}, {1, 1, 1}}); // a new count drops what no longer fits
    EXPECT_TRUE(mesh.Normals().empty());
    EXPECT_TRUE(mesh.Indices().empty());
    EXPECT_NO_THROW(mesh.Validate());
}

TEST(Mesh, BoundsFollowPositionsAndEveryChangeRaisesAProcessWideVersion) {
    Mesh mesh = Triangle();
    EXPECT_EQ(mesh.GetBounds(), Bounds::FromMinMax({0, 0, 0}, {1, 1, 0}));
    const std::uint64_t before = mesh.Version();
    mesh.SetColors({});
    // The counter is shared between meshes, so a change promises a larger value, not the next one.
    // Equal contents still have different versions, as the second triangle shows.
    EXPECT_GT(mesh.Version(), before);
    Mesh other = Triangle();
    EXPECT_NE(other.Version(), mesh.Version());
    mesh.Clear();
    EXPECT_EQ(mesh.VertexCount(), 0u);
    EXPECT_EQ(mesh.Name(), "triangle");
    EXPECT_EQ(mesh.GetBounds(), Bounds());
}

TEST(Mesh, AppendMovesVerticesAndTurnsNormals) {
    Mesh mesh = Triangle();
    mesh.Append(Triangle(), Translation(2, 0, 0));
    ASSERT_EQ(mesh.VertexCount(), 6u);
    // Vertex 4 is corner 1 of the appended triangle, (1, 0, 0) moved by 2. Its indices are shifted
    // by the three vertices already present, so its index 0 becomes 3.
    EXPECT_EQ(mesh.Positions()[4], Vector3(3, 0, 0));
    EXPECT_EQ(mesh.Indices()[3], 3u);
    EXPECT_EQ(mesh.SubMeshes().size(), 1u);
    EXPECT_EQ(mesh.GetBounds().Max().x, 3.0f);

    Mesh stretched;
    // The stretch along z keeps the normal's direction but not its length, so the result has to be
    // normalised again.
    stretched.Append(Triangle(), Scaling(1, 1, 4));
    EXPECT_EQ(stretched.Normals()[0], Vector3(0, 0, -1)); // still unit length
}

TEST(Mesh, MirroredAppendReversesWindingSoFrontsStillFaceOut) {
    ASSERT_EQ(WindingDisagreements(Triangle()), 0);
    Mesh mesh;
    // Mirrored in x, the corners taken in their old order would face +Z while the normals still
    // say -Z. Swapping the last two indices brings them back together.
    mesh.Append(Triangle(), Scaling(-1, 1, 1));
    EXPECT_EQ(WindingDisagreements(mesh), 0);
    EXPECT_EQ(mesh.Indices(), (std::vector<std::uint32_t>{0, 2, 1}));

    Mesh flippedDepth;
    // All corners lie at z = 0 and do not move, but the normal turns to +Z, so the winding must
    // turn with it.
    flippedDepth.Append(Triangle(), Scaling(1, 1, -1));
    EXPECT_EQ(flippedDepth.Normals()[0], Vector3(0, 0, 1));
    EXPECT_EQ(WindingDisagreements(flippedDepth), 0);
}

TEST(Mesh, AppendFilesSubMeshesByMaterialOrSeparately) {
    Mesh joined;
    joined.Append(Triangle("default"));
    joined.Append(Triangle("glass"));
    joined.Append(Triangle("default"));
    // The vertices keep the order of appending, while the indices are grouped by material: 0 1 2 6
    // 7 8 for "default", then 3 4 5 for "glass". Inserting into the first run pushes the start of
    // the second from 3 to 6.
    ASSERT_EQ(joined.SubMeshes().size(), 2u);
    EXPECT_EQ(joined.SubMeshes()[0].indexCount, 6u);
    EXPECT_EQ(joined.SubMeshes()[1].indexStart, 6u);
    EXPECT_EQ(joined.SubMeshes()[1].material, "glass");
    EXPECT_EQ(joined.Indices()[3], 6u); // the third triangle went into the first run
    EXPECT_NO_THROW(joined.Validate());

    Mesh separate;
    separate.Append(Triangle(), Matrix4x4::Identity(), SubMeshJoin::Separate);
    separate.Append(Triangle(), Matrix4x4::Identity(), SubMeshJoin::Separate);
    EXPECT_EQ(separate.SubMeshes().size(), 2u);
}

TEST(Mesh, AppendFillsChannelsPresentOnOneSideOnly) {
    Mesh bare;
    bare.SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    bare.SetTriangles({0, 1, 2});
    Mesh mesh = bare;
    mesh.Append(Triangle());
    ASSERT_EQ(mesh.Colors().size(), 6u);
    // The three vertices that had no colour are filled with white, and the appended colours start
    // at 3. A channel absent on both sides stays absent.
    EXPECT_EQ(mesh.Colors()[0], Color::White());
    EXPECT_EQ(mesh.Colors()[3], Color(1, 0, 0));
    EXPECT_TRUE(mesh.Uv2().empty());
    EXPECT_NO_THROW(mesh.Validate());
}

TEST(Mesh, CombineTakesOnlyTheVerticesOfEachSubMesh) {
    Mesh source("three materials");
    // Vertex 6 belongs to no submesh, and "a" and "c" share the first three. Combining submeshes 0
    // and 1 must therefore give 3 + 3 vertices, not two copies of all seven.
    source.SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}, {5, 6, 5}, {6, 5, 5}, {9, 9, 9}});
    source.AddSubMesh(std::vector<std::uint32_t>{0, 1, 2}, "a");
    source.AddSubMesh(std::vector<std::uint32_t>{3, 4, 5}, "b");
    source.AddSubMesh(std::vector<std::uint32_t>{0, 1, 2}, "c");

    const MeshCombineEntry entries[] = {{&source, 0, Translation(1, 0, 0)}, {&source, 1, Translation(1, 0, 0)}};
    // The first flag merges everything into one submesh, the second applies the matrices. Vertex 3
    // is the first of "b": (5, 5, 5) moved by 1 in x.
    const Mesh separate = Mesh::Combine(entries, false, true);
    EXPECT_EQ(separate.VertexCount(), 6u);
    ASSERT_EQ(separate.SubMeshes().size(), 2u);
    EXPECT_EQ(separate.SubMeshes()[1].material, "b");
    EXPECT_EQ(separate.Positions()[3], Vector3(6, 5, 5));

    const Mesh merged = Mesh::Combine(entries, true, false);
    ASSERT_EQ(merged.SubMeshes().size(), 1u);
    EXPECT_EQ(merged.SubMeshes()[0].indexCount, 6u);
    EXPECT_EQ(merged.Positions()[3], Vector3(5, 5, 5)); // matrices ignored

    const MeshCombineEntry missing[] = {{&source, 3, {}}};
    EXPECT_THROW(Mesh::Combine(missing, true, true), ArgumentOutOfRangeError);
    const MeshCombineEntry empty[] = {{nullptr, 0, {}}};
    EXPECT_THROW(Mesh::Combine(empty, true, true), ArgumentNullError);
}

// A unit cube with each corner split into three vertices, one per face.
Mesh SplitCube() {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    // Three axes, two sides and four corners give 24 vertices. The modulo spreads u and v over the
    // two other axes: for axis 2, u goes to x and v to y.
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            for (float u : {-1.0f, 1.0f}) {
                for (float v : {-1.0f, 1.0f}) {
                    float p[3];
                    p[axis] = sign;
                    p[(axis + 1) % 3] = u;
                    p[(axis + 2) % 3] = v;
                    positions.emplace_back(p[0], p[1], p[2]);
                    float n[3] = {0, 0, 0};
                    n[axis] = sign;
                    normals.emplace_back(n[0], n[1], n[2]);
                }
            }
        }
    }
    Mesh mesh("split cube");
    mesh.SetPositions(positions);
    mesh.SetNormals(normals);
    return mesh;
}

TEST(Mesh, LevelWithinMakesEachStepOfToleranceOnceAndAChangeDropsThem) {
    Mesh mesh = Triangle();
    std::vector<float> asked;
    // Three answers in one function: an exception above 1, no build below 0.1, and a real mesh in
    // between. The recorded budgets show how often it was really asked.
    mesh.SetCoarsener([&asked](float budget) -> std::shared_ptr<const Mesh> {
        asked.push_back(budget);
        if (budget > 1.0f) {
            throw InvalidOperationError("no coarse build");
        }
        return budget < 0.1f ? nullptr : std::make_shared<const Mesh>(Triangle("coarse"));
    });
    EXPECT_EQ(&mesh.LevelWithin(0.0f), &mesh) << "no tolerance, no coarser build";
    EXPECT_EQ(&mesh.LevelWithin(0.05f), &mesh) << "the coarsener has none";
    const Mesh& coarse = mesh.LevelWithin(0.5f);
    EXPECT_EQ(coarse.SubMeshes()[0].material, "coarse");
    EXPECT_EQ(&mesh.LevelWithin(0.55f), &coarse) << "a tolerance in the same quarter octave shares the build";
    ASSERT_EQ(asked.size(), 2u);
    // Tolerances are rounded down to a power of two with an exponent in quarters. For 0.05 the
    // exponent -4.32 becomes -4.5, a budget of about 0.044; 0.55 has -0.86, which becomes -1, the
    // same step as 0.5.
    EXPECT_FLOAT_EQ(asked[1], 0.5f) << "the step at or under the tolerance";
    EXPECT_FLOAT_EQ(asked[0], std::exp2(-4.5f));
    // A build that fails is logged and leaves that step with the mesh itself, asked no more.
    EXPECT_EQ(&mesh.LevelWithin(4.0f), &mesh);
    EXPECT_EQ(&mesh.LevelWithin(4.0f), &mesh);
    EXPECT_EQ(asked.size(), 3u);
    // Copies share the builds; a changed mesh has none, since they stood for what it was.
    const Mesh copy = mesh;
    EXPECT_EQ(&copy.LevelWithin(0.5f), &coarse);
    mesh.SetColors(std::vector<Color>(3, Color::White()));
    EXPECT_FALSE(mesh.HasCoarsener());
    EXPECT_EQ(&mesh.LevelWithin(0.5f), &mesh);
}

TEST(SmoothNormals, CoincidentVerticesShareTheDiagonalAndLoneOnesKeepTheirs) {
    Mesh cube = SplitCube();
    cube.RecalculateOutlineNormals();
    const float d = 1.0f / std::sqrt(3.0f);
    for (std::size_t i = 0; i < cube.VertexCount(); ++i) {
        const Vector3 p = cube.Positions()[i];
        const Vector3 n = cube.OutlineNormals()[i];
        // The three face normals at a corner add up to (±1, ±1, ±1), which is the corner's own
        // position here, and normalising divides by the root of three.
        EXPECT_NEAR(n.x, p.x * d, 1e-6f);
        EXPECT_NEAR(n.y, p.y * d, 1e-6f);
        EXPECT_NEAR(n.z, p.z * d, 1e-6f);
    }

    const std::vector<Vector3> positions{{0, 0, 0}, {1, 0, 0}, {0, 0, 1e-7f}};
    const std::vector<Vector3> normals{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(SmoothNormals(positions, normals), normals); // exact equality only: no tolerance
}

TEST(SmoothNormals, OppositeNormalsCancelToZeroAndBadInputIsRefused) {
    const std::vector<Vector3> positions{{1, 1, 1}, {1, 1, 1}};
    const std::vector<Vector3> normals{{0, 1, 0}, {0, -1, 0}};
    // Normalising a zero sum would divide by zero, so the result has to stay zero.
    EXPECT_EQ(SmoothNormals(positions, normals), (std::vector<Vector3>{{}, {}}));
    EXPECT_TRUE(SmoothNormals({}, {}).empty());
    EXPECT_THROW(SmoothNormals(positions, std::vector<Vector3>{{0, 1, 0}}), ArgumentOutOfRangeError);
    const float nan = std::nanf("");
    const std::vector<Vector3> odd{{nan, 0, 0}, {nan, 0, 0}};
    // NaN is not equal to itself, so two such positions never count as coincident and each vertex
    // keeps its own normal.
    EXPECT_EQ(SmoothNormals(odd, normals), normals);
}

} // namespace
} // namespace engine
