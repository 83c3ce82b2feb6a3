/*
 * Keeps the list of enabled renderers and answers what the drawing code asks of each: bounds,
 * materials, visibility and canvas membership. Enabling adds a renderer to the list and installs
 * the pipeline; disabling removes it. Bounds and canvas membership are cached against the
 * transform's pose version, so repeated queries for an unmoved object stay cheap.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::vector<Renderer*>& List() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

// A null material becomes an empty name, which LoadMaterials turns back into null, so later
// materials keep their sub-mesh index.
std::vector<std::string> MaterialNames(const Renderer& renderer) {
    std::vector<std::string> names;
    for (const auto& material : renderer.SharedMaterials()) {
        names.push_back(material != nullptr ? material->Name() : std::string());
    }
    return names;
}

void LoadMaterials(Renderer& renderer, std::vector<std::string> names) {
    std::vector<std::shared_ptr<Material>> materials;
    for (const std::string& name : names) {
        materials.push_back(name.empty() ? nullptr : Material::Load(name));
    }
    renderer.SetSharedMaterials(std::move(materials));
}

} // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Property("_materials", &MaterialNames, &LoadMaterials);
    type.Field("_castShadows", &Renderer::_castShadows);
    type.Field("_sortingOrder", &Renderer::_sortingOrder);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _materials.clear();
    _materials.push_back(std::move(material));
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    _block = block;
}

Bounds Renderer::LocalBounds() const {
    const Mesh* mesh = DrawnMesh();
    return mesh != nullptr ? mesh->GetBounds() : Bounds();
}

// The parent search runs only when the pose version differs from the one last checked.
bool Renderer::IsInsideCanvas() const {
    const std::uint64_t pose = GetTransform().PoseVersion();
    if (pose != _canvasCheckPose) {
        _canvasCheckPose = pose;
        _insideCanvas = GetComponentInParent<Canvas>() != nullptr;
    }
    return _insideCanvas;
}

// The cache key has three parts. The mesh's address is compared as well as its version because two
// different meshes can carry the same version number.
Bounds Renderer::GetBounds() const {
    const Transform& transform = GetTransform();
    const Mesh* mesh = DrawnMesh();
    const std::uint64_t pose = transform.PoseVersion();
    const std::uint64_t meshVersion = mesh != nullptr ? mesh->Version() : 0;
    if (pose != _boundsPose || meshVersion != _boundsMesh || mesh != _boundsMeshAddress) {
        _boundsPose = pose;
        _boundsMesh = meshVersion;
        _boundsMeshAddress = mesh;
        _worldBounds = mesh != nullptr
                           ? render::TransformBounds(mesh->GetBounds(), render::ToGlm(transform.LocalToWorldMatrix()))
                           : Bounds(transform.Position(), Vector3::Zero());
    }
    return _worldBounds;
}

// With two materials set, sub-mesh 5 uses index min(5, 1) = 1. The returned pointer is not owning:
// it stays valid only while the renderer's lists keep that material.
const Material* Renderer::MaterialFor(std::size_t index, const Mesh& mesh) const {
    if (!_materials.empty()) {
        return _materials[std::min(index, _materials.size() - 1)].get();
    }
    const auto& subMeshes = mesh.SubMeshes();
    if (index >= subMeshes.size()) {
        return nullptr;
    }
    if (_slotMaterials.size() != subMeshes.size()) {
        _slotMaterials.assign(subMeshes.size(), nullptr);
    }
    auto& material = _slotMaterials[index];
    // The slot's material is loaded again when its name no longer matches, as after a switch to a
    // mesh with other slot names.
    if (material == nullptr || material->Name() != subMeshes[index].material) {
        material = Material::Load(subMeshes[index].material);
    }
    return material.get();
}

// Frame 0 means never drawn. A renderer marked in frame 7 is visible while the count is 7 and no
// longer once it reaches 8, unless marked again.
bool Renderer::IsVisible() const {
    return _visibleFrame != 0 && _visibleFrame == RenderPipeline::DrawnFrameCount();
}

std::span<Renderer* const> Renderer::All() {
    return List();
}

// Resetting the checked pose makes the next IsInsideCanvas search the parents again.
void Renderer::HandleEnabled() {
    List().push_back(this);
    _canvasCheckPose = 0;
    RenderPipeline::Install();
}

// Erasing shifts the later entries and invalidates spans from All, so don't disable renderers
// while walking one.
void Renderer::HandleDisabled() {
    std::erase(List(), this);
}

} // namespace engine
