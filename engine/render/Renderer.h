#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
class Material;
class Mesh;

/// Base of everything drawn: a mesh (its own or its object's) drawn with shared materials, one per sub-mesh (the
/// last material serves the sub-meshes beyond the list). A renderer given no materials draws each sub-mesh with the
/// material named after the sub-mesh's slot ("default", "glass", "emissive" of models). Enabled renderers on active
/// objects whose layer a camera culls in are drawn by it when their bounds meet its view.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }
    /// The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    /// Makes `material` the only one.
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// Whether it darkens others in the key light's shadow; only opaque materials cast.
    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }

    /// Values laid over its materials for this renderer alone; copied in. An empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    const MaterialPropertyBlock& GetPropertyBlock() const { return _block; }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }

    /// Draw order among renderers of one transparent queue, before distance: lower first.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// The world box around what it draws, right at once after any move and also on inactive objects: computed
    /// from the transform and the mesh's bounds on demand, cached until either changes. The empty box at the
    /// object's position when there is no mesh.
    Bounds GetBounds() const;
    /// The box in the object's own space.
    Bounds LocalBounds() const;

    /// Whether a camera drew it in the last drawn frame.
    bool IsVisible() const;
    /// Whether it lies under an interface canvas, which then draws it in its own order instead of the cameras'
    /// scene pass (and it casts no shadow into the world). Looked up again whenever the object moved.
    bool IsInsideCanvas() const;

    // For the renderer ----------------------------------------------------------------------------------------
    /// What to draw now; null when nothing. May build the mesh (lines, sprites).
    virtual const Mesh* DrawnMesh() const = 0;
    /// The renderers enabled on active objects, in order of enabling.
    static std::span<Renderer* const> All();
    /// The material that draws sub-mesh `index` of `mesh`; null when none (then it is not drawn).
    const Material* MaterialFor(std::size_t index, const Mesh& mesh) const;
    /// Notes that a camera draws it in drawn frame number `frame` (see `RenderPipeline::DrawnFrameCount`).
    void MarkVisible(std::uint64_t frame) const { _visibleFrame = frame; }

protected:
    Renderer() = default;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    std::vector<std::shared_ptr<Material>> _materials;
    bool _castShadows = true;
    int _sortingOrder = 0;
    MaterialPropertyBlock _block;
    mutable std::vector<std::shared_ptr<Material>> _slotMaterials;

    mutable std::uint64_t _boundsPose = 0;
    mutable std::uint64_t _boundsMesh = 0;
    mutable const Mesh* _boundsMeshAddress = nullptr;
    mutable Bounds _worldBounds;
    mutable std::uint64_t _visibleFrame = 0;
    mutable std::uint64_t _canvasCheckPose = 0;
    mutable bool _insideCanvas = false;
};

} // namespace engine
