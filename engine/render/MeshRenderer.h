#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

template <class T>
class TypeBuilder;
class MeshFilter;

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    const Mesh* DrawnMesh() const override;

private:
    mutable Ref<MeshFilter> _filter;
};

} // namespace engine
