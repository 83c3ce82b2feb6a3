#pragma once

#include "engine/canvas/ICanvasEmbeddedRenderer.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

template <class T>
class TypeBuilder;
class MeshFilter;

/// Draws the mesh of the `MeshFilter` on its object. Inside an interface canvas it is drawn by the canvas, at its
/// place among the canvas's graphics, and not by the cameras' scene pass.
class MeshRenderer final : public Renderer, public ICanvasEmbeddedRenderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    const Mesh* DrawnMesh() const override;

    /// Enabled on an active object, with a mesh.
    bool IsVisibleInCanvas() const override;

private:
    mutable Ref<MeshFilter> _filter;
};

} // namespace engine
