/*
 * Builds a four-corner mesh from the size of a layout rectangle and hands it to a mesh filter.
 * Creation settles both components, and the start step then builds the quad if _autoInit is set.
 * The quad does not follow the rectangle by itself, so UpdateMesh() has to be called after a
 * resize.
 */
#include "toolkit/cameras/RectTransformMeshQuad.h"

#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace quillora {
namespace {

// The quad faces the camera, which looks along +Z.
constexpr engine::Vector3 QuadNormal{0.0f, 0.0f, -1.0f};

template <class T>
T& OwnOrAdded(engine::SceneObject& object) {
    T* own = object.GetComponent<T>();
    return own != nullptr ? *own : object.AddComponent<T>();
}

} // namespace

void RectTransformMeshQuad::Describe(engine::TypeBuilder<RectTransformMeshQuad>& type) {
    type.Field("_meshFilter", &RectTransformMeshQuad::_meshFilter);
    type.Field("_rectTransform", &RectTransformMeshQuad::_rectTransform);
    type.Field("_autoInit", &RectTransformMeshQuad::_autoInit);
}

void RectTransformMeshQuad::HandleCreated() {
    // References that are already set are kept; only missing ones are taken from this object or
    // added to it.
    if (!_meshFilter) {
        _meshFilter = &OwnOrAdded<engine::MeshFilter>(GetSceneObject());
    }
    if (!_rectTransform) {
        _rectTransform = &OwnOrAdded<engine::RectTransform>(GetSceneObject());
    }
}

void RectTransformMeshQuad::HandleStarted() {
    if (_autoInit) {
        UpdateMesh();
    }
}

void RectTransformMeshQuad::HandleDestroyed() {
    // Gives up only this component's share; the mesh lives on while another shared pointer holds
    // it.
    _mesh.reset();
}

void RectTransformMeshQuad::UpdateMesh() {
    if (!_rectTransform || !_meshFilter) {
        return;
    }
    _rect = _rectTransform->GetRect();
    const float halfWidth = _rect.width / 2.0f;
    const float halfHeight = _rect.height / 2.0f;
    if (_mesh == nullptr) {
        _mesh = std::make_shared<engine::Mesh>("RectTransformMeshQuad");
    } else {
        // Refilling the same object lets holders of GeneratedMesh() see the new shape without
        // fetching it again.
        _mesh->Clear();
    }
    // The corner order must match Indices and Uvs, which refer to corners by position. A 200 x 100
    // rectangle gives (-100, -50), (-100, 50), (100, 50), (100, -50), joined as triangles 0-1-2
    // and 2-3-0.
    _mesh->SetPositions({{-halfWidth, -halfHeight, 0.0f},
                         {-halfWidth, halfHeight, 0.0f},
                         {halfWidth, halfHeight, 0.0f},
                         {halfWidth, -halfHeight, 0.0f}});
    _mesh->SetTriangles(std::vector<std::uint32_t>(Indices.begin(), Indices.end()));
    _mesh->SetColors(std::vector<engine::Color>(Uvs.size(), White));
    _mesh->SetUv(std::vector<engine::Vector2>(Uvs.begin(), Uvs.end()));
    _mesh->SetNormals(std::vector<engine::Vector3>(Uvs.size(), QuadNormal));
    // The bounds depend on the positions, so they are recalculated once the new corners are in
    // place.
    _mesh->RecalculateBounds();
    _meshFilter->SetSharedMesh(_mesh);
}

} // namespace quillora
