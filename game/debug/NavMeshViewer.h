#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// A developer view on a camera: after the camera has drawn, the baked navigation surface is drawn over the picture
/// as filled triangles, each moved by `Offset` (to lift it off the floor it lies on) and coloured by its area. Draws
/// nothing until given a material, or while nothing is baked. Main thread only.
class NavMeshViewer final : public engine::Component {
public:
    /// Stored under "_material" (a material name), "_offset", "_walkableColor", "_nonWalkableColor", "_unknownColor".
    static void Describe(engine::TypeBuilder<NavMeshViewer>& type);

    /// World units added to every drawn vertex.
    const engine::Vector3& Offset() const { return _offset; }
    void SetOffset(const engine::Vector3& offset) { _offset = offset; }
    /// What the triangles are drawn with (its vertex colours carry the areas); null draws nothing.
    const std::shared_ptr<engine::Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<engine::Material> material) { _material = std::move(material); }

    /// The surface as last prepared for drawing; empty before the first drawing.
    const engine::Mesh& DrawnSurface() const;
    /// Rebuilds `DrawnSurface` from the baked surface now (the camera's drawing does it before drawing).
    void PrepareSurface();

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;

private:
    void OnCameraRendered(engine::Camera& camera);
    engine::MeshRenderer& SurfaceRenderer();
    const engine::Color& AreaColor(int area) const;

    std::shared_ptr<engine::Material> _material;
    engine::Vector3 _offset;
    engine::Color _walkableColor = engine::Color::FromHex("#9ED9B599");
    engine::Color _nonWalkableColor = engine::Color::FromHex("#F2836B99");
    engine::Color _unknownColor = engine::Color::FromHex("#B9A3E399");
    engine::Ref<engine::Camera> _camera;
    // Drawn by hand from a world-space object of its own, whose renderer stays disabled so no camera draws it twice.
    engine::Ref<engine::MeshRenderer> _surfaceRenderer;
    std::shared_ptr<engine::Mesh> _surface;
};

} // namespace stowly
