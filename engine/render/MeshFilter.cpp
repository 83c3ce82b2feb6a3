/*
 * Ties a filter's mesh to the model path it came from and shares loaded models through one cache.
 * Setting a mesh directly clears the path, so a path is held only for a mesh that LoadModel gave.
 */
#include "engine/render/MeshFilter.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/render/geometry/ModelLoader.h"

namespace engine {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Property("_model", &MeshFilter::ModelPath, &MeshFilter::SetModelPath);
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    _modelPath.clear();
}

void MeshFilter::SetModelPath(std::string path) {
    // LoadModel may throw, and does so before either member changes, so the filter keeps its old
    // mesh and path.
    _mesh = path.empty() ? nullptr : LoadModel(path);
    _modelPath = std::move(path);
}

std::shared_ptr<Mesh> MeshFilter::LoadModel(std::string_view path) {
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> models;
    if (auto it = models.find(path); it != models.end()) {
        return it->second;
    }
    const ModelLoader loader(Assets::Root() / "models");
    auto mesh = std::make_shared<Mesh>(loader.Load(path));
    models.emplace(std::string(path), mesh);
    return mesh;
}

} // namespace engine
