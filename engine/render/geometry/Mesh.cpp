/*
 * Holds a triangle mesh as parallel per-vertex channels plus one index buffer cut into
 * back-to-back sub-mesh ranges. A channel is either empty or as long as the positions, so
 * positions go in first; channels and triangles are checked against them before being stored.
 * Edits end in Touch, which gives a new version and drops the coarser builds that LevelWithin
 * caches. Append and Combine grow a mesh through CopyVertices, which pads missing channels, and
 * InsertIntoSubMesh, which keeps the ranges contiguous.
 */
#include "engine/render/geometry/Mesh.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/geometry/GlmBridge.h"

namespace engine {

using geometry::FromGlm;
using geometry::SafeNormalize;
using geometry::ToGlm;

namespace {

// Tolerances share a coarser build within a quarter of an octave: the build strays by at most the least of them.
constexpr float ToleranceStepsPerOctave = 4.0f;
// Marks a source vertex that Combine has not yet given a place in the result.
constexpr std::uint32_t NotPicked = std::numeric_limits<std::uint32_t>::max();

std::atomic<std::uint64_t> g_lastVersion{0};

// Grows one channel so that it stays either empty or full length. An empty `pick` means all source
// vertices, in order. With 4 target vertices without colours and 3 source vertices that have them,
// the result is 4 fallbacks followed by the 3 colours.
template <class T>
void AppendChannel(std::vector<T>& target, std::size_t targetCount, const std::vector<T>& source,
                   std::span<const std::uint32_t> pick, std::size_t sourceCount, const T& fallback) {
    if (target.empty() && source.empty()) {
        return;
    }
    target.resize(targetCount, fallback);
    if (source.empty()) {
        target.resize(targetCount + (pick.empty() ? sourceCount : pick.size()), fallback);
    } else if (pick.empty()) {
        target.insert(target.end(), source.begin(), source.end());
    } else {
        for (std::uint32_t index : pick) {
            target.push_back(source[index]);
        }
    }
}

void TransformDirections(std::span<Vector3> directions, const glm::mat3& normalMatrix) {
    for (Vector3& direction : directions) {
        direction = FromGlm(SafeNormalize(normalMatrix * ToGlm(direction)));
    }
}

// Orders by x, then y, then z, so sorting puts equal positions side by side. NaN must be kept out,
// since it breaks the strict weak ordering that std::sort requires.
bool LessByPosition(const Vector3& a, const Vector3& b) {
    if (a.x != b.x) {
        return a.x < b.x;
    }
    if (a.y != b.y) {
        return a.y < b.y;
    }
    return a.z < b.z;
}

bool HasNaN(const Vector3& v) {
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

} // namespace

Mesh::Mesh(std::string name) : _name(std::move(name)) {
    Touch();
}

// Must follow each change to the geometry. The counter is shared by all meshes, so a number is not
// handed out twice. The coarsener goes along with its builds, so SetCoarsener has to come after
// the last edit.
void Mesh::Touch() {
    _version = ++g_lastVersion;
    _coarser.reset();
}

// An empty function turns coarser builds off. The version stays, as the full geometry has not
// changed.
void Mesh::SetCoarsener(MeshCoarsener coarsener) {
    _coarser = coarsener ? std::make_shared<Coarser>(Coarser{std::move(coarsener), {}}) : nullptr;
}

// Rounds the tolerance down to a step: 0.1 gives floor(4 * -3.32) = -14, so the coarsener is asked
// for 2^(-14/4), about 0.088. Zero, negative, NaN and infinite tolerances get the full mesh. The
// cache holds the returned build, so the reference must not be kept past the next edit.
const Mesh& Mesh::LevelWithin(float tolerance) const {
    if (_coarser == nullptr || !(tolerance > 0.0f) || !std::isfinite(tolerance)) {
        return *this;
    }
    const int step = static_cast<int>(std::floor(ToleranceStepsPerOctave * std::log2(tolerance)));
    // The empty entry goes in before the build is tried, so one that throws leaves null behind:
    // later calls for that step get the full mesh without trying or logging again.
    auto [build, added] = _coarser->builds.try_emplace(step);
    if (added) {
        try {
            build->second = _coarser->make(std::exp2(static_cast<float>(step) / ToleranceStepsPerOctave));
        } catch (const std::exception& error) {
            Log::Error("A coarser build of mesh '{}' failed: {}", _name, error.what());
        }
    }
    return build->second != nullptr ? *build->second : *this;
}

// With an unchanged count the other channels and the triangles stay, though normals are not
// recomputed. With another count they would no longer match the vertices, so they are dropped and
// must be set again.
void Mesh::SetPositions(std::vector<Vector3> positions) {
    if (positions.size() != _positions.size()) {
        _normals.clear();
        _colors.clear();
        _uv.clear();
        _uv2.clear();
        _outlineNormals.clear();
        _indices.clear();
        _subMeshes.clear();
    }
    _positions = std::move(positions);
    RecalculateBounds();
    Touch();
}

// Empty passes, which is how a channel is removed. The setters call this before storing, so a
// throw leaves the mesh as it was.
void Mesh::CheckChannel(std::size_t size, const char* channel) const {
    if (size != 0 && size != _positions.size()) {
        throw ArgumentOutOfRangeError(
            fmt::format("mesh '{}': {} has {} entries for {} vertices", _name, channel, size, _positions.size()));
    }
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckChannel(normals.size(), "normals");
    _normals = std::move(normals);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    CheckChannel(colors.size(), "colours");
    _colors = std::move(colors);
    Touch();
}

void Mesh::SetUv(std::vector<Vector2> uv) {
    CheckChannel(uv.size(), "uv");
    _uv = std::move(uv);
    Touch();
}

void Mesh::SetUv2(std::vector<Vector2> uv2) {
    CheckChannel(uv2.size(), "uv2");
    _uv2 = std::move(uv2);
    Touch();
}

void Mesh::SetOutlineNormals(std::vector<Vector3> outlineNormals) {
    CheckChannel(outlineNormals.size(), "outline normals");
    _outlineNormals = std::move(outlineNormals);
    Touch();
}

// An empty list passes. Positions must be set first: without vertices, any index is past the end.
void Mesh::CheckIndices(std::span<const std::uint32_t> indices) const {
    if (indices.size() % 3 != 0) {
        throw ArgumentOutOfRangeError(
            fmt::format("mesh '{}': {} indices do not make whole triangles", _name, indices.size()));
    }
    for (std::uint32_t index : indices) {
        if (index >= _positions.size()) {
            throw ArgumentOutOfRangeError(
                fmt::format("mesh '{}': index {} past {} vertices", _name, index, _positions.size()));
        }
    }
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, std::string material) {
    CheckIndices(indices);
    _subMeshes.assign(1, SubMesh{0, static_cast<std::uint32_t>(indices.size()), std::move(material)});
    _indices = std::move(indices);
    Touch();
}

// Adds a separate range even when the material is already in use. `indices` must not view this
// mesh's own buffer, which the insert may reallocate.
void Mesh::AddSubMesh(std::span<const std::uint32_t> indices, std::string material) {
    CheckIndices(indices);
    _subMeshes.push_back(SubMesh{static_cast<std::uint32_t>(_indices.size()),
                                 static_cast<std::uint32_t>(indices.size()), std::move(material)});
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    Touch();
}

int Mesh::FindSubMesh(std::string_view material) const {
    for (std::size_t i = 0; i < _subMeshes.size(); ++i) {
        if (_subMeshes[i].material == material) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Mesh::Clear() {
    // Taken out first so that the name survives the assignment, which resets the rest and brings a
    // new version.
    std::string name = std::move(_name);
    *this = Mesh(std::move(name));
}

void Mesh::RecalculateBounds() {
    if (_positions.empty()) {
        _bounds = Bounds();
        return;
    }
    glm::vec3 lo = ToGlm(_positions.front());
    glm::vec3 hi = lo;
    for (const Vector3& p : _positions) {
        lo = glm::min(lo, ToGlm(p));
        hi = glm::max(hi, ToGlm(p));
    }
    _bounds = Bounds::FromMinMax(FromGlm(lo), FromGlm(hi));
}

// Returns the index of the first copied vertex, which callers add to the copied indices. They also
// refresh bounds and version. `source` must be another mesh, since its channels are read while
// these grow.
std::uint32_t Mesh::CopyVertices(const Mesh& source, const Matrix4x4& transform, std::span<const std::uint32_t> pick) {
    const std::size_t base = _positions.size();
    const std::size_t sourceCount = source.VertexCount();
    AppendChannel(_normals, base, source._normals, pick, sourceCount, Vector3());
    AppendChannel(_colors, base, source._colors, pick, sourceCount, Color::White());
    AppendChannel(_uv, base, source._uv, pick, sourceCount, Vector2());
    AppendChannel(_uv2, base, source._uv2, pick, sourceCount, Vector2());
    AppendChannel(_outlineNormals, base, source._outlineNormals, pick, sourceCount, Vector3());
    AppendChannel(_positions, base, source._positions, pick, sourceCount, Vector3());

    const glm::mat4 matrix = ToGlm(transform);
    if (matrix != glm::mat4(1.0f)) {
        for (std::size_t i = base; i < _positions.size(); ++i) {
            _positions[i] = FromGlm(glm::vec3(matrix * glm::vec4(ToGlm(_positions[i]), 1.0f)));
        }
        // Normals need the inverse transpose to stay perpendicular to a stretched surface: under a
        // scale of (2, 1, 1), (0.71, 0.71, 0) becomes (0.35, 0.71, 0), then (0.45, 0.89, 0) once
        // normalised.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        if (!_normals.empty()) {
            TransformDirections(std::span(_normals).subspan(base), normalMatrix);
        }
        if (!_outlineNormals.empty()) {
            TransformDirections(std::span(_outlineNormals).subspan(base), normalMatrix);
        }
    }
    return static_cast<std::uint32_t>(base);
}

// A new range starts empty at the buffer's end, where the previous one stops, so the ranges stay
// contiguous.
std::size_t Mesh::SubMeshFor(const std::string& material, SubMeshJoin join) {
    const int existing = join == SubMeshJoin::ByMaterial ? FindSubMesh(material) : -1;
    if (existing >= 0) {
        return static_cast<std::size_t>(existing);
    }
    _subMeshes.push_back(SubMesh{static_cast<std::uint32_t>(_indices.size()), 0, material});
    return _subMeshes.size() - 1;
}

// Later ranges shift by the inserted count: with ranges of 6 and 3 indices, adding 3 to the first
// moves the second's start from 6 to 9. The indices must already count from this mesh's first
// vertex.
void Mesh::InsertIntoSubMesh(std::size_t subMesh, std::span<const std::uint32_t> indices) {
    SubMesh& target = _subMeshes[subMesh];
    const auto at = _indices.begin() + target.indexStart + target.indexCount;
    _indices.insert(at, indices.begin(), indices.end());
    target.indexCount += static_cast<std::uint32_t>(indices.size());
    for (std::size_t i = subMesh + 1; i < _subMeshes.size(); ++i) {
        _subMeshes[i].indexStart += static_cast<std::uint32_t>(indices.size());
    }
}

void Mesh::Append(const Mesh& source, const Matrix4x4& transform, SubMeshJoin join) {
    if (&source == this) {
        // The copy is what keeps the source whole while this mesh grows.
        const Mesh copy = source; // NOLINT(performance-unnecessary-copy-initialization)
        Append(copy, transform, join);
        return;
    }
    // A negative determinant means the transform mirrors, which reverses the winding; swapping two
    // corners of each triangle restores it.
    const bool mirrored = glm::determinant(glm::mat3(ToGlm(transform))) < 0.0f;
    const std::uint32_t base = CopyVertices(source, transform, {});
    std::vector<std::uint32_t> moved;
    for (const SubMesh& part : source._subMeshes) {
        moved.assign(source._indices.begin() + part.indexStart,
                     source._indices.begin() + part.indexStart + part.indexCount);
        for (std::size_t i = 0; i < moved.size(); i += 3) {
            moved[i] += base;
            moved[i + 1] += base;
            moved[i + 2] += base;
            if (mirrored) {
                std::swap(moved[i + 1], moved[i + 2]);
            }
        }
        InsertIntoSubMesh(SubMeshFor(part.material, join), moved);
    }
    RecalculateBounds();
    Touch();
}

// Takes one sub-mesh per entry; entries do not share vertices even when they come from the same
// mesh. With `mergeSubMeshes` all triangles go into sub-mesh 0 under the first entry's material,
// otherwise each entry keeps its own range, even for equal materials.
Mesh Mesh::Combine(std::span<const MeshCombineEntry> entries, bool mergeSubMeshes, bool useMatrices, std::string name) {
    Mesh result(std::move(name));
    std::vector<std::uint32_t> remap;
    std::vector<std::uint32_t> pick;
    std::vector<std::uint32_t> indices;
    for (const MeshCombineEntry& entry : entries) {
        if (entry.mesh == nullptr) {
            throw ArgumentNullError("mesh");
        }
        const Mesh& source = *entry.mesh;
        if (entry.subMeshIndex >= source._subMeshes.size()) {
            throw ArgumentOutOfRangeError(
                fmt::format("mesh '{}' has no sub-mesh {}", source._name, entry.subMeshIndex));
        }
        const SubMesh& part = source._subMeshes[entry.subMeshIndex];
        const auto first = source._indices.begin() + part.indexStart;
        const std::span<const std::uint32_t> sourceIndices(first, first + part.indexCount);

        remap.assign(source.VertexCount(), NotPicked);
        pick.clear();
        // Numbers vertices by first use: indices 7, 9, 12, 9, 7, 15 give the pick 7, 9, 12, 15 and
        // become 0, 1, 2, 1, 0, 3, to which `base` is added below.
        for (std::uint32_t index : sourceIndices) {
            if (remap[index] == NotPicked) {
                remap[index] = static_cast<std::uint32_t>(pick.size());
                pick.push_back(index);
            }
        }
        const Matrix4x4 transform = useMatrices ? entry.transform : Matrix4x4::Identity();
        const bool mirrored = glm::determinant(glm::mat3(ToGlm(transform))) < 0.0f;
        const std::uint32_t base = result.CopyVertices(source, transform, pick);
        indices.clear();
        for (std::size_t i = 0; i < sourceIndices.size(); i += 3) {
            const std::uint32_t a = base + remap[sourceIndices[i]];
            const std::uint32_t b = base + remap[sourceIndices[i + 1]];
            const std::uint32_t c = base + remap[sourceIndices[i + 2]];
            indices.insert(indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
        }
        const bool joinFirst = mergeSubMeshes && !result._subMeshes.empty();
        result.InsertIntoSubMesh(joinFirst ? 0 : result.SubMeshFor(part.material, SubMeshJoin::Separate), indices);
    }
    result.RecalculateBounds();
    result.Touch();
    return result;
}

// Needs one normal per vertex, or SmoothNormals throws and the old outline normals stay.
void Mesh::RecalculateOutlineNormals() {
    SetOutlineNormals(SmoothNormals(_positions, _normals));
}

void Mesh::Validate() const {
    const auto fail = [&](const std::string& what) {
        throw InvalidOperationError(fmt::format("mesh '{}': {}", _name, what));
    };
    const std::size_t count = _positions.size();
    const std::pair<const char*, std::size_t> channels[] = {{"normals", _normals.size()},
                                                            {"colours", _colors.size()},
                                                            {"uv", _uv.size()},
                                                            {"uv2", _uv2.size()},
                                                            {"outline normals", _outlineNormals.size()}};
    for (const auto& [channel, size] : channels) {
        if (size != 0 && size != count) {
            fail(fmt::format("{} has {} entries for {} vertices", channel, size, count));
        }
    }
    // Each range must start where the one before it ended: counts of 6 and 3 need starts 0 and 6
    // and a buffer of 9 indices.
    std::uint32_t expectedStart = 0;
    for (const SubMesh& part : _subMeshes) {
        if (part.indexStart != expectedStart || part.indexCount % 3 != 0) {
            fail(fmt::format("sub-mesh '{}' does not continue the index buffer in whole triangles", part.material));
        }
        expectedStart += part.indexCount;
    }
    if (expectedStart != _indices.size()) {
        fail("sub-meshes do not cover the index buffer");
    }
    for (std::uint32_t index : _indices) {
        if (index >= count) {
            fail(fmt::format("index {} past {} vertices", index, count));
        }
    }
}

// Gives vertices at the same position one common normal, so that moving them along it keeps the
// seam closed. Vertices alone at their position, or with NaN in it, keep their normal untouched,
// not even normalised.
std::vector<Vector3> SmoothNormals(std::span<const Vector3> positions, std::span<const Vector3> normals) {
    if (positions.size() != normals.size()) {
        throw ArgumentOutOfRangeError(
            fmt::format("{} positions but {} normals to smooth", positions.size(), normals.size()));
    }
    std::vector<Vector3> result(normals.begin(), normals.end());
    std::vector<std::uint32_t> order;
    order.reserve(positions.size());
    for (std::uint32_t i = 0; i < positions.size(); ++i) {
        if (!HasNaN(positions[i])) { // NaN equals nothing, not even itself
            order.push_back(i);
        }
    }
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (LessByPosition(positions[a], positions[b])) {
            return true;
        }
        return !LessByPosition(positions[b], positions[a]) && a < b; // equal places keep their order
    });
    for (std::size_t begin = 0; begin < order.size();) {
        std::size_t end = begin + 1;
        while (end < order.size() && positions[order[end]] == positions[order[begin]]) {
            ++end;
        }
        if (end - begin > 1) {
            // Three cube faces meeting at a corner, (1, 0, 0), (0, 1, 0) and (0, 0, 1), give about
            // (0.58, 0.58, 0.58). Normals that cancel out give zero.
            glm::vec3 sum(0.0f);
            for (std::size_t i = begin; i < end; ++i) {
                sum += ToGlm(normals[order[i]]);
            }
            const Vector3 smoothed = FromGlm(SafeNormalize(sum));
            for (std::size_t i = begin; i < end; ++i) {
                result[order[i]] = smoothed;
            }
        }
        begin = end;
    }
    return result;
}

} // namespace engine
