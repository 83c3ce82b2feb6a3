/*
 * Reads JSON model files into meshes by walking their tree of parts. For each part, `Builder`
 * works out colour, material slot and transform, has a shape reader, a nested group or an included
 * model produce a `Piece`, and appends it to the parent's mesh once per mirror and repeat copy.
 * The same walk runs in a planning mode that collects only step counts and errors. `Coarsening`
 * uses that mode to decide whether a coarser build differs from the authored one before making
 * geometry. Loaded and parsed meshes carry such a coarsener; `LoadPartBounds` walks the tree once
 * for the boxes alone.
 */
#include "engine/render/geometry/ModelLoader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/geometry/GlmBridge.h"
#include "engine/render/geometry/ModelFields.h"
#include "engine/render/geometry/Palette.h"
#include "engine/render/geometry/shapes/Cylinder.h"
#include "engine/render/geometry/shapes/Extrusion.h"
#include "engine/render/geometry/shapes/Lathe.h"
#include "engine/render/geometry/shapes/RoundedBox.h"
#include "engine/render/geometry/shapes/Sphere.h"
#include "engine/render/geometry/shapes/Torus.h"
#include "engine/render/geometry/shapes/Tube.h"

namespace engine {

using geometry::FromGlm;
using geometry::ToGlm;

namespace {

using Json = nlohmann::json;

constexpr std::string_view FileSuffix = ".json";
constexpr std::string_view DefaultColor = "cream";
// The only slots a part may name; others are refused in `AddPart`.
constexpr std::string_view Materials[] = {"default", "glass", "emissive"};
// These caps bound the geometry a file can ask for through a single field.
constexpr int MaxSegments = 128;
constexpr int MaxSmoothSteps = 16;
constexpr int MaxRepeat = 256;
// Counts the models around an include, not counting the one that contains it.
constexpr std::size_t MaxIncludeDepth = 16;
constexpr float FullTurn = 6.28318531f;
constexpr float QuarterTurn = FullTurn / 4.0f;
constexpr float HalfTurn = FullTurn / 2.0f;
// A shape curved both ways whose gaps add up to more than its budget is planned again with each way this much closer,
// so many times.
constexpr int ReachAttempts = 3;
// After the first plan at the full budget, the attempts use 0.75, 0.5625 and about 0.42 of it.
constexpr float ReachShrink = 0.75f;
// Fewest steps a coarser build takes: a round stays a round, and a tube's faces meet under its crease angle.
constexpr int FewestRoundSteps = 5;
// A sphere's normals are smooth everywhere: a speck of one may take the fewest faces that still close around it.
constexpr int FewestSphereRings = 2;
constexpr int FewestSphereSegments = 4;
constexpr int FewestTubeSides = 5;
// The box's bevel is counted in even steps, so 1 would come to the same as 2.
constexpr int FewestBoxSegments = 2;
// Where a coarser build turns further between its steps than the authored crease angle allows, it smooths up to
// this, which keeps the right angles of boxes and rims.
constexpr float CoarseCreaseDegrees = 80.0f;

// The common fields of every part; each shape adds its own.
constexpr std::initializer_list<std::string_view> CommonFields = {"shape", "name",     "position", "rotation", "scale",
                                                                  "color", "material", "mirror",   "repeat"};

// What a part inherits from the groups and models around it.
struct Context {
    // The file being read now. It is not in `includes`, so a check for cycles has to look at both.
    std::string file;
    std::vector<std::string> includes; // model paths from the outermost inwards
    // From a colour name as written to its replacement. Replacements were already passed through
    // the outer maps when stored, so one lookup is enough.
    std::map<std::string, std::string, std::less<>> recolor;
    std::string color{DefaultColor};
    std::string material{"default"};
    float scale = 1.0f; // the most the parts around it enlarge it by
};

// Runs before the part has been checked, so it tests for an object and a string name itself. A
// part without a usable name is known by its index alone.
std::string PartPlace(const std::string& listPlace, std::size_t index, const Json& part) {
    std::string place = fmt::format("{}[{}]", listPlace, index);
    if (part.is_object() && part.contains("name") && part["name"].is_string()) {
        place += fmt::format(" \"{}\"", part["name"].get<std::string>());
    }
    return place;
}

// An exact match wins. Otherwise the name is cut at its first sign and the base is looked up: with
// `red` mapped to `blue`, `red+1` becomes `blue+1`. Names without a match come back unchanged.
std::string Recolored(const Context& context, const std::string& name) {
    if (const auto it = context.recolor.find(name); it != context.recolor.end()) {
        return it->second;
    }
    const std::size_t sign = name.find_first_of("+-");
    if (sign != std::string::npos) {
        if (const auto it = context.recolor.find(name.substr(0, sign)); it != context.recolor.end()) {
            return it->second + name.substr(sign); // the step goes along
        }
    }
    return name;
}

// Called on the name after recolouring, so the message shows the colour that was looked up, which
// may differ from the one in the file.
void CheckColor(const ModelFields& fields, std::string_view key, const std::string& name) {
    if (!Palette::Contains(name)) {
        fields.Fail(key, fmt::format("unknown colour '{}'", name));
    }
}

// A shape's mesh, how far it strays from the shape as authored (model units: zero unless built coarser), and the
// steps its shapes took, in order: equal lists make equal meshes.
struct Piece {
    // Stays empty when only planning.
    Mesh mesh;
    float error = 0.0f;
    std::vector<int> steps;
};

// What a shape is built for: how far it may stray from its authored steps (none: as authored), and whether only its
// steps and error are wanted, not its mesh.
struct Request {
    float budget = 0.0f;
    bool planOnly = false;
};

template <class Shape>
Piece Made(const Shape& shape, const Request& request, float error, std::initializer_list<int> steps) {
    Piece piece;
    // Building the geometry is the costly part, and planning skips it. The shape must already hold
    // its final steps here.
    if (!request.planOnly) {
        piece.mesh = shape.Build();
    }
    piece.error = error;
    piece.steps.assign(steps);
    return piece;
}

// The fewest steps over `arc` radians of a circle of `radius` whose chords stay within `budget` of it, no more than
// `authored` and no fewer than `fewest` (unless authored so). No budget keeps the authored steps.
int StepsWithin(float radius, float arc, float budget, int authored, int fewest) {
    if (budget <= 0.0f || radius <= 0.0f) {
        return authored;
    }
    // A chord spanning an angle s lies up to radius * (1 - cos(s / 2)) inside its circle; solved
    // for s at the budget. For radius 1 and budget 0.01, s is about 0.283, so a full turn needs
    // 22.2, rounded up to 23 steps. The lower limit of -1 keeps acos defined when the budget
    // exceeds the diameter.
    const float step = 2.0f * std::acos(std::max(-1.0f, 1.0f - budget / radius));
    // A budget tiny against the radius can round the step to zero; the floor avoids dividing by it
    // and keeps the count within an int.
    const int steps = static_cast<int>(std::ceil(arc / std::max(step, 1e-6f)));
    // The lower limit must not pass the upper one, or clamp is undefined. A shape authored with 3
    // steps and a fewest of 5 keeps 3.
    return std::clamp(steps, std::min(fewest, authored), authored);
}

// How far a polygon of `steps` chords over `arc` radians of a circle of `radius` lies inside that of `authored`.
float ChordGap(float radius, float arc, int authored, int steps) {
    // The depth of one chord's middle, at half a step from its end. For radius 1 and a full turn,
    // 16 steps give 0.0192 and 32 give 0.0048, so going from 32 to 16 strays by 0.0144.
    const auto sagitta = [&](int n) { return radius * (1.0f - std::cos(arc / static_cast<float>(2 * n))); };
    return std::max(0.0f, sagitta(steps) - sagitta(authored));
}

// Plans a shape curved both ways: `plan(reach)` sets its steps so that each way keeps within `reach` of the authored
// surface and answers the two gaps' sum. The reach shrinks until the sum fits the budget; failing that, the shape
// keeps its authored steps.
template <class Plan>
float PlanWithin(float budget, Plan plan) {
    // Each of the two ways may use up the whole reach, so the first sum can come to twice the
    // budget.
    float reach = budget;
    float error = plan(reach);
    for (int attempt = 0; attempt < ReachAttempts && error > budget; ++attempt) {
        reach *= ReachShrink;
        error = plan(reach);
    }
    // `plan` writes the steps into the shape, so the last call must be the one whose error is
    // returned. A reach of zero restores the authored steps, and with them an error of zero.
    return error > budget ? plan(0.0f) : error;
}

// The first three columns are where the unit axes land, so their lengths are the scale factors,
// whatever the rotation. A scale of (1, -3, 2) gives 3.
float LargestScale(const glm::mat4& m) {
    return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

glm::mat4 LocalMatrix(const ModelFields& fields) {
    const glm::vec3 position = ToGlm(fields.Vector("position", Vector3::Zero()));
    const glm::vec3 degrees = ToGlm(fields.Vector("rotation", Vector3::Zero()));
    const glm::vec3 scale = ToGlm(fields.Scale("scale"));
    // Each glm call multiplies on the right, so the last one written acts on a vertex first:
    // scale, then rotation, then translation.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0}); // Euler angles apply Z, then X, then Y
    m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
    return glm::scale(m, scale);
}

// Mirror planes through the parent's origin; every combination of the listed axes adds one copy.
std::vector<glm::mat4> MirrorCopies(const ModelFields& fields) {
    // Starts with the identity, so the unmirrored part is always among the copies.
    std::vector<glm::mat4> copies{glm::mat4(1.0f)};
    if (!fields.Has("mirror")) {
        return copies;
    }
    const Json& raw = fields.Raw("mirror");
    // A single axis is treated as a list of one.
    const std::vector<Json> axes = raw.is_array() ? std::vector<Json>(raw.begin(), raw.end()) : std::vector<Json>{raw};
    for (const Json& axis : axes) {
        const std::string name = axis.is_string() ? axis.get<std::string>() : std::string();
        if (name != "x" && name != "y" && name != "z") {
            fields.Fail("mirror", "expected \"x\", \"y\" or \"z\", or a list of them");
        }
        glm::vec3 flip(1.0f);
        // The letters x, y and z follow each other, so the difference is the component 0, 1 or 2.
        flip[name[0] - 'x'] = -1.0f;
        // Taken before the loop, which grows the list. Each axis doubles it: `["x", "z"]` gives
        // the part itself, its x mirror, its z mirror and the one mirrored in both.
        const std::size_t count = copies.size();
        for (std::size_t i = 0; i < count; ++i) {
            copies.push_back(glm::scale(glm::mat4(1.0f), flip) * copies[i]);
        }
    }
    return copies;
}

std::vector<glm::mat4> RepeatSteps(const ModelFields& fields) {
    if (!fields.Has("repeat")) {
        return {glm::mat4(1.0f)};
    }
    // A nested reader, so that errors inside the object are placed as `repeat.count` or
    // `repeat.step` under the part.
    const ModelFields repeat(fields.Raw("repeat"), fields.File(), fields.PlaceOf("repeat"));
    repeat.AllowOnly({"count", "step"}, {});
    // Asked for separately because `Integer` would quietly use its fallback.
    if (!repeat.Has("count")) {
        repeat.Fail("count", "missing");
    }
    const int count = repeat.Integer("count", 1, 1, MaxRepeat);
    const glm::vec3 step = ToGlm(repeat.Vector("step", Vector3::Zero()));
    std::vector<glm::mat4> steps;
    // The first copy has no offset and is the part itself: a count of 3 with step (2, 0, 0) puts
    // copies at 0, 2 and 4.
    for (int i = 0; i < count; ++i) {
        steps.push_back(glm::translate(glm::mat4(1.0f), step * static_cast<float>(i)));
    }
    return steps;
}

Piece ReadBox(const ModelFields& f, const Request& request) {
    const float budget = request.budget;
    f.AllowOnly(CommonFields, {"size", "radius", "segments"});
    // `Vector` takes a fallback, so a missing size has to be caught first.
    if (!f.Has("size")) {
        f.Fail("size", "missing");
    }
    RoundedBox box;
    box.size = f.Vector("size", Vector3::One());
    if (box.size.x <= 0.0f || box.size.y <= 0.0f || box.size.z <= 0.0f) {
        f.Fail("size", "must be above zero on every axis");
    }
    box.radius = std::max(0.0f, f.Number("radius", 0.0f));
    const int segments = f.Integer("segments", box.segments, 1, MaxSegments);
    // A bevel cannot reach past the middle of the shortest side, so planning uses the radius
    // limited to half of it. The box itself keeps the authored radius.
    const float radius = std::min({box.radius, box.size.x * 0.5f, box.size.y * 0.5f, box.size.z * 0.5f});
    // The bevel's steps come in pairs, half on each face.
    const auto even = [](int n) { return std::max(2, n + (n % 2)); };
    // Its corners are curved both ways, by one bevel.
    const float error = PlanWithin(budget, [&](float reach) {
        // A box without a bevel has no curve to thin out and keeps its authored segments.
        box.segments = radius > 0.0f ? StepsWithin(radius, QuarterTurn, reach, segments, FewestBoxSegments) : segments;
        // Both counts are compared as the even numbers they amount to, so 3 against an authored 4
        // is no gap. The gap counts twice, once for each way a corner curves.
        return 2.0f * ChordGap(radius, QuarterTurn, even(segments), even(box.segments));
    });
    if (even(box.segments) < even(segments)) {
        // No edge of a rounded box is sharp, and its coarser bevel turns further between steps.
        box.creaseDegrees = CoarseCreaseDegrees;
    }
    // The crease angle need not be listed, since it follows from the segments.
    return Made(box, request, error, {box.segments});
}

Piece ReadCylinder(const ModelFields& f, const Request& request) {
    const float budget = request.budget;
    f.AllowOnly(CommonFields,
                {"radius", "topRadius", "height", "bevel", "segments", "bevelSegments", "hollow", "wall", "bottom"});
    Cylinder cylinder;
    cylinder.radius = f.Positive("radius");
    // Without a top radius the sides are straight, and without its own thickness the bottom takes
    // that of the wall.
    cylinder.topRadius = f.Positive("topRadius", cylinder.radius);
    cylinder.height = f.Positive("height");
    cylinder.bevel = std::max(0.0f, f.Number("bevel", 0.0f));
    const int segments = f.Integer("segments", cylinder.segments, 3, MaxSegments);
    const int bevelSegments = f.Integer("bevelSegments", cylinder.bevelSegments, 1, MaxSegments);
    cylinder.hollow = f.Boolean("hollow", false);
    cylinder.wall = f.Positive("wall", cylinder.wall);
    cylinder.bottom = f.Positive("bottom", cylinder.wall);
    if (cylinder.hollow && cylinder.wall >= std::min(cylinder.radius, cylinder.topRadius)) {
        f.Fail("wall", "must be thinner than the radius");
    }
    // The wider end strays furthest for a given number of segments, so it decides for both.
    const float widest = std::max(cylinder.radius, cylinder.topRadius);
    // Planning limits the bevel to what fits both radii and half the height; the shape keeps the
    // authored value.
    const float bevel = std::min({cylinder.bevel, cylinder.radius, cylinder.topRadius, cylinder.height * 0.5f});
    const float authoredCrease = cylinder.creaseDegrees;
    // A face of the rim is curved both ways.
    const float error = PlanWithin(budget, [&](float reach) {
        cylinder.segments = StepsWithin(widest, FullTurn, reach, segments, FewestRoundSteps);
        // Planning may run several times, so the crease is reset before each decision instead of
        // building on the last one.
        cylinder.creaseDegrees = authoredCrease;
        if (cylinder.segments < segments) {
            // Its sides stay smooth however few they are; its rims, near square, stay sharp.
            cylinder.creaseDegrees = std::max(
                authoredCrease, std::min(CoarseCreaseDegrees, 360.0f / static_cast<float>(cylinder.segments) + 1.0f));
        }
        // Enough steps that the quarter turn of the bevel stays smooth: a crease of 40 gives 3
        // steps of 30 degrees, and one of 46 gives 2 of 45. This has to follow the choice of
        // crease above.
        const int fewestBevel = static_cast<int>(90.0f / cylinder.creaseDegrees) + 1;
        cylinder.bevelSegments = StepsWithin(bevel, QuarterTurn, reach, bevelSegments, fewestBevel);
        return ChordGap(widest, FullTurn, segments, cylinder.segments) +
               ChordGap(bevel, QuarterTurn, bevelSegments, cylinder.bevelSegments);
    });
    return Made(cylinder, request, error, {cylinder.segments, cylinder.bevelSegments});
}

Piece ReadSphere(const ModelFields& f, const Request& request) {
    const float budget = request.budget;
    f.AllowOnly(CommonFields, {"radius", "rings", "segments", "squash"});
    Sphere sphere;
    sphere.radius = f.Positive("radius");
    const int rings = f.Integer("rings", sphere.rings, 2, MaxSegments);
    const int segments = f.Integer("segments", sphere.segments, 3, MaxSegments);
    sphere.squash = f.Positive("squash", 1.0f);
    // A squash above 1 stretches the sphere past its radius, so the rings are planned for the
    // larger extent; one below 1 does not loosen the plan.
    const float widest = sphere.radius * std::max(1.0f, sphere.squash);
    const float error = PlanWithin(budget, [&](float reach) {
        // Rings divide the half turn from pole to pole, segments the full turn around.
        sphere.rings = StepsWithin(widest, HalfTurn, reach, rings, FewestSphereRings);
        sphere.segments = StepsWithin(sphere.radius, FullTurn, reach, segments, FewestSphereSegments);
        return ChordGap(widest, HalfTurn, rings, sphere.rings) +
               ChordGap(sphere.radius, FullTurn, segments, sphere.segments);
    });
    return Made(sphere, request, error, {sphere.rings, sphere.segments});
}

Piece ReadTorus(const ModelFields& f, const Request& request) {
    const float budget = request.budget;
    f.AllowOnly(CommonFields, {"majorRadius", "minorRadius", "segments", "sides", "arc"});
    Torus torus;
    torus.majorRadius = f.Positive("majorRadius");
    torus.minorRadius = f.Positive("minorRadius");
    const int segments = f.Integer("segments", torus.segments, 3, MaxSegments);
    const int sides = f.Integer("sides", torus.sides, 3, MaxSegments);
    torus.arc = f.Positive("arc", torus.arc);
    // The outer rim is the largest circle of the ring, where a chord strays furthest.
    const float outer = torus.majorRadius + torus.minorRadius;
    const float error = PlanWithin(budget, [&](float reach) {
        // The segments are planned as for a full turn, whatever `arc` is. Both counts reach the
        // shape through the captured `torus`.
        torus.segments = StepsWithin(outer, FullTurn, reach, segments, FewestRoundSteps);
        torus.sides = StepsWithin(torus.minorRadius, FullTurn, reach, sides, FewestRoundSteps);
        return ChordGap(outer, FullTurn, segments, torus.segments) +
               ChordGap(torus.minorRadius, FullTurn, sides, torus.sides);
    });
    return Made(torus, request, error, {torus.segments, torus.sides});
}

Piece ReadLathe(const ModelFields& f, const Request& request) {
    const float budget = request.budget;
    f.AllowOnly(CommonFields, {"profile", "segments", "smooth", "crease"});
    Lathe lathe;
    lathe.profile = f.Points2("profile", 2);
    for (std::size_t i = 0; i < lathe.profile.size(); ++i) {
        // The x of a profile point is its distance from the axis; zero is allowed.
        if (lathe.profile[i].x < 0.0f) {
            f.Fail(fmt::format("profile[{}]", i), "a radius may not be negative");
        }
    }
    const int segments = f.Integer("segments", lathe.segments, 3, MaxSegments);
    lathe.smoothSteps = f.Integer("smooth", 1, 1, MaxSmoothSteps);
    lathe.creaseDegrees = f.Number("crease", lathe.creaseDegrees);
    // Its profile's corners are authored: its faces must keep meeting under the crease angle around the axis, or
    // the round would show facets.
    const int fewest = lathe.creaseDegrees > 0.0f
                           ? std::max(FewestRoundSteps, static_cast<int>(360.0f / lathe.creaseDegrees) + 1)
                           : segments;
    float widest = 0.0f;
    for (const Vector2& point : lathe.profile) {
        widest = std::max(widest, point.x);
    }
    // Only the turn around the axis is thinned out, so there is one gap to hold and no need for
    // `PlanWithin`. The profile's smoothing steps stay as authored.
    lathe.segments = StepsWithin(widest, FullTurn, budget, segments, fewest);
    return Made(lathe, request, ChordGap(widest, FullTurn, segments, lathe.segments), {lathe.segments});
}

// Its outline is authored point by point: every build keeps it.
Piece ReadExtrusion(const ModelFields& f, const Request& request) {
    f.AllowOnly(CommonFields, {"outline", "depth", "bevel", "bevelSegments", "crease"});
    Extrusion extrusion;
    extrusion.outline = f.Points2("outline", 3);
    extrusion.depth = f.Positive("depth");
    extrusion.bevel = std::max(0.0f, f.Number("bevel", 0.0f));
    extrusion.bevelSegments = f.Integer("bevelSegments", extrusion.bevelSegments, 1, MaxSegments);
    extrusion.creaseDegrees = f.Number("crease", extrusion.creaseDegrees);
    // With no steps listed and no error, an extrusion can never make a plan differ from the
    // authored one.
    return Made(extrusion, request, 0.0f, {});
}

Piece ReadTube(const ModelFields& f, const Request& request) {
    const float budget = request.budget;
    f.AllowOnly(CommonFields, {"path", "radius", "sides", "smooth", "closed"});
    Tube tube;
    tube.path = f.Points3("path", 2);
    tube.radius = f.Positive("radius");
    const int sides = f.Integer("sides", tube.sides, 3, MaxSegments);
    tube.smoothSteps = f.Integer("smooth", 1, 1, MaxSmoothSteps);
    tube.closed = f.Boolean("closed", false);
    // Only the round cross-section is thinned out; the path and its smoothing stay as authored,
    // which leaves a single gap.
    tube.sides = StepsWithin(tube.radius, FullTurn, budget, sides, FewestTubeSides);
    return Made(tube, request, ChordGap(tube.radius, FullTurn, sides, tube.sides), {tube.sides});
}

/// The world-aligned box around `bounds` moved by `transform`.
Bounds Moved(const Bounds& bounds, const glm::mat4& transform) {
    const Matrix4x4 matrix = FromGlm(transform);
    const Vector3 low = bounds.Min();
    const Vector3 high = bounds.Max();
    // Starts from a corner of its own, as a default box could pull in a point that is not part of
    // the shape.
    Bounds moved(matrix.MultiplyPoint3x4(low), Vector3::Zero());
    // The bits of `corner` pick low or high for x, y and z; 5 is high x, low y, high z. All eight
    // are needed because a rotation can make any of them the outermost.
    for (int corner = 1; corner < 8; ++corner) {
        moved.Encapsulate(
            matrix.MultiplyPoint3x4({(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                                     (corner & 4) != 0 ? high.z : low.z}));
    }
    return moved;
}

/// Builds a model's mesh and, when asked, the boxes of its shapes: `parts` receives them in the space of the mesh
/// being built.
class Builder {
public:
    /// The included models read so far, by file: one model's builds share them.
    using Includes = std::map<std::string, Json, std::less<>>;

    /// `request.budget` is in the model's units.
    Builder(const ModelLoader& loader, Request request, Includes& includes)
        : _loader(loader), _request(request), _includes(includes) {}

    // The empty place makes error paths start at `parts[0]`. Without `parts` no boxes are
    // collected, and the result's mesh is empty when only planning.
    Piece BuildModel(const Json& root, const Context& context, std::vector<Bounds>* parts = nullptr) const {
        const ModelFields fields(root, context.file, "");
        fields.AllowOnly({"parts"}, {});
        Piece model;
        AddParts(fields, context, model, parts);
        return model;
    }

private:
    // Shared by whole models and groups; `out` gathers the meshes, the largest error and the steps
    // of the parts in file order.
    void AddParts(const ModelFields& owner, const Context& context, Piece& out, std::vector<Bounds>* boxes) const {
        const Json& parts = owner.Raw("parts");
        if (!parts.is_array()) {
            owner.Fail("parts", "expected a list of parts");
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const ModelFields part(parts[i], context.file, PartPlace(owner.PlaceOf("parts"), i, parts[i]));
            AddPart(part, context, out, boxes);
        }
    }

    void AddPart(const ModelFields& part, const Context& outer, Piece& out, std::vector<Bounds>* boxes) const {
        // A copy, so that what this part sets reaches its own contents but not its siblings.
        Context context = outer;
        if (part.Has("color")) {
            context.color = Recolored(outer, part.Text("color"));
            CheckColor(part, "color", context.color);
        }
        if (part.Has("material")) {
            context.material = part.Text("material");
            // Checked here for groups and includes too, where the slot is handed down to the parts
            // inside.
            if (std::find(std::begin(Materials), std::end(Materials), context.material) == std::end(Materials)) {
                part.Fail("material", fmt::format("unknown material slot '{}'", context.material));
            }
        }
        // The value is not needed, but reading it refuses a name that is not a string.
        part.Text("name", "");
        const glm::mat4 local = LocalMatrix(part);
        // Must come before the piece is built, because the readers divide the budget by it.
        // Multiplying the largest factor of every level gives an upper bound on the real
        // enlargement.
        context.scale *= LargestScale(local);
        std::vector<Bounds> pieceBoxes;
        const Piece piece = BuildPiece(part, context, boxes != nullptr ? &pieceBoxes : nullptr);
        // The piece's error is in its own units, and this part's scale brings it into the
        // parent's. Parts lie beside each other instead of adding up, so the largest counts.
        out.error = std::max(out.error, piece.error * LargestScale(local));
        // The walk visits parts in the same order every time, so lists from different budgets can
        // be compared entry by entry.
        out.steps.insert(out.steps.end(), piece.steps.begin(), piece.steps.end());
        // Copies add no steps, but the fields are read before the return below so that planning
        // finds the same errors in them.
        const std::vector<glm::mat4> mirrors = MirrorCopies(part);
        const std::vector<glm::mat4> steps = RepeatSteps(part);
        if (_request.planOnly) {
            return;
        }
        for (const glm::mat4& mirror : mirrors) {
            for (const glm::mat4& step : steps) {
                // A vertex is placed by the part first, then offset by the repeat, then mirrored,
                // so the whole row is reflected. A part at x = 1 repeated twice by 1 and mirrored
                // in x stands at 1, 2, -1 and -2. `Append` handles the reversed winding of
                // mirrored copies.
                out.mesh.Append(piece.mesh, FromGlm(mirror * step * local), SubMeshJoin::ByMaterial);
                for (const Bounds& box : pieceBoxes) {
                    // The boxes come back in the piece's own space and are moved once per level on
                    // the way out, so they end up in the model's space.
                    boxes->push_back(Moved(box, mirror * step * local));
                }
            }
        }
    }

    Piece BuildPiece(const ModelFields& part, const Context& context, std::vector<Bounds>* boxes) const {
        // Required for every part. Groups and includes are handled first, as they recurse and need
        // the context, while the readers see only fields and request.
        const std::string shape = part.Text("shape");
        if (shape == "group") {
            return BuildGroup(part, context, boxes);
        }
        if (shape == "model") {
            return BuildInclude(part, context, boxes);
        }
        using Reader = Piece (*)(const ModelFields&, const Request&);
        static const std::map<std::string, Reader, std::less<>> readers{
            {"box", ReadBox},     {"cylinder", ReadCylinder}, {"sphere", ReadSphere}, {"torus", ReadTorus},
            {"lathe", ReadLathe}, {"extrude", ReadExtrusion}, {"tube", ReadTube}};
        const auto reader = readers.find(shape);
        if (reader == readers.end()) {
            part.Fail("shape", fmt::format("unknown shape '{}'", shape));
        }
        // Turns the budget into the shape's own units: 0.1 for a shape enlarged 4 times leaves
        // 0.025. A part scaled to nothing gets no budget and keeps its authored steps.
        const Request request{context.scale > 0.0f ? _request.budget / context.scale : 0.0f, _request.planOnly};
        Piece piece = reader->second(part, request);
        if (_request.planOnly) {
            return piece;
        }
        // Shapes without vertices have no extent to report and add no box.
        if (boxes != nullptr && piece.mesh.VertexCount() > 0) {
            boxes->push_back(piece.mesh.GetBounds());
        }
        // The channel has to match the vertex count, so it is filled once the geometry exists. The
        // palette's colour becomes linear, as mesh colours are.
        piece.mesh.SetColors(std::vector<Color>(piece.mesh.VertexCount(), Palette::Linear(context.color)));
        Mesh filed;
        filed.Append(piece.mesh);
        // An empty mesh has no triangles to file under the slot, and `default` is what the shape
        // already carries.
        if (!filed.SubMeshes().empty() && context.material != "default") {
            filed = Retitled(filed, context.material);
        }
        return {std::move(filed), piece.error, std::move(piece.steps)};
    }

    // Rebuilds the mesh with all triangles in one sub-mesh of `material`, carrying over positions,
    // normals, colours and the first uv channel. Positions go first because the other setters
    // check against their count.
    static Mesh Retitled(const Mesh& mesh, const std::string& material) {
        Mesh result(mesh.Name());
        result.SetPositions(mesh.Positions());
        result.SetNormals(mesh.Normals());
        result.SetColors(mesh.Colors());
        result.SetUv(mesh.Uv());
        result.SetTriangles(mesh.Indices(), material);
        return result;
    }

    // Adds the part's own colour map to the inherited one, replacing entries of the same name.
    // Only colours named by parts inside go through it; the colour already inherited in
    // `context.color` stays.
    static Context WithRecolor(const ModelFields& part, Context context) {
        if (!part.Has("recolor")) {
            return context;
        }
        const Json& map = part.Raw("recolor");
        if (!map.is_object()) {
            part.Fail("recolor", "expected an object of colour names");
        }
        // Targets are resolved against the map as it was outside, not against entries just added.
        // Otherwise swapping `red` and `blue` would fail: once `blue` maps to `red`, the target
        // `blue` of the other entry would turn into `red` as well.
        const Context outer = context;
        for (const auto& [from, to] : map.items()) {
            if (!to.is_string()) {
                part.Fail("recolor", fmt::format("'{}' must map to a colour name", from));
            }
            const std::string target = Recolored(outer, to.get<std::string>());
            CheckColor(part, "recolor", target);
            context.recolor[from] = target;
        }
        return context;
    }

    // Yields its parts in the group's own space; `AddPart` applies the group's transform, mirrors
    // and repeats to the whole.
    Piece BuildGroup(const ModelFields& part, const Context& context, std::vector<Bounds>* boxes) const {
        part.AllowOnly(CommonFields, {"parts", "recolor"});
        Piece group;
        AddParts(part, WithRecolor(part, context), group, boxes);
        return group;
    }

    Piece BuildInclude(const ModelFields& part, const Context& context, std::vector<Bounds>* boxes) const {
        part.AllowOnly(CommonFields, {"path", "recolor"});
        const std::string path = part.Text("path");
        if (!ModelLoader::IsValidPath(path)) {
            part.Fail("path", fmt::format("'{}' is not a model path (lower-case words joined by '/')", path));
        }
        const std::string file = path + std::string(FileSuffix);
        // Looks for the file among all models around this one and the current one, so indirect
        // cycles are found too: when a includes b and b includes a, the second include of a fails.
        if (std::find(context.includes.begin(), context.includes.end(), file) != context.includes.end() ||
            context.file == file) {
            part.Fail("path", fmt::format("'{}' includes itself", path));
        }
        if (context.includes.size() >= MaxIncludeDepth) {
            part.Fail("path", "models are included too deeply");
        }
        Context inner = WithRecolor(part, context);
        // The current file joins the chain before `file` is overwritten. Colour, material, scale
        // and recolouring carry on into the included model.
        inner.includes.push_back(context.file);
        inner.file = file;
        auto included = _includes.find(file);
        // Each file is read at most once per `_includes`. Deeper includes may add entries while
        // this one is still being walked, which is fine because a std::map does not move its
        // elements.
        if (included == _includes.end()) {
            included = _includes.emplace(file, ReadJson(_loader.Root() / file, file)).first;
        }
        return BuildModel(included->second, inner, boxes);
    }

public:
    // `path` is what gets opened; `file` is the name shown in errors.
    static Json ReadJson(const std::filesystem::path& path, const std::string& file) {
        std::ifstream stream(path, std::ios::binary);
        if (!stream) {
            throw ModelError(file, "", "cannot open the file");
        }
        std::stringstream text;
        text << stream.rdbuf();
        return ParseText(text.str(), file);
    }

    static Json ParseText(std::string_view text, const std::string& file) {
        try {
            // The last two arguments turn on exceptions and let the files contain comments.
            return Json::parse(text, nullptr, true, true);
        } catch (const Json::parse_error& error) {
            const std::size_t end = std::min<std::size_t>(error.byte, text.size());
            const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
            throw ModelError(file, fmt::format("line {}", line), "not valid JSON");
        }
    }

private:
    // The loader and the include cache are held by reference, so both must outlive the builder.
    const ModelLoader& _loader;
    Request _request;
    Includes& _includes;
};

} // namespace

ModelLoader::ModelLoader(std::filesystem::path modelsRoot) : _root(std::move(modelsRoot)) {}

bool ModelLoader::IsValidPath(std::string_view modelPath) {
    if (modelPath.empty() || modelPath.front() == '/' || modelPath.back() == '/') {
        return false;
    }
    // Starting as if after a slash lets one test refuse an empty word anywhere. `props/tea_cup-2`
    // passes; `props//cup`, `Props/cup` and `cup.json` do not. As dots are refused, `..` cannot
    // occur.
    char previous = '/';
    for (char c : modelPath) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!word && !(c == '/' && previous != '/')) {
            return false;
        }
        previous = c;
    }
    return true;
}

namespace {

// Cuts the suffix off unconditionally, so `file` must end with it: `props/cup.json` names the mesh
// `props/cup`. `Validate` throws if a built mesh breaks an invariant.
Mesh Finished(Mesh mesh, const std::string& file) {
    mesh.SetName(file.substr(0, file.size() - FileSuffix.size()));
    mesh.Validate();
    return mesh;
}

// Coarser builds of one model, planned from its file (cheap: no geometry) and made where they save steps. Builds of
// the same steps are one.
class Coarsening {
public:
    Coarsening(const ModelLoader& loader, Json root, Context context)
        : _loader(loader), _root(std::move(root)), _context(std::move(context)) {}

    // An empty request has no budget, which keeps all authored steps.
    Mesh Authored() {
        return Finished(Builder(_loader, {}, _includes).BuildModel(_root, _context).mesh, _context.file);
    }

    // Answers null when the budget saves no steps, which tells the mesh to go on drawing itself.
    // Coarser builds get no coarsener of their own.
    std::shared_ptr<const Mesh> Make(float budget) {
        if (_authored.empty()) {
            // Planned on first use, so a mesh never asked for coarser builds does not pay for it.
            _authored = Builder(_loader, {.planOnly = true}, _includes).BuildModel(_root, _context).steps;
        }
        // A walk without geometry, so asking with many budgets stays cheap.
        const Piece plan = Builder(_loader, {budget, true}, _includes).BuildModel(_root, _context);
        if (plan.steps == _authored) {
            return nullptr;
        }
        // Different budgets often lead to the same steps and then share one mesh. If building
        // throws, the entry stays null and the next request for these steps tries again.
        auto& made = _made[plan.steps];
        if (made == nullptr) {
            made = std::make_shared<const Mesh>(
                Finished(Builder(_loader, {budget, false}, _includes).BuildModel(_root, _context).mesh, _context.file));
        }
        return made;
    }

private:
    // A copy, so that coarser builds still work after the loader that made the mesh is gone.
    ModelLoader _loader;
    Json _root;
    Context _context;
    // Shared by all builds of this model, so included files are not read again for each budget.
    Builder::Includes _includes;
    std::vector<int> _authored;
    std::map<std::vector<int>, std::shared_ptr<const Mesh>> _made;
};

// The model as authored, with coarser builds of itself for where it shows small.
Mesh BuildWithLevels(const ModelLoader& loader, Json root, const Context& context) {
    // Owned by the function given to the mesh, and so alive as long as some copy of the mesh keeps
    // that function.
    auto coarsening = std::make_shared<Coarsening>(loader, std::move(root), context);
    Mesh mesh = coarsening->Authored();
    // Set last, since any later change to the mesh would drop it.
    mesh.SetCoarsener([coarsening](float budget) { return coarsening->Make(budget); });
    return mesh;
}

} // namespace

Mesh ModelLoader::Load(std::string_view modelPath) const {
    // Composed before the check so that the error can name the file.
    const std::string file = std::string(modelPath) + std::string(FileSuffix);
    if (!IsValidPath(modelPath)) {
        throw ModelError(file, "", "not a model path (lower-case words joined by '/')");
    }
    Context context;
    context.file = file;
    return BuildWithLevels(*this, Builder::ReadJson(_root / file, file), context);
}

// Builds the model at its authored steps and keeps only the boxes, one for each copy of each shape
// that has vertices. A box is wrapped anew at each level of nesting, so rotated parts can get a
// looser box than their geometry needs.
std::vector<Bounds> ModelLoader::LoadPartBounds(std::string_view modelPath) const {
    const std::string file = std::string(modelPath) + std::string(FileSuffix);
    if (!IsValidPath(modelPath)) {
        throw ModelError(file, "", "not a model path (lower-case words joined by '/')");
    }
    Context context;
    context.file = file;
    Builder::Includes includes;
    std::vector<Bounds> parts;
    Builder(*this, {}, includes).BuildModel(Builder::ReadJson(_root / file, file), context, &parts);
    return parts;
}

// `fileName` is not checked as a model path: it serves for messages, the mesh's name and finding
// cycles, and no file of that name is opened. Includes in the text are still read from the
// loader's root.
Mesh ModelLoader::Parse(std::string_view text, std::string_view fileName) const {
    Context context;
    context.file = std::string(fileName);
    if (!context.file.ends_with(FileSuffix)) {
        // `Finished` cuts the suffix off again, so a name without one must get it here.
        context.file += FileSuffix;
    }
    return BuildWithLevels(*this, Builder::ParseText(text, context.file), context);
}

} // namespace engine
