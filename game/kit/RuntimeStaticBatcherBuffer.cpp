/*
 * Groups mesh pieces by material object, then merges them in two stages: each group, or each run
 * of a group, is baked into a mesh with one sub-mesh, and those meshes are joined with one
 * sub-mesh apiece. CombineSimple keeps a group whole, while CombineComplex cuts it by vertex
 * count. Combining only reads the items, so they stay until Dispose.
 */
#include "game/kit/RuntimeStaticBatcherBuffer.h"

#include "engine/render/Material.h"

namespace stowly {

namespace {

/// Joins the pieces into one mesh with their matrices applied and a single sub-mesh.
std::shared_ptr<engine::Mesh> JoinRun(std::span<const engine::MeshCombineEntry> run) {
    return std::make_shared<engine::Mesh>(engine::Mesh::Combine(run, true, true));
}

/// Joins the runs into `output` as they stand, one sub-mesh each.
void JoinRuns(const std::vector<std::shared_ptr<engine::Mesh>>& runs, engine::Mesh& output) {
    std::vector<engine::MeshCombineEntry> entries;
    entries.reserve(runs.size());
    for (const auto& run : runs) {
        // A run without sub-meshes has no sub-mesh 0 for the entry to name.
        if (!run->SubMeshes().empty()) {
            entries.push_back({run.get(), 0, engine::Matrix4x4::Identity()});
        }
    }
    std::string name = output.Name();
    output = engine::Mesh::Combine(entries, false, false, std::move(name));
}

} // namespace

// A linear search by pointer, so null materials share one item. The reference holds only until
// another item is appended, which may move the vector's storage.
RuntimeStaticBatcherBuffer::Item&
RuntimeStaticBatcherBuffer::GetItem(const std::shared_ptr<engine::Material>& material) {
    for (Item& item : _items) {
        if (item.Material == material) {
            return item;
        }
    }
    Item& item = _items.emplace_back();
    item.Material = material;
    item.Combines.reserve(InitialCombines);
    return item;
}

void RuntimeStaticBatcherBuffer::AddSubMesh(const std::shared_ptr<engine::Material>& material, const engine::Mesh& mesh,
                                            int subMeshIndex, const engine::Matrix4x4& matrix) {
    GetItem(material).Combines.push_back({&mesh, static_cast<std::uint32_t>(subMeshIndex), matrix});
}

void RuntimeStaticBatcherBuffer::CombineSimple(engine::Mesh& output) const {
    std::vector<std::shared_ptr<engine::Mesh>> runs;
    runs.reserve(_items.size());
    for (const Item& item : _items) {
        runs.push_back(JoinRun(item.Combines));
    }
    JoinRuns(runs, output);
}

void RuntimeStaticBatcherBuffer::CombineComplex(engine::Mesh& output) const {
    std::vector<std::shared_ptr<engine::Mesh>> runs;
    for (const Item& item : _items) {
        std::size_t start = 0;
        std::size_t vertices = 0;
        for (std::size_t i = 0; i < item.Combines.size(); ++i) {
            const std::size_t count = item.Combines[i].mesh->VertexCount();
            // Pieces of 40000, 20000 and 10000 vertices are cut before the third, as 70000 exceeds
            // the limit. `i > start` lets a single oversized piece form its own run instead of
            // cutting an empty one.
            if (i > start && vertices + count > MaxRunVertices) {
                runs.push_back(JoinRun(std::span(item.Combines).subspan(start, i - start)));
                start = i;
                vertices = 0;
            }
            vertices += count;
        }
        // The last run has no following piece to cut it off.
        if (start < item.Combines.size()) {
            runs.push_back(JoinRun(std::span(item.Combines).subspan(start)));
        }
    }
    JoinRuns(runs, output);
}

std::vector<std::shared_ptr<engine::Material>> RuntimeStaticBatcherBuffer::GetMaterials() const {
    std::vector<std::shared_ptr<engine::Material>> materials;
    materials.reserve(_items.size());
    for (const Item& item : _items) {
        materials.push_back(item.Material);
    }
    return materials;
}

} // namespace stowly
