#pragma once

#include <memory>
#include <vector>

#include "engine/render/geometry/Mesh.h"

namespace engine {
class Material;
}

namespace stowly {

/// Gathers the pieces of a runtime batch by material, in the order in which the materials first appear, and joins
/// them into one mesh.
class RuntimeStaticBatcherBuffer {
public:
    /// The largest vertex count of one run of `CombineComplex` (the reach of 16-bit indices, less one).
    static constexpr std::size_t MaxRunVertices = 65534;

    struct Item {
        std::shared_ptr<engine::Material> Material;
        std::vector<engine::MeshCombineEntry> Combines;
    };

    /// Files sub-mesh `subMeshIndex` of `mesh`, placed by `matrix`, under `material`. The mesh must outlive the
    /// buffer's next combine.
    void AddSubMesh(const std::shared_ptr<engine::Material>& material, const engine::Mesh& mesh, int subMeshIndex,
                    const engine::Matrix4x4& matrix);
    /// The item of `material` (the same material object), appended when missing.
    Item& GetItem(const std::shared_ptr<engine::Material>& material);

    /// Fills `output` with one sub-mesh per material, in item order.
    void CombineSimple(engine::Mesh& output) const;
    /// Fills `output` with one sub-mesh per run: each material's pieces are cut into runs of at most
    /// `MaxRunVertices` vertices.
    void CombineComplex(engine::Mesh& output) const;

    /// The items' materials in item order.
    std::vector<std::shared_ptr<engine::Material>> GetMaterials() const;
    const std::vector<Item>& Items() const { return _items; }
    /// Forgets every item.
    void Dispose() { _items.clear(); }

private:
    static constexpr std::size_t InitialCombines = 4;

    std::vector<Item> _items;
};

} // namespace stowly
