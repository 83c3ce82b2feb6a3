/*
 * Tests ModelLoader from JSON text to finished Mesh, mostly through the bounds, volume, colours
 * and submeshes of the result. The fixture gives a test a temporary models folder: Write puts
 * files there for Load and for included models, while Parse takes its text directly. Bad input is
 * checked by the place and problem named in the ModelError. The coarser builds are measured
 * against an ideal sphere, and a last test runs the same kind of checks over the models in the
 * source tree.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/geometry/ModelLoader.h"
#include "engine/render/geometry/Palette.h"
#include "tests/engine/render/geometry/MeshTestHelpers.h"

namespace engine {
namespace {

using testing::SignedVolume;
using testing::WindingDisagreements;

// A models folder of its own, removed afterwards.
class ModelFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the folder name, so the tests of this fixture do not
        // share files.
        _root = std::filesystem::temp_directory_path() /
                ("nookwise-models-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_root);
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    // Takes the path as models name it, without extension: "items/cube" becomes items/cube.json
    // under the root, with its folder made first. The temporary stream closes at the end of its
    // statement, so the text is on disk before a loader reads it.
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = _root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::filesystem::path _root;
};

constexpr const char* Cube = R"({"shape": "box", "size": [1, 1, 1]})";

// The leading comment line makes each text built here depend on the parser skipping comments,
// which plain JSON does not allow.
std::string Parts(const std::string& parts) {
    return "// test model\n{\"parts\": [" + parts + "]}";
}

TEST_F(ModelFolder, CommentedFileBuildsOneColouredMeshNamedAfterItsPath) {
    Write("items/cube", R"(
        // A cube, in oak.
        { "parts": [ { "shape": "box", "size": [1, 2, 1], "radius": 0.1, "color": "oak" /* wood */ } ] })");
    const Mesh mesh = ModelLoader(_root).Load("items/cube");
    EXPECT_EQ(mesh.Name(), "items/cube");
    ASSERT_EQ(mesh.Colors().size(), mesh.VertexCount());
    // Colours are stored in linear space, so the expected value comes from Palette::Linear. The
    // height of 2 also shows that rounding the edges does not grow the box.
    EXPECT_EQ(mesh.Colors()[0], Palette::Linear("oak"));
    EXPECT_NEAR(mesh.GetBounds().Size().y, 2.0f, 1e-5f);
    EXPECT_EQ(WindingDisagreements(mesh), 0);
}

TEST_F(ModelFolder, PlacementAppliesScaleThenEulerZXYThenPosition) {
    const ModelLoader loader(_root);
    const Mesh mesh = loader.Parse(
        Parts(
            R"({"shape": "box", "size": [2, 1, 1], "scale": [1, 1, 3], "rotation": [0, 90, 0], "position": [5, 0, 0]})"),
        "turned");
    // 2 x 1 x 3 turned a quarter about Y: the long Z side now lies along X, the X side along Z.
    EXPECT_NEAR(mesh.GetBounds().Size().x, 3.0f, 1e-5f);
    EXPECT_NEAR(mesh.GetBounds().Size().z, 2.0f, 1e-5f);
    EXPECT_NEAR(mesh.GetBounds().Center().x, 5.0f, 1e-5f);
    EXPECT_EQ(WindingDisagreements(mesh), 0);
}

TEST_F(ModelFolder, RepeatAddsCopiesAlongTheStep) {
    const ModelLoader loader(_root);
    const Mesh one = loader.Parse(Parts(Cube), "one");
    const Mesh planks = loader.Parse(
        Parts(R"({"shape": "box", "size": [1, 1, 1], "repeat": {"count": 4, "step": [1.5, 0, 0]}})"), "planks");
    // The count includes the original: boxes stand at 0, 1.5, 3 and 4.5, and the last one ends at
    // 4.5 + 0.5 = 5.
    EXPECT_EQ(planks.VertexCount(), 4 * one.VertexCount());
    EXPECT_NEAR(planks.GetBounds().Max().x, 5.0f, 1e-5f);
}

TEST_F(ModelFolder, MirrorAddsAFlippedCopyWhoseFrontsStillFaceOut) {
    const ModelLoader loader(_root);
    const Mesh legs = loader.Parse(
        Parts(R"({"shape": "cylinder", "radius": 0.1, "height": 1, "position": [1, 0, 1], "mirror": ["x", "z"]})"),
        "legs");
    const Mesh leg = loader.Parse(Parts(R"({"shape": "cylinder", "radius": 0.1, "height": 1})"), "leg");
    // Each axis doubles what is there so far, so "x" and "z" give four legs, one per corner. The
    // far side lies at -(1 + 0.1).
    EXPECT_EQ(legs.VertexCount(), 4 * leg.VertexCount());
    EXPECT_NEAR(legs.GetBounds().Min().x, -1.1f, 1e-5f);
    EXPECT_NEAR(legs.GetBounds().Min().z, -1.1f, 1e-5f);
    EXPECT_EQ(WindingDisagreements(legs), 0);
    // Mirrored once, by x or by z alone, a leg turns inside out unless its winding is reversed;
    // mirrored by both, it does not. Without the reversal two legs would cancel the other two and
    // the sum would be about zero.
    EXPECT_NEAR(SignedVolume(legs), 4 * SignedVolume(leg), 1e-4f); // an inside-out copy would subtract
}

TEST_F(ModelFolder, GroupsCarryTheirTransformColourAndMaterialToTheirParts) {
    const ModelLoader loader(_root);
    const Mesh mesh = loader.Parse(Parts(R"(
        {"shape": "group", "position": [0, 2, 0], "color": "sky", "material": "glass",
         "parts": [ {"shape": "box", "size": [1, 1, 1]},
                    {"shape": "box", "size": [1, 1, 1], "position": [2, 0, 0], "color": "ink", "material": "default"} ]},
        {"shape": "sphere", "radius": 0.5, "material": "emissive"})"),
                                   "group");
    // Submeshes appear in the order in which their materials are first met. The first box inherits
    // both colour and material from the group, the second overrides both, and the sphere outside
    // the group is untouched by it.
    ASSERT_EQ(mesh.SubMeshes().size(), 3u);
    EXPECT_EQ(mesh.SubMeshes()[0].material, "glass");
    EXPECT_EQ(mesh.SubMeshes()[1].material, "default");
    EXPECT_EQ(mesh.SubMeshes()[2].material, "emissive");
    EXPECT_EQ(mesh.Colors()[0], Palette::Linear("sky"));
    // The group's offset of 2 plus half a box.
    EXPECT_NEAR(mesh.GetBounds().Max().y, 2.5f, 1e-5f);
    EXPECT_NO_THROW(mesh.Validate());
}

TEST_F(ModelFolder, IncludedModelsArePlacedAndRecoloured) {
    Write("items/book", Parts(R"({"shape": "box", "size": [1, 1, 1], "color": "coral-1"},
                                 {"shape": "box", "size": [1, 1, 1], "position": [0, 1, 0], "color": "cream"})"));
    // Recolouring belongs to one inclusion: the first book must keep its colours although both
    // come from the same file.
    Write("items/books", Parts(R"({"shape": "model", "path": "items/book"},
        {"shape": "model", "path": "items/book", "position": [3, 0, 0], "recolor": {"coral": "denim"}})"));
    const Mesh mesh = ModelLoader(_root).Load("items/books");
    // Both inclusions have the same number of vertices, so the second book starts exactly half
    // way.
    const std::size_t half = mesh.VertexCount() / 2;
    EXPECT_EQ(mesh.Colors()[0], Palette::Linear("coral-1"));
    EXPECT_EQ(mesh.Colors()[half], Palette::Linear("denim-1")); // the step follows the new colour
    // The last vertex belongs to the second book's upper box, whose colour is not in the recolour
    // table and so passes through.
    EXPECT_EQ(mesh.Colors().back(), Palette::Linear("cream"));
    EXPECT_NEAR(mesh.GetBounds().Max().x, 3.5f, 1e-5f);
}

// One box per shape as placed: each mirrored copy, the shapes of an included model moved with it, and a turned
// shape by the box around it.
TEST_F(ModelFolder, PartBoundsGiveEachPlacedShapeItsOwnBox) {
    Write("items/leg", Parts(R"({"shape": "box", "size": [0.2, 1, 0.2], "position": [0, 0.5, 0]})"));
    Write("items/stool", Parts(R"({"shape": "box", "size": [2, 0.1, 2], "position": [0, 1.05, 0]},
        {"shape": "model", "path": "items/leg", "position": [0.8, 0, 0], "mirror": "x"},
        {"shape": "group", "position": [0, 2, 0], "parts": [
            {"shape": "box", "size": [1, 0.2, 0.2], "rotation": [0, 90, 0]}]})"));
    // Boxes come in file order, with a mirrored copy right after its original. The seat, two legs
    // and the bar in the group make four.
    const std::vector<Bounds> parts = ModelLoader(_root).LoadPartBounds("items/stool");
    ASSERT_EQ(parts.size(), 4u);
    const auto expectBox = [](const Bounds& box, Vector3 centre, Vector3 size) {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(box.Center()[axis], centre[axis], 1e-5f) << "axis " << axis;
            EXPECT_NEAR(box.Size()[axis], size[axis], 1e-5f) << "axis " << axis;
        }
    };
    expectBox(parts[0], {0, 1.05f, 0}, {2, 0.1f, 2});
    expectBox(parts[1], {0.8f, 0.5f, 0}, {0.2f, 1, 0.2f});
    expectBox(parts[2], {-0.8f, 0.5f, 0}, {0.2f, 1, 0.2f});
    // A quarter turn about Y moves the bar's length of 1 from x to z, and the group lifts it to 2.
    expectBox(parts[3], {0, 2, 0}, {0.2f, 0.2f, 1});
    EXPECT_THROW(ModelLoader(_root).LoadPartBounds("../outside"), ModelError);
}

// One rejected text together with two fragments that its error message must contain; the rest of
// the wording is left free.
struct BrokenModel {
    const char* text;
    const char* place; // expected in the message after the file name
    const char* problem;
};

TEST_F(ModelFolder, ErrorsNameTheFileAndThePlace) {
    // Two models that include each other. Following them without remembering the chain of open
    // files would never end.
    Write("loop/a", Parts(R"({"shape": "model", "path": "loop/b"})"));
    Write("loop/b", Parts(R"({"shape": "model", "path": "loop/a"})"));
    const BrokenModel cases[] = {
        {R"({"parts": [{"shape": "box", "size": [1, 1, 1], "colour": "oak"}]})", "parts[0].colour", "unknown field"},
        {R"({"parts": [{"shape": "cube"}]})", "parts[0].shape", "unknown shape 'cube'"},
        {R"({"parts": [{"name": "seat", "shape": "box", "size": [1, 1, 1], "color": "mauve"}]})",
         "parts[0] \"seat\".color", "unknown colour 'mauve'"},
        {R"({"parts": [{"shape": "box"}]})", "parts[0].size", "missing"},
        {R"({"parts": [{"shape": "sphere", "radius": -1}]})", "parts[0].radius", "above zero"},
        {R"({"parts": [{"shape": "box", "size": [1, 1]}]})", "parts[0].size", "three numbers"},
        {R"({"parts": [{"shape": "box", "size": [1, 1, 1], "material": "gold"}]})", "parts[0].material", "'gold'"},
        {R"({"parts": [{"shape": "box", "size": [1, 1, 1], "repeat": {"count": 0}}]})", "parts[0].repeat.count",
         "from 1"},
        {R"({"parts": [{"shape": "group", "parts": [{}, {"shape": "torus", "majorRadius": 1}]}]})",
         "parts[0].parts[0].shape", "missing"},
        {R"({"parts": [{"shape": "lathe", "profile": [[0, 0], [1, "a"]]}]})", "parts[0].profile[1][1]", "a number"},
        {R"({"parts": [{"shape": "model", "path": "../secret"}]})", "parts[0].path", "not a model path"},
        {R"({"parts": [{"shape": "model", "path": "loop/a"}]})", "parts[0].path", "'loop/a' includes itself"},
        {R"({"parts": [{"shape": "model", "path": "nowhere"}]})", "nowhere.json", "cannot open"},
        {"{\n\"parts\": [\n}", "line 3", "not valid JSON"},
        {R"({"parts": [], "size": 1})", "size", "unknown field"},
    };
    const ModelLoader loader(_root);
    for (const BrokenModel& c : cases) {
        try {
            // The file name is just a label for messages, as no such file is written. A text that
            // is accepted is recorded as a failure without ending the loop, so the remaining cases
            // still run.
            loader.Parse(c.text, "items/broken.json");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ModelError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.place), std::string::npos) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
            // An error inside an included model names that file and not the one that includes it,
            // so three beginnings are possible.
            EXPECT_TRUE(message.starts_with("items/broken.json") || message.starts_with("nowhere.json") ||
                        message.starts_with("loop/"))
                << message;
        }
    }
}

TEST_F(ModelFolder, LoadRefusesPathsThatLeaveTheRoot) {
    const ModelLoader loader(_root);
    // Covers climbing out with "..", absolute paths, doubled and trailing slashes, capitals and
    // backslashes. The predicate and Load are both asked, so that they cannot drift apart.
    for (const char* path : {"../etc/passwd", "/abs", "items//mug", "Items/Mug", "items/mug/", "", "a\\b"}) {
        EXPECT_FALSE(ModelLoader::IsValidPath(path)) << path;
        EXPECT_THROW(loader.Load(path), ModelError) << path;
    }
    EXPECT_TRUE(ModelLoader::IsValidPath("room/corner-kit_2"));
}

// The deepest that any corner, edge midpoint or triangle centre of `mesh` sinks below a sphere of `radius` about the
// origin, and the farthest that a vertex sits off it.
struct SphereFit {
    // Starts at zero, so points on or outside the sphere add nothing.
    float deepest = 0.0f;
    // An absolute distance: a vertex too far out counts as much as one too far in.
    float off = 0.0f;
};

SphereFit FitToSphere(const Mesh& mesh, float radius) {
    SphereFit fit;
    const auto& p = mesh.Positions();
    const auto& idx = mesh.Indices();
    for (const Vector3& v : p) {
        fit.off = std::max(fit.off, std::abs(glm::length(testing::G(v)) - radius));
    }
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const glm::vec3 a = testing::G(p[idx[i]]), b = testing::G(p[idx[i + 1]]), c = testing::G(p[idx[i + 2]]);
        // A flat face between corners on the sphere sinks most away from those corners, so edge
        // middles and the centre are sampled. On a unit sphere, an edge spanning 90 degrees has
        // its middle at 0.707 from the origin, a depth of 0.293.
        for (const glm::vec3& point : {(a + b) * 0.5f, (b + c) * 0.5f, (c + a) * 0.5f, (a + b + c) / 3.0f}) {
            fit.deepest = std::max(fit.deepest, radius - glm::length(point));
        }
    }
    return fit;
}

// Tolerances from a hundredth of the ball's radius to a third of it.
constexpr float Tolerances[] = {0.01f, 0.03f, 0.1f, 0.3f};

TEST_F(ModelFolder, CoarserBuildsOfARoundStayWithinTheTolerance) {
    const ModelLoader loader(_root);
    const Mesh sphere = loader.Parse(
        Parts(R"({"shape": "sphere", "radius": 1, "rings": 24, "segments": 48, "color": "mint"})"), "ball");
    ASSERT_TRUE(sphere.HasCoarsener());
    // Even the authored ball is made of flat faces and sinks a little: on a circle of 48 steps an
    // edge's middle lies 1 - cos(3.75°), about 0.002, too deep. The tolerance is allowed on top of
    // that depth.
    const float authoredDepth = FitToSphere(sphere, 1.0f).deepest;
    std::size_t triangles = sphere.TriangleCount();
    for (const float tolerance : Tolerances) {
        SCOPED_TRACE(tolerance);
        const Mesh& coarser = sphere.LevelWithin(tolerance);
        EXPECT_LT(coarser.TriangleCount(), triangles) << "each looser tolerance saves triangles";
        const SphereFit fit = FitToSphere(coarser, 1.0f);
        EXPECT_LT(fit.off, 1e-4f) << "its corners stay on the round";
        EXPECT_LE(fit.deepest, authoredDepth + tolerance) << "its faces sink no deeper than allowed";
        EXPECT_EQ(coarser.Name(), "ball");
        EXPECT_EQ(coarser.SubMeshes().size(), sphere.SubMeshes().size());
        EXPECT_EQ(coarser.Colors().front(), Palette::Linear("mint"));
        EXPECT_EQ(WindingDisagreements(coarser), 0);
        // Carried into the next round, so each tolerance is compared with the one before it and
        // not with the authored ball.
        triangles = coarser.TriangleCount();
    }
    EXPECT_LT(triangles, 100u) << "down to a handful of faces";
}

TEST_F(ModelFolder, CoarserBuildsStayWithinTheToleranceAsTheirPartsAreScaled) {
    const ModelLoader loader(_root);
    // A ball of radius 2, made of one of 0.5 in a group that scales it four times.
    const Mesh large =
        loader.Parse(Parts(R"({"shape": "group", "scale": 4, "parts": [{"shape": "sphere", "radius": 0.5, "rings": 16,
                  "segments": 32}]})"),
                     "large");
    const float authoredDepth = FitToSphere(large, 2.0f).deepest;
    for (const float tolerance : Tolerances) {
        const Mesh& coarser = large.LevelWithin(tolerance);
        // The tolerance is meant in the finished model's units. Spent on the small ball before its
        // scaling, 0.1 would grow to 0.4 here and break the limit.
        EXPECT_LE(FitToSphere(coarser, 2.0f).deepest, authoredDepth + tolerance) << tolerance;
    }
    EXPECT_LT(large.LevelWithin(0.3f).TriangleCount(), large.TriangleCount() / 4);
}

TEST_F(ModelFolder, ModelsWithNothingRoundKeepThemselvesAtAnyTolerance) {
    const ModelLoader loader(_root);
    const Mesh flat = loader.Parse(
        Parts(std::string(Cube) + "," + R"({"shape": "extrude", "outline": [[0, 0], [1, 0], [0, 1]], "depth": 0.2})"),
        "flat");
    // Comparing addresses shows that the mesh itself is returned and not an equal copy, even at a
    // tolerance ten times the box's size.
    EXPECT_EQ(&flat.LevelWithin(10.0f), &flat);
    // A box rounded by less than its bevel's first step already has its fewest steps.
    const Mesh tile =
        loader.Parse(Parts(R"({"shape": "box", "size": [1, 1, 1], "radius": 0.1, "segments": 2})"), "tile");
    EXPECT_EQ(&tile.LevelWithin(10.0f), &tile);
}

// Every model that ships must build, with sound geometry, and sit on its origin's floor.
TEST(ShippedModels, EveryModelLoadsAndIsWellFormed) {
    const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
    // Must end the test here, since a path cannot be built from a null pointer.
    ASSERT_NE(source, nullptr);
    const std::filesystem::path root = std::filesystem::path(source) / "assets" / "models";
    const ModelLoader loader(root);
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The iterator also yields the folders themselves, which this skips along with other
        // files.
        if (entry.path().extension() != ".json") {
            continue;
        }
        // Turns a file back into the name that Load takes: items/cube.json under the root becomes
        // items/cube. The generic form has forward slashes on every platform, and Load refuses
        // backslashes.
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        SCOPED_TRACE(path);
        const Mesh mesh = loader.Load(path);
        EXPECT_GT(mesh.TriangleCount(), 0u);
        EXPECT_EQ(WindingDisagreements(mesh), 0);
        EXPECT_GT(SignedVolume(mesh), 0.0f);
        for (const float tolerance : {0.01f, 0.1f, 1.0f}) {
            const Mesh& coarser = mesh.LevelWithin(tolerance);
            // Not strictly fewer, since a model with nothing to simplify returns itself.
            EXPECT_LE(coarser.TriangleCount(), mesh.TriangleCount());
            EXPECT_EQ(WindingDisagreements(coarser), 0);
            EXPECT_GT(SignedVolume(coarser), 0.0f);
            // Guards the indexing below. Materials must match slot by slot, because a renderer's
            // materials are assigned by submesh position.
            ASSERT_EQ(coarser.SubMeshes().size(), mesh.SubMeshes().size());
            for (std::size_t i = 0; i < mesh.SubMeshes().size(); ++i) {
                EXPECT_EQ(coarser.SubMeshes()[i].material, mesh.SubMeshes()[i].material);
            }
        }
        // A room's shell has its floor's top at the origin, its slab below; a HUD icon is centred on its origin.
        if (!path.starts_with("room/") && !path.starts_with("hud/")) {
            EXPECT_NEAR(mesh.GetBounds().Min().y, 0.0f, 0.02f) << "models stand on their origin";
        }
        ++count;
    }
    // Without this, a folder holding no models would pass, as the loop would have checked nothing.
    EXPECT_GE(count, 1);
}

} // namespace
} // namespace engine
