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
constexpr std::string_view Materials[] = {"default", "glass", "emissive"};
constexpr int MaxSegments = 128;
constexpr int MaxSmoothSteps = 16;
constexpr int MaxRepeat = 256;
constexpr std::size_t MaxIncludeDepth = 16;

// The common fields of every part; each shape adds its own.
constexpr std::initializer_list<std::string_view> CommonFields = {"shape", "name",     "position", "rotation", "scale",
                                                                  "color", "material", "mirror",   "repeat"};

// What a part inherits from the groups and models around it.
struct Context {
    std::string file;
    std::vector<std::string> includes; // model paths from the outermost inwards
    std::map<std::string, std::string, std::less<>> recolor;
    std::string color{DefaultColor};
    std::string material{"default"};
};

std::string PartPlace(const std::string& listPlace, std::size_t index, const Json& part) {
    std::string place = fmt::format("{}[{}]", listPlace, index);
    if (part.is_object() && part.contains("name") && part["name"].is_string()) {
        place += fmt::format(" \"{}\"", part["name"].get<std::string>());
    }
    return place;
}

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

void CheckColor(const ModelFields& fields, std::string_view key, const std::string& name) {
    if (!Palette::Contains(name)) {
        fields.Fail(key, fmt::format("unknown colour '{}'", name));
    }
}

glm::mat4 LocalMatrix(const ModelFields& fields) {
    const glm::vec3 position = ToGlm(fields.Vector("position", Vector3::Zero()));
    const glm::vec3 degrees = ToGlm(fields.Vector("rotation", Vector3::Zero()));
    const glm::vec3 scale = ToGlm(fields.Scale("scale"));
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0}); // Euler angles apply Z, then X, then Y
    m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
    return glm::scale(m, scale);
}

// Mirror planes through the parent's origin; every combination of the listed axes adds one copy.
std::vector<glm::mat4> MirrorCopies(const ModelFields& fields) {
    std::vector<glm::mat4> copies{glm::mat4(1.0f)};
    if (!fields.Has("mirror")) {
        return copies;
    }
    const Json& raw = fields.Raw("mirror");
    const std::vector<Json> axes = raw.is_array() ? std::vector<Json>(raw.begin(), raw.end()) : std::vector<Json>{raw};
    for (const Json& axis : axes) {
        const std::string name = axis.is_string() ? axis.get<std::string>() : std::string();
        if (name != "x" && name != "y" && name != "z") {
            fields.Fail("mirror", "expected \"x\", \"y\" or \"z\", or a list of them");
        }
        glm::vec3 flip(1.0f);
        flip[name[0] - 'x'] = -1.0f;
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
    const ModelFields repeat(fields.Raw("repeat"), fields.File(), fields.PlaceOf("repeat"));
    repeat.AllowOnly({"count", "step"}, {});
    if (!repeat.Has("count")) {
        repeat.Fail("count", "missing");
    }
    const int count = repeat.Integer("count", 1, 1, MaxRepeat);
    const glm::vec3 step = ToGlm(repeat.Vector("step", Vector3::Zero()));
    std::vector<glm::mat4> steps;
    for (int i = 0; i < count; ++i) {
        steps.push_back(glm::translate(glm::mat4(1.0f), step * static_cast<float>(i)));
    }
    return steps;
}

Mesh ReadBox(const ModelFields& f) {
    f.AllowOnly(CommonFields, {"size", "radius", "segments"});
    if (!f.Has("size")) {
        f.Fail("size", "missing");
    }
    RoundedBox box;
    box.size = f.Vector("size", Vector3::One());
    if (box.size.x <= 0.0f || box.size.y <= 0.0f || box.size.z <= 0.0f) {
        f.Fail("size", "must be above zero on every axis");
    }
    box.radius = std::max(0.0f, f.Number("radius", 0.0f));
    box.segments = f.Integer("segments", box.segments, 1, MaxSegments);
    return box.Build();
}

Mesh ReadCylinder(const ModelFields& f) {
    f.AllowOnly(CommonFields,
                {"radius", "topRadius", "height", "bevel", "segments", "bevelSegments", "hollow", "wall", "bottom"});
    Cylinder cylinder;
    cylinder.radius = f.Positive("radius");
    cylinder.topRadius = f.Positive("topRadius", cylinder.radius);
    cylinder.height = f.Positive("height");
    cylinder.bevel = std::max(0.0f, f.Number("bevel", 0.0f));
    cylinder.segments = f.Integer("segments", cylinder.segments, 3, MaxSegments);
    cylinder.bevelSegments = f.Integer("bevelSegments", cylinder.bevelSegments, 1, MaxSegments);
    cylinder.hollow = f.Boolean("hollow", false);
    cylinder.wall = f.Positive("wall", cylinder.wall);
    cylinder.bottom = f.Positive("bottom", cylinder.wall);
    if (cylinder.hollow && cylinder.wall >= std::min(cylinder.radius, cylinder.topRadius)) {
        f.Fail("wall", "must be thinner than the radius");
    }
    return cylinder.Build();
}

Mesh ReadSphere(const ModelFields& f) {
    f.AllowOnly(CommonFields, {"radius", "rings", "segments", "squash"});
    Sphere sphere;
    sphere.radius = f.Positive("radius");
    sphere.rings = f.Integer("rings", sphere.rings, 2, MaxSegments);
    sphere.segments = f.Integer("segments", sphere.segments, 3, MaxSegments);
    sphere.squash = f.Positive("squash", 1.0f);
    return sphere.Build();
}

Mesh ReadTorus(const ModelFields& f) {
    f.AllowOnly(CommonFields, {"majorRadius", "minorRadius", "segments", "sides", "arc"});
    Torus torus;
    torus.majorRadius = f.Positive("majorRadius");
    torus.minorRadius = f.Positive("minorRadius");
    torus.segments = f.Integer("segments", torus.segments, 3, MaxSegments);
    torus.sides = f.Integer("sides", torus.sides, 3, MaxSegments);
    torus.arc = f.Positive("arc", torus.arc);
    return torus.Build();
}

Mesh ReadLathe(const ModelFields& f) {
    f.AllowOnly(CommonFields, {"profile", "segments", "smooth", "crease"});
    Lathe lathe;
    lathe.profile = f.Points2("profile", 2);
    for (std::size_t i = 0; i < lathe.profile.size(); ++i) {
        if (lathe.profile[i].x < 0.0f) {
            f.Fail(fmt::format("profile[{}]", i), "a radius may not be negative");
        }
    }
    lathe.segments = f.Integer("segments", lathe.segments, 3, MaxSegments);
    lathe.smoothSteps = f.Integer("smooth", 1, 1, MaxSmoothSteps);
    lathe.creaseDegrees = f.Number("crease", lathe.creaseDegrees);
    return lathe.Build();
}

Mesh ReadExtrusion(const ModelFields& f) {
    f.AllowOnly(CommonFields, {"outline", "depth", "bevel", "bevelSegments", "crease"});
    Extrusion extrusion;
    extrusion.outline = f.Points2("outline", 3);
    extrusion.depth = f.Positive("depth");
    extrusion.bevel = std::max(0.0f, f.Number("bevel", 0.0f));
    extrusion.bevelSegments = f.Integer("bevelSegments", extrusion.bevelSegments, 1, MaxSegments);
    extrusion.creaseDegrees = f.Number("crease", extrusion.creaseDegrees);
    return extrusion.Build();
}

Mesh ReadTube(const ModelFields& f) {
    f.AllowOnly(CommonFields, {"path", "radius", "sides", "smooth", "closed"});
    Tube tube;
    tube.path = f.Points3("path", 2);
    tube.radius = f.Positive("radius");
    tube.sides = f.Integer("sides", tube.sides, 3, MaxSegments);
    tube.smoothSteps = f.Integer("smooth", 1, 1, MaxSmoothSteps);
    tube.closed = f.Boolean("closed", false);
    return tube.Build();
}

/// The world-aligned box around `bounds` moved by `transform`.
Bounds Moved(const Bounds& bounds, const glm::mat4& transform) {
    const Matrix4x4 matrix = FromGlm(transform);
    const Vector3 low = bounds.Min();
    const Vector3 high = bounds.Max();
    Bounds moved(matrix.MultiplyPoint3x4(low), Vector3::Zero());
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
    explicit Builder(const ModelLoader& loader) : _loader(loader) {}

    Mesh BuildModel(const Json& root, const Context& context, std::vector<Bounds>* parts = nullptr) const {
        const ModelFields fields(root, context.file, "");
        fields.AllowOnly({"parts"}, {});
        Mesh mesh;
        AddParts(fields, context, mesh, parts);
        return mesh;
    }

private:
    void AddParts(const ModelFields& owner, const Context& context, Mesh& out, std::vector<Bounds>* boxes) const {
        const Json& parts = owner.Raw("parts");
        if (!parts.is_array()) {
            owner.Fail("parts", "expected a list of parts");
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const ModelFields part(parts[i], context.file, PartPlace(owner.PlaceOf("parts"), i, parts[i]));
            AddPart(part, context, out, boxes);
        }
    }

    void AddPart(const ModelFields& part, const Context& outer, Mesh& out, std::vector<Bounds>* boxes) const {
        Context context = outer;
        if (part.Has("color")) {
            context.color = Recolored(outer, part.Text("color"));
            CheckColor(part, "color", context.color);
        }
        if (part.Has("material")) {
            context.material = part.Text("material");
            if (std::find(std::begin(Materials), std::end(Materials), context.material) == std::end(Materials)) {
                part.Fail("material", fmt::format("unknown material slot '{}'", context.material));
            }
        }
        part.Text("name", "");
        std::vector<Bounds> pieceBoxes;
        const Mesh piece = BuildPiece(part, context, boxes != nullptr ? &pieceBoxes : nullptr);
        const glm::mat4 local = LocalMatrix(part);
        for (const glm::mat4& mirror : MirrorCopies(part)) {
            for (const glm::mat4& step : RepeatSteps(part)) {
                out.Append(piece, FromGlm(mirror * step * local), SubMeshJoin::ByMaterial);
                for (const Bounds& box : pieceBoxes) {
                    boxes->push_back(Moved(box, mirror * step * local));
                }
            }
        }
    }

    Mesh BuildPiece(const ModelFields& part, const Context& context, std::vector<Bounds>* boxes) const {
        const std::string shape = part.Text("shape");
        if (shape == "group") {
            return BuildGroup(part, context, boxes);
        }
        if (shape == "model") {
            return BuildInclude(part, context, boxes);
        }
        using Reader = Mesh (*)(const ModelFields&);
        static const std::map<std::string, Reader, std::less<>> readers{
            {"box", ReadBox},     {"cylinder", ReadCylinder}, {"sphere", ReadSphere}, {"torus", ReadTorus},
            {"lathe", ReadLathe}, {"extrude", ReadExtrusion}, {"tube", ReadTube}};
        const auto reader = readers.find(shape);
        if (reader == readers.end()) {
            part.Fail("shape", fmt::format("unknown shape '{}'", shape));
        }
        Mesh piece = reader->second(part);
        if (boxes != nullptr && piece.VertexCount() > 0) {
            boxes->push_back(piece.GetBounds());
        }
        piece.SetColors(std::vector<Color>(piece.VertexCount(), Palette::Linear(context.color)));
        Mesh filed;
        filed.Append(piece);
        if (!filed.SubMeshes().empty() && context.material != "default") {
            filed = Retitled(filed, context.material);
        }
        return filed;
    }

    static Mesh Retitled(const Mesh& mesh, const std::string& material) {
        Mesh result(mesh.Name());
        result.SetPositions(mesh.Positions());
        result.SetNormals(mesh.Normals());
        result.SetColors(mesh.Colors());
        result.SetUv(mesh.Uv());
        result.SetTriangles(mesh.Indices(), material);
        return result;
    }

    static Context WithRecolor(const ModelFields& part, Context context) {
        if (!part.Has("recolor")) {
            return context;
        }
        const Json& map = part.Raw("recolor");
        if (!map.is_object()) {
            part.Fail("recolor", "expected an object of colour names");
        }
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

    Mesh BuildGroup(const ModelFields& part, const Context& context, std::vector<Bounds>* boxes) const {
        part.AllowOnly(CommonFields, {"parts", "recolor"});
        Mesh group;
        AddParts(part, WithRecolor(part, context), group, boxes);
        return group;
    }

    Mesh BuildInclude(const ModelFields& part, const Context& context, std::vector<Bounds>* boxes) const {
        part.AllowOnly(CommonFields, {"path", "recolor"});
        const std::string path = part.Text("path");
        if (!ModelLoader::IsValidPath(path)) {
            part.Fail("path", fmt::format("'{}' is not a model path (lower-case words joined by '/')", path));
        }
        const std::string file = path + std::string(FileSuffix);
        if (std::find(context.includes.begin(), context.includes.end(), file) != context.includes.end() ||
            context.file == file) {
            part.Fail("path", fmt::format("'{}' includes itself", path));
        }
        if (context.includes.size() >= MaxIncludeDepth) {
            part.Fail("path", "models are included too deeply");
        }
        Context inner = WithRecolor(part, context);
        inner.includes.push_back(context.file);
        inner.file = file;
        return BuildModel(ReadJson(_loader.Root() / file, file), inner, boxes);
    }

public:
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
            return Json::parse(text, nullptr, true, true);
        } catch (const Json::parse_error& error) {
            const std::size_t end = std::min<std::size_t>(error.byte, text.size());
            const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
            throw ModelError(file, fmt::format("line {}", line), "not valid JSON");
        }
    }

private:
    const ModelLoader& _loader;
};

} // namespace

ModelLoader::ModelLoader(std::filesystem::path modelsRoot) : _root(std::move(modelsRoot)) {}

bool ModelLoader::IsValidPath(std::string_view modelPath) {
    if (modelPath.empty() || modelPath.front() == '/' || modelPath.back() == '/') {
        return false;
    }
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

Mesh Finished(Mesh mesh, const std::string& file) {
    mesh.SetName(file.substr(0, file.size() - FileSuffix.size()));
    mesh.Validate();
    return mesh;
}

} // namespace

Mesh ModelLoader::Load(std::string_view modelPath) const {
    const std::string file = std::string(modelPath) + std::string(FileSuffix);
    if (!IsValidPath(modelPath)) {
        throw ModelError(file, "", "not a model path (lower-case words joined by '/')");
    }
    Context context;
    context.file = file;
    const Builder builder(*this);
    return Finished(builder.BuildModel(Builder::ReadJson(_root / file, file), context), file);
}

std::vector<Bounds> ModelLoader::LoadPartBounds(std::string_view modelPath) const {
    const std::string file = std::string(modelPath) + std::string(FileSuffix);
    if (!IsValidPath(modelPath)) {
        throw ModelError(file, "", "not a model path (lower-case words joined by '/')");
    }
    Context context;
    context.file = file;
    const Builder builder(*this);
    std::vector<Bounds> parts;
    builder.BuildModel(Builder::ReadJson(_root / file, file), context, &parts);
    return parts;
}

Mesh ModelLoader::Parse(std::string_view text, std::string_view fileName) const {
    Context context;
    context.file = std::string(fileName);
    if (!context.file.ends_with(FileSuffix)) {
        context.file += FileSuffix;
    }
    const Builder builder(*this);
    return Finished(builder.BuildModel(Builder::ParseText(text, context.file), context), context.file);
}

} // namespace engine
