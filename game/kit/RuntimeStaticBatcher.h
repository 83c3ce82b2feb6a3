#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// Merges, while the game runs, the meshes under `_sourcesRoot` into one mesh with one sub-mesh per material, shown
/// by the mesh filter and renderer on its own object, and switches the sources' renderers off: a scene of many
/// small props then draws in one call per material. Main thread only.
class RuntimeStaticBatcher final : public engine::Component {
public:
    static constexpr const char* BatchName = "RuntimeStaticBatch";

    /// One mesh to merge: its filter and renderer.
    struct SourceData {
        engine::MeshFilter* Filter = nullptr;
        engine::MeshRenderer* Renderer = nullptr;
        engine::SceneObject& GetSceneObject() const;
        engine::Transform& GetTransform() const;
    };

    /// What a merge made: the mesh and the material of each of its sub-meshes.
    struct BatchData {
        std::shared_ptr<engine::Mesh> Mesh;
        std::vector<std::shared_ptr<engine::Material>> Materials;
    };

    /// "_sourcesRoot", "_optimizeMesh", "_batchOnStart" (batches when the scene starts).
    static void Describe(engine::TypeBuilder<RuntimeStaticBatcher>& type);

    ~RuntimeStaticBatcher() override;

    /// Merges the sources and shows the result. Running it again reuses the owned mesh.
    void Batch();
    /// Batching is offered only while the game runs; always true here.
    bool BatchValidate() const { return true; }
    /// Each mesh filter under the root and its active descendants, in hierarchy order, other than on this object,
    /// that has a renderer and a mesh; an empty mesh is logged ("Not readable mesh: '...'") and skipped.
    std::vector<SourceData> CollectSources() const;
    /// Merges `sources` into `batch` and switches their renderers off; always true.
    bool CreateBatch(const std::vector<SourceData>& sources, BatchData& batch);
    /// The owned mesh, cleared, or a new one.
    std::shared_ptr<engine::Mesh> CreateMesh();
    void DestroyMesh();

    engine::SceneObject* SourcesRoot() const { return _sourcesRoot.Get(); }
    void SetSourcesRoot(engine::SceneObject* root);
    engine::MeshFilter* GetMeshFilter() const;
    engine::MeshRenderer* GetMeshRenderer() const;

protected:
    void HandleStarted() override;

private:
    engine::Ref<engine::SceneObject> _sourcesRoot;
    bool _optimizeMesh = true;
    bool _batchOnStart = false;
    mutable engine::Ref<engine::MeshFilter> _meshFilter;
    mutable engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<engine::Mesh> _mesh;
};

} // namespace stowly
