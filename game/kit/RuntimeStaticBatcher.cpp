/*
 * Merges the meshes below a root object into one mesh drawn by this object's own filter and
 * renderer. Batch collects the sources, feeds their sub-meshes with materials and matrices to a
 * buffer, combines them into a mesh that is kept between calls, and assigns the result. Source
 * renderers are switched off along the way, and the source pointers are used only within that one
 * call.
 */
#include "game/kit/RuntimeStaticBatcher.h"

#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOptimizer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/kit/RuntimeStaticBatcherBuffer.h"

namespace stowly {

namespace {

/// The material that draws sub-mesh `index` of `mesh` through `renderer`: its own list (the last serving the
/// sub-meshes beyond it), or without one the shared material named after the sub-mesh's slot.
std::shared_ptr<engine::Material> MaterialOf(const engine::MeshRenderer& renderer, const engine::Mesh& mesh,
                                             std::size_t index) {
    const auto& materials = renderer.SharedMaterials();
    if (!materials.empty()) {
        // With two materials and three sub-meshes, index 2 is limited to 1 and shares the second
        // material.
        return materials[std::min(index, materials.size() - 1)];
    }
    return engine::Material::Load(mesh.SubMeshes()[index].material);
}

} // namespace

engine::SceneObject& RuntimeStaticBatcher::SourceData::GetSceneObject() const {
    return Filter->GetSceneObject();
}

engine::Transform& RuntimeStaticBatcher::SourceData::GetTransform() const {
    return Filter->GetTransform();
}

void RuntimeStaticBatcher::Describe(engine::TypeBuilder<RuntimeStaticBatcher>& type) {
    type.Field("_sourcesRoot", &RuntimeStaticBatcher::_sourcesRoot);
    type.Field("_optimizeMesh", &RuntimeStaticBatcher::_optimizeMesh);
    type.Field("_batchOnStart", &RuntimeStaticBatcher::_batchOnStart);
}

RuntimeStaticBatcher::~RuntimeStaticBatcher() = default;

void RuntimeStaticBatcher::HandleStarted() {
    if (_batchOnStart) {
        Batch();
    }
}

void RuntimeStaticBatcher::SetSourcesRoot(engine::SceneObject* root) {
    _sourcesRoot = root;
}

engine::MeshFilter* RuntimeStaticBatcher::GetMeshFilter() const {
    // Looked up on first use and again whenever the stored reference is empty, so a filter added
    // later is still found.
    if (!_meshFilter) {
        _meshFilter = GetComponent<engine::MeshFilter>();
    }
    return _meshFilter.Get();
}

engine::MeshRenderer* RuntimeStaticBatcher::GetMeshRenderer() const {
    if (!_meshRenderer) {
        _meshRenderer = GetComponent<engine::MeshRenderer>();
    }
    return _meshRenderer.Get();
}

void RuntimeStaticBatcher::Batch() {
    BatchData batch;
    CreateBatch(CollectSources(), batch);
    if (engine::MeshFilter* filter = GetMeshFilter()) {
        filter->SetSharedMesh(batch.Mesh);
    }
    if (engine::MeshRenderer* renderer = GetMeshRenderer()) {
        renderer->SetSharedMaterials(batch.Materials);
    }
}

std::vector<RuntimeStaticBatcher::SourceData> RuntimeStaticBatcher::CollectSources() const {
    std::vector<SourceData> sources;
    engine::SceneObject* root = _sourcesRoot.Get();
    if (root == nullptr) {
        // Without a root the list is empty, yet Batch still goes on to assign an output mesh.
        return sources;
    }
    std::vector<engine::MeshFilter*> filters;
    root->GetComponentsInChildren(filters, false);
    for (engine::MeshFilter* filter : filters) {
        // The batcher may itself sit under the root; taking its own filter would feed the previous
        // result back into the new batch.
        if (&filter->GetSceneObject() == &GetSceneObject()) {
            continue;
        }
        auto* renderer = filter->GetComponent<engine::MeshRenderer>();
        // Renderers that are already disabled are accepted, so a repeated Batch finds the sources
        // that an earlier one switched off.
        if (renderer == nullptr) {
            continue;
        }
        if (filter->SharedMesh() == nullptr) {
            engine::Log::Error("Not readable mesh: '{}'", filter->GetSceneObject().Name());
            continue;
        }
        sources.push_back({filter, renderer});
    }
    return sources;
}

bool RuntimeStaticBatcher::CreateBatch(const std::vector<SourceData>& sources, BatchData& batch) {
    RuntimeStaticBatcherBuffer buffer;
    const engine::Matrix4x4 toLocal = GetTransform().WorldToLocalMatrix();
    for (const SourceData& source : sources) {
        const engine::Mesh& mesh = *source.Filter->SharedMesh();
        // Takes a vertex from the source's space to the world and then into this object's space.
        // Without rotation or scale, a source at x = 10 and a batcher at x = 4 put the source's
        // origin at 6.
        const engine::Matrix4x4 matrix = toLocal * source.GetTransform().LocalToWorldMatrix();
        for (std::size_t i = 0; i < mesh.SubMeshes().size(); ++i) {
            buffer.AddSubMesh(MaterialOf(*source.Renderer, mesh, i), mesh, static_cast<int>(i), matrix);
        }
        // The combined mesh now stands for this source, which would otherwise be drawn twice.
        source.Renderer->SetEnabled(false);
    }
    std::shared_ptr<engine::Mesh> output = CreateMesh();
    output->SetName(BatchName);
    buffer.CombineSimple(*output);
    if (_optimizeMesh) {
        engine::MeshOptimizer::Optimize(*output);
    }
    batch.Mesh = output;
    // The materials are taken before the buffer is disposed of.
    batch.Materials = buffer.GetMaterials();
    buffer.Dispose();
    return true;
}

std::shared_ptr<engine::Mesh> RuntimeStaticBatcher::CreateMesh() {
    // The same mesh object is emptied and refilled, so anyone holding the mesh from an earlier
    // batch sees the new content.
    if (_mesh) {
        _mesh->Clear();
    } else {
        _mesh = std::make_shared<engine::Mesh>(BatchName);
    }
    return _mesh;
}

void RuntimeStaticBatcher::DestroyMesh() {
    // Drops only this object's share; a filter that still holds the mesh keeps it alive, and the
    // next batch makes a new one.
    _mesh.reset();
}

} // namespace stowly
