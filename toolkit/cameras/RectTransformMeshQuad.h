#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class Mesh;
class MeshFilter;
class RectTransform;
} // namespace engine

namespace quillora {

/// Gives its mesh filter a flat quad the size of its interface rectangle, so that a 3D material can sit inside a
/// layout. The quad lies in the local XY plane, centred on the origin whatever the rectangle's pivot.
class RectTransformMeshQuad final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RectTransformMeshQuad>& type);

    /// Rebuilds the quad from the rectangle's current size: corners (-w/2, -h/2), (-w/2, h/2), (w/2, h/2),
    /// (w/2, -h/2), white, with texture coordinates from 0 to 1. The mesh is made once and refilled afterwards.
    void UpdateMesh();

    /// The generated mesh, or null before the first update.
    const std::shared_ptr<engine::Mesh>& GeneratedMesh() const { return _mesh; }

    static constexpr std::array<std::uint32_t, 6> Indices{0, 1, 2, 2, 3, 0};
    static constexpr std::array<engine::Vector2, 4> Uvs{engine::Vector2{0, 0}, engine::Vector2{0, 1},
                                                        engine::Vector2{1, 1}, engine::Vector2{1, 0}};
    static constexpr engine::Color White = engine::Color::White();

protected:
    void HandleCreated() override;
    void HandleStarted() override;
    void HandleDestroyed() override;

private:
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::RectTransform> _rectTransform;
    bool _autoInit = true;
    std::shared_ptr<engine::Mesh> _mesh;
    engine::Rect _rect;
};

} // namespace quillora
