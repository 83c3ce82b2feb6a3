/*
 * Builds meshes from shape descriptions and measures them. A table pairs each shape with the
 * bounds and volume of its ideal solid, and one parameterised test puts each row through the same
 * checks of closure, orientation, size and normals. The tests after it pin exact triangle and
 * vertex counts for single shapes, so a change in how a shape is tessellated shows there even when
 * its volume still fits. A new shape gets the general checks by adding a row.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/geometry/shapes/Cylinder.h"
#include "engine/render/geometry/shapes/Extrusion.h"
#include "engine/render/geometry/shapes/Lathe.h"
#include "engine/render/geometry/shapes/RoundedBox.h"
#include "engine/render/geometry/shapes/Sphere.h"
#include "engine/render/geometry/shapes/Torus.h"
#include "engine/render/geometry/shapes/Tube.h"
#include "tests/engine/render/geometry/MeshTestHelpers.h"

namespace engine {
namespace {

using testing::OutwardScore;
using testing::SignedVolume;
using testing::WindingDisagreements;

constexpr float Pi = 3.14159265f;

struct ShapeCase {
    std::string name;
    std::function<Mesh()> build;
    Bounds bounds;
    float volume;          // of the ideal solid
    float volumeTolerance; // share of it that faceting may lose
};

// GoogleTest prints a parameter through this operator when a case fails; without it the report
// would show raw bytes.
std::ostream& operator<<(std::ostream& out, const ShapeCase& c) {
    return out << c.name;
}

// Area 3 times depth 0.5 gives the 1.5 in the table, which ignores the bevel, so what the bevel
// removes must fit in that row's 3 percent, 0.045. The inner corner at (1, 1) means the caps need
// a triangulation that copes with concave outlines.
Mesh LShapedPlate() {
    Extrusion e; // concave: an L of two unit squares' width
    e.outline = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    e.depth = 0.5f;
    e.bevel = 0.1f;
    return e.Build();
}

// Volumes come from formulas for the ideal solid. The rounded box of radius 0.2 loses (8 - 4 pi /
// 3) r^3 at its corners and, along twelve edges of length 1 - 2 * 0.2 = 0.6, a square less a
// quarter disc, which leaves about 0.908. The hollow cylinder subtracts a bore of radius 0.4 and
// height 0.9. The torus rows use 2 pi^2 R r^2, halved for the half ring.
const ShapeCase Cases[] = {
    {"sharp_box", [] { return RoundedBox{{1, 2, 3}, 0.0f, 4}.Build(); }, Bounds({0, 0, 0}, {1, 2, 3}), 6.0f, 1e-4f},
    {"rounded_box", [] { return RoundedBox{{1, 1, 1}, 0.2f, 4}.Build(); }, Bounds({0, 0, 0}, {1, 1, 1}),
     1.0f - (8.0f - 4.0f * Pi / 3.0f) * 0.008f - 12.0f * (0.04f - Pi * 0.01f) * 0.6f, 0.01f},
    {"cylinder", [] { return Cylinder{0.5f, -1.0f, 1.0f, 0.1f, 48, 4}.Build(); }, Bounds({0, 0.5f, 0}, {1, 1, 1}),
     Pi * 0.25f, 0.03f},
    {"hollow_cylinder", [] { return Cylinder{0.5f, -1.0f, 1.0f, 0.0f, 48, 3, true, 0.1f, 0.1f}.Build(); },
     Bounds({0, 0.5f, 0}, {1, 1, 1}), Pi * (0.25f - 0.16f * 0.9f), 0.04f},
    {"sphere", [] { return Sphere{0.5f, 16, 32, 1.0f}.Build(); }, Bounds({0, 0, 0}, {1, 1, 1}), Pi / 6.0f, 0.03f},
    {"squashed_sphere", [] { return Sphere{0.5f, 16, 32, 0.5f}.Build(); }, Bounds({0, 0, 0}, {1, 0.5f, 1}), Pi / 12.0f,
     0.03f},
    {"torus", [] { return Torus{1.0f, 0.25f, 48, 16, 360.0f}.Build(); }, Bounds({0, 0, 0}, {2.5f, 0.5f, 2.5f}),
     2.0f * Pi* Pi * 0.0625f, 0.03f},
    {"half_torus", [] { return Torus{1.0f, 0.25f, 48, 16, 180.0f}.Build(); },
     Bounds::FromMinMax({0.0f, -0.25f, -1.25f}, {1.25f, 0.25f, 1.25f}), Pi* Pi * 0.0625f, 0.03f},
    {"lathe_cone", [] { return Lathe{{{0, 0}, {1, 0}, {0, 1}}, 64, 1, 40.0f}.Build(); },
     Bounds({0, 0.5f, 0}, {2, 1, 2}), Pi / 3.0f, 0.01f},
    {"l_plate", LShapedPlate, Bounds::FromMinMax({0, 0, -0.25f}, {2, 2, 0.25f}), 1.5f, 0.03f},
    {"tube", [] { return Tube{{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 0.1f, 16, 1, false}.Build(); },
     Bounds::FromMinMax({-0.1f, 0.0f, -0.1f}, {1.0f, 1.1f, 0.1f}), 2.0f * Pi * 0.01f, 0.03f},
};

class EveryShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(EveryShape, IsClosedWithFrontsAndNormalsFacingOut) {
    const ShapeCase& c = GetParam();
    const Mesh mesh = c.build();
    // A malformed mesh stops the test here, before the measurements below read its data.
    ASSERT_NO_THROW(mesh.Validate());
    ASSERT_GT(mesh.TriangleCount(), 0u);
    EXPECT_EQ(mesh.Normals().size(), mesh.VertexCount());
    EXPECT_EQ(mesh.Uv().size(), mesh.VertexCount());
    EXPECT_EQ(WindingDisagreements(mesh), 0);
    EXPECT_GT(OutwardScore(mesh), 0.0f);
    // An inside-out mesh has a negative signed volume, so this checks orientation as well as size.
    EXPECT_NEAR(SignedVolume(mesh), c.volume, c.volume * c.volumeTolerance);
    // Absolute, in mesh units, whereas the volume's tolerance is a share.
    const float tolerance = 0.02f;
    for (const auto& [got, want] :
         {std::pair{mesh.GetBounds().Min(), c.bounds.Min()}, std::pair{mesh.GetBounds().Max(), c.bounds.Max()}}) {
        EXPECT_NEAR(got.x, want.x, tolerance);
        EXPECT_NEAR(got.y, want.y, tolerance);
        EXPECT_NEAR(got.z, want.z, tolerance);
    }
    for (const Vector3& n : mesh.Normals()) {
        EXPECT_NEAR(std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z), 1.0f, 1e-4f);
    }
}

// The row's name becomes part of the test's name, so it must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

TEST(RoundedBox, SharpEdgesSplitIntoFourVerticesPerFace) {
    const Mesh box = RoundedBox{{1, 1, 1}, 0.0f, 4}.Build();
    // Radius 0 leaves no bevel, so the four steps asked for add nothing: 6 faces with 4 corners
    // and 2 triangles each.
    EXPECT_EQ(box.VertexCount(), 24u);
    EXPECT_EQ(box.TriangleCount(), 12u);
}

TEST(RoundedBox, BevelGridHasEqualAngleStepsAndStaysSmooth) {
    // Two steps per face across each bevel: six grid lines per axis, 25 quads per face.
    const Mesh box = RoundedBox{{1, 1, 1}, 0.1f, 4}.Build();
    EXPECT_EQ(box.TriangleCount(), 6u * 25u * 2u);
    // Smooth everywhere: no position carries two normals, so the outline normals equal the normals.
    Mesh copy = box;
    copy.RecalculateOutlineNormals();
    for (std::size_t i = 0; i < copy.VertexCount(); ++i) {
        EXPECT_NEAR(copy.OutlineNormals()[i].x, copy.Normals()[i].x, 1e-3f);
        EXPECT_NEAR(copy.OutlineNormals()[i].y, copy.Normals()[i].y, 1e-3f);
    }
}

TEST(Cylinder, RingsAndCapsFollowTheSegmentCounts) {
    // Profile of a sharp cylinder: axis, rim, top rim, axis: three bands of 12 quads; the cap bands' axis
    // triangles have no area and go, and the hard rims split their vertices.
    const Mesh cylinder = Cylinder{0.5f, -1.0f, 1.0f, 0.0f, 12, 1}.Build();
    EXPECT_EQ(cylinder.TriangleCount(), 12u + 24u + 12u);
    EXPECT_EQ(cylinder.VertexCount(), 2u * 12u + 2u * 2u * 13u); // each axis ring loses its unused seam copy
}

TEST(Sphere, LatitudeAndLongitudeSetTheTriangles) {
    const Mesh sphere = Sphere{1.0f, 8, 16, 1.0f}.Build();
    // Of the 8 latitude bands, the 6 inner ones hold 16 quads each and the two at the poles one
    // triangle per segment: 192 + 32 = 224.
    EXPECT_EQ(sphere.TriangleCount(), 16u * (8u - 2u) * 2u + 2u * 16u);
}

TEST(Torus, FullRingHasSegmentsTimesSidesQuads) {
    const Mesh torus = Torus{1.0f, 0.25f, 24, 8, 360.0f}.Build();
    EXPECT_EQ(torus.TriangleCount(), 24u * 8u * 2u);
    // Half the sweep takes half the segments, so facets keep their size. Each cap has one triangle
    // per side, giving 192 + 16 = 208.
    const Mesh arc = Torus{1.0f, 0.25f, 24, 8, 180.0f}.Build();
    EXPECT_EQ(arc.TriangleCount(), 12u * 8u * 2u + 2u * 8u); // and two flat caps
}

TEST(Extrusion, EitherWindingOfTheOutlineGivesTheSameSolid) {
    Extrusion clockwise;
    // The same L as in LShapedPlate, listed clockwise and with the bevel left at its default.
    clockwise.outline = {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}};
    clockwise.depth = 0.5f;
    const Mesh mesh = clockwise.Build();
    EXPECT_EQ(WindingDisagreements(mesh), 0);
    // Flat faces lose nothing to faceting, so the tolerance can be tight.
    EXPECT_NEAR(SignedVolume(mesh), 1.5f, 1e-4f);
    EXPECT_EQ(mesh.TriangleCount(), 6u * 2u + 2u * 4u); // six side quads, two caps of four ear triangles
}

TEST(Tube, ClosedPathHasNoCapsAndSmoothCurveAddsRings) {
    Tube ring{{{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, 0.1f, 8, 1, true};
    EXPECT_EQ(ring.Build().TriangleCount(), 4u * 8u * 2u);
    // Each of the four spans is now cut in four, so 64 triangles become 256.
    ring.smoothSteps = 4;
    const Mesh smooth = ring.Build();
    EXPECT_EQ(smooth.TriangleCount(), 16u * 8u * 2u);
    EXPECT_GT(SignedVolume(smooth), 0.0f);
}

} // namespace
} // namespace engine
