/*
 * Finds the mesh to draw through the MeshFilter on the same object, looking it up on first need
 * and again whenever the held reference is empty.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
}

const Mesh* MeshRenderer::DrawnMesh() const {
    if (!_filter) {
        _filter = GetComponent<MeshFilter>();
    }
    return _filter ? _filter->SharedMesh().get() : nullptr;
}

bool MeshRenderer::IsVisibleInCanvas() const {
    return IsActiveAndEnabled() && DrawnMesh() != nullptr;
}

} // namespace engine
