/*
 * Draws the baked navigation mesh over a camera's picture each time that camera finishes
 * rendering. Enabling subscribes to the camera on the same object; its event then rebuilds the
 * coloured mesh, makes the renderer on first use and draws it by hand. The mesh and its holder
 * object are created once and reused, while their contents are recalculated for every drawing, so
 * changed colours, offset or navigation data show at once.
 */
#include "game/debug/NavMeshViewer.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/types/TypeBuilder.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace stowly {
namespace {

// The material is described by its name, with an empty name standing for none; LoadMaterial
// mirrors this and does not try to load an empty name.
std::string MaterialName(const NavMeshViewer& viewer) {
    return viewer.GetMaterial() != nullptr ? viewer.GetMaterial()->Name() : std::string();
}

void LoadMaterial(NavMeshViewer& viewer, std::string name) {
    viewer.SetMaterial(name.empty() ? nullptr : engine::Material::Load(name));
}

} // namespace

void NavMeshViewer::Describe(engine::TypeBuilder<NavMeshViewer>& type) {
    type.Property("_material", &MaterialName, &LoadMaterial);
    type.Field("_offset", &NavMeshViewer::_offset);
    type.Field("_walkableColor", &NavMeshViewer::_walkableColor);
    type.Field("_nonWalkableColor", &NavMeshViewer::_nonWalkableColor);
    type.Field("_unknownColor", &NavMeshViewer::_unknownColor);
}

void NavMeshViewer::HandleEnabled() {
    _camera = GetComponent<engine::Camera>();
    if (_camera) {
        _camera->PostRender.Subscribe(*this, &NavMeshViewer::OnCameraRendered);
    }
}

void NavMeshViewer::HandleDisabled() {
    if (_camera) {
        _camera->PostRender.UnsubscribeAll(*this);
    }
}

// The holder was created in the scene as an object of its own, so it is destroyed explicitly here.
void NavMeshViewer::HandleDestroyed() {
    if (_surfaceRenderer) {
        engine::SceneObject::Destroy(_surfaceRenderer->GetSceneObject());
    }
}

const engine::Mesh& NavMeshViewer::DrawnSurface() const {
    // The method returns a reference, so it needs an object that outlives the call while no
    // surface exists yet.
    static const engine::Mesh empty;
    return _surface != nullptr ? *_surface : empty;
}

const engine::Color& NavMeshViewer::AreaColor(int area) const {
    switch (area) {
    case engine::NavMeshTriangulation::WalkableArea:
        return _walkableColor;
    case engine::NavMeshTriangulation::NotWalkableArea:
        return _nonWalkableColor;
    default:
        return _unknownColor;
    }
}

void NavMeshViewer::PrepareSurface() {
    engine::NavMeshTriangulation triangulation = engine::NavMesh::CalculateTriangulation();
    std::vector<engine::Color> colors;
    colors.reserve(triangulation.vertices.size());
    for (const int area : triangulation.areas) {
        const engine::Color color = AreaColor(area).ToLinear();
        // Area i colours vertices 3i to 3i + 2, so two triangles give six colours. This relies on
        // the triangulation giving each triangle three vertices of its own, in order.
        colors.insert(colors.end(), 3, color);
    }
    for (engine::Vector3& vertex : triangulation.vertices) {
        vertex += _offset;
    }
    if (_surface == nullptr) {
        _surface = std::make_shared<engine::Mesh>();
        _surface->SetName("NavMeshViewer");
    }
    _surface->SetPositions(std::move(triangulation.vertices));
    _surface->SetColors(std::move(colors));
    _surface->SetTriangles(std::move(triangulation.indices));
}

// Needs PrepareSurface to have run, as the filter is given the mesh only once. Later rebuilds
// refill that same mesh, so the filter stays up to date.
engine::MeshRenderer& NavMeshViewer::SurfaceRenderer() {
    if (!_surfaceRenderer) {
        engine::SceneObject& holder = GetSceneObject().GetScene()->CreateObject("NavMeshViewerSurface");
        holder.AddComponent<engine::MeshFilter>().SetSharedMesh(_surface);
        engine::MeshRenderer& renderer = holder.AddComponent<engine::MeshRenderer>();
        renderer.SetEnabled(false);
        _surfaceRenderer = &renderer;
    }
    return *_surfaceRenderer;
}

void NavMeshViewer::OnCameraRendered(engine::Camera& /*camera*/) {
    if (_material == nullptr) {
        return;
    }
    PrepareSurface();
    if (_surface->TriangleCount() == 0 || !engine::RenderDevice::IsInitialized()) {
        return;
    }
    engine::MeshRenderer& renderer = SurfaceRenderer();
    renderer.SetSharedMaterial(_material);
    engine::RenderPipeline::DrawRenderer(renderer);
}

} // namespace stowly
