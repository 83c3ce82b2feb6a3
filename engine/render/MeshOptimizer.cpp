/*
 * Welds a mesh's duplicate vertices by walking its indices and giving each distinct vertex a new
 * number at first use. Welder's hash narrows the candidates and its full comparison decides. The
 * channels and triangles are then rebuilt from two tables: remap, from old number to new, and
 * kept, from new to old.
 */
#include "engine/render/MeshOptimizer.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/render/geometry/Mesh.h"

namespace engine {

namespace {

constexpr std::uint32_t Unseen = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t HashPrime = 1099511628211ull;
constexpr std::uint64_t HashSeed = 14695981039346656037ull;

void Mix(std::uint64_t& hash, float value) {
    hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * HashPrime;
}

// An empty channel means the mesh does not have it, so it cannot tell two vertices apart.
template <class T>
bool SameAt(const std::vector<T>& channel, std::uint32_t a, std::uint32_t b) {
    return channel.empty() || channel[a] == channel[b];
}

class Welder {
public:
    explicit Welder(const Mesh& mesh) : _mesh(mesh) {}

    bool Same(std::uint32_t a, std::uint32_t b) const {
        return _mesh.Positions()[a] == _mesh.Positions()[b] && SameAt(_mesh.Normals(), a, b) &&
               SameAt(_mesh.Colors(), a, b) && SameAt(_mesh.Uv(), a, b) && SameAt(_mesh.Uv2(), a, b) &&
               SameAt(_mesh.OutlineNormals(), a, b);
    }

    // Colours, second UVs and outline normals are left out. Vertices that differ only there share
    // a bucket, and Same keeps them apart.
    std::uint64_t Hash(std::uint32_t v) const {
        std::uint64_t hash = HashSeed;
        const Vector3& p = _mesh.Positions()[v];
        Mix(hash, p.x);
        Mix(hash, p.y);
        Mix(hash, p.z);
        if (!_mesh.Normals().empty()) {
            const Vector3& n = _mesh.Normals()[v];
            Mix(hash, n.x);
            Mix(hash, n.y);
            Mix(hash, n.z);
        }
        if (!_mesh.Uv().empty()) {
            Mix(hash, _mesh.Uv()[v].x);
            Mix(hash, _mesh.Uv()[v].y);
        }
        return hash;
    }

private:
    const Mesh& _mesh;
};

// Gathers a channel in its new order: element i comes from old vertex kept[i]. An empty channel
// stays empty.
template <class T>
std::vector<T> Pick(const std::vector<T>& channel, const std::vector<std::uint32_t>& kept) {
    std::vector<T> result;
    if (channel.empty()) {
        return result;
    }
    result.reserve(kept.size());
    for (std::uint32_t v : kept) {
        result.push_back(channel[v]);
    }
    return result;
}

} // namespace

// For example, take indices 0 to 5 where vertex 3 equals 2 and vertex 4 equals 1. Then kept is {0,
// 1, 2, 5}, the indices become 0, 1, 2, 2, 1, 3, and the result is 2.
std::size_t MeshOptimizer::Optimize(Mesh& mesh) {
    const Welder welder(mesh);
    std::vector<std::uint32_t> remap(mesh.VertexCount(), Unseen);
    std::vector<std::uint32_t> kept;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> byHash; // lookups only; never iterated
    for (std::uint32_t index : mesh.Indices()) {
        if (remap[index] != Unseen) {
            continue;
        }
        std::vector<std::uint32_t>& bucket = byHash[welder.Hash(index)];
        for (std::uint32_t candidate : bucket) {
            // Buckets hold new numbers, so kept leads back to the old vertex that Same needs.
            if (welder.Same(kept[candidate], index)) {
                remap[index] = candidate;
                break;
            }
        }
        if (remap[index] == Unseen) {
            remap[index] = static_cast<std::uint32_t>(kept.size());
            bucket.push_back(remap[index]);
            kept.push_back(index);
        }
    }
    const std::size_t removed = mesh.VertexCount() - kept.size();
    // Every vertex is used and distinct, so the mesh is left untouched.
    if (removed == 0) {
        return 0;
    }
    // Sub-meshes and indices are copied first, because the calls below rewrite the mesh they come
    // from.
    const std::vector<SubMesh> subMeshes = mesh.SubMeshes();
    std::vector<std::uint32_t> indices(mesh.Indices());
    for (std::uint32_t& index : indices) {
        index = remap[index];
    }
    // All channels are picked by old vertex numbers, so they must be gathered before SetPositions
    // puts in the shorter list.
    std::vector<Vector3> normals = Pick(mesh.Normals(), kept);
    std::vector<Color> colors = Pick(mesh.Colors(), kept);
    std::vector<Vector2> uv = Pick(mesh.Uv(), kept);
    std::vector<Vector2> uv2 = Pick(mesh.Uv2(), kept);
    std::vector<Vector3> outlineNormals = Pick(mesh.OutlineNormals(), kept);
    mesh.SetPositions(Pick(mesh.Positions(), kept));
    mesh.SetNormals(std::move(normals));
    mesh.SetColors(std::move(colors));
    mesh.SetUv(std::move(uv));
    mesh.SetUv2(std::move(uv2));
    mesh.SetOutlineNormals(std::move(outlineNormals));
    bool first = true;
    for (const SubMesh& part : subMeshes) {
        // Welding changes index values but not their number, so each part's old start and count
        // still fit.
        const std::span<const std::uint32_t> run(indices.data() + part.indexStart, part.indexCount);
        if (first) {
            mesh.SetTriangles(std::vector<std::uint32_t>(run.begin(), run.end()), part.material);
            first = false;
        } else {
            mesh.AddSubMesh(run, part.material);
        }
    }
    return removed;
}

} // namespace engine
