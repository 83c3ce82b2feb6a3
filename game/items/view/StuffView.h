#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class Material;
class MeshRenderer;
class Renderer;
class SceneObject;
} // namespace engine

namespace stowly {

/// The drawn part of an item: the renderers that draw it, the world box by which it is measured and placed, the
/// collider by which fingers and rays find it, and the look that tells how the item stands (normal, floating under
/// the finger, misplaced with a red outline). Every item has one on its own object; a vertical view may sit on a
/// child. The view object carries a mesh filter, a renderer and one collider (a box collider, for the touch
/// enlargement). Main thread only, except the smoothing of outline normals, which runs once on a worker.
class StuffView final : public engine::Component {
public:
    /// How the item is drawn. Items use `Normal`, `NoSnap` (floating, see-through, no shadows) and `Invalid`.
    enum class ViewState { Normal = 0, OverButton = 1, NoSnap = 2, Invalid = 3, Hint = 4 };

    /// The template copied under the view to draw its outline.
    static constexpr std::string_view OutlineTemplate = "StuffOutline";

    static void Describe(engine::TypeBuilder<StuffView>& type);

    StuffView();
    ~StuffView() override;

    /// The main renderer's world bounds grown over every renderer of `EnlargeBoundsRenderers`; all zero when the
    /// view has no main renderer.
    engine::Bounds Bounds();
    /// The view object's world position minus the centre of `Bounds`: from the visual centre to the pivot.
    engine::Vector3 OffsetToCenter();

    /// The renderer on the view's own object, looked up at first use; null (and a warning, at every ask) without.
    engine::Renderer* MainRenderer();
    /// The collider on the view's own object, looked up at first use; null without.
    engine::Collider* Collider();
    /// Descendant renderers whose bounds stick out of the main renderer's, as they were when first asked.
    const std::vector<engine::Ref<engine::Renderer>>& EnlargeBoundsRenderers();
    /// The main renderer first, then the enabled mesh renderers below (not those of items standing in this one).
    const std::vector<engine::Ref<engine::Renderer>>& AllRenderers();

    /// Switches every renderer of `AllRenderers`.
    void SetVisibility(bool isVisible);
    /// The main renderer exists and is enabled.
    bool IsVisible();
    /// The main renderer exists, is switched on, and some enabled camera would draw it (its layer and frustum),
    /// whether or not frames are drawn.
    bool IsVisibleByAnyCamera();

    /// True enables the collider only while `IsVisible()`; false disables it.
    void EnableCollider(bool value);
    void MarkColliderAsTrigger();
    void MarkColliderAsNotTrigger();
    /// Puts the view's own object (not its children) on a layer, by name or number.
    void SetLayer(std::string_view layer);
    void SetLayer(int layer);

    /// Box collider only: remembers its size and, when that size's squared length is under 5, makes it
    /// (max(0.3, 1.5 x), max(0.1, 1.5 y), max(0.3, 1.5 z)) so that an item just out of a box is easy to grab.
    void EnlargeTouchCollider();
    /// Box collider only: back to the remembered size; nothing before any enlargement.
    void ReturnToNormalTouchColliderSize();

    ViewState CurrentViewState() const { return _currentViewState; }
    /// Nothing when `state` is the current state; otherwise `SetViewType` on this view and on every view below its
    /// object, then the current state becomes `state`.
    void UpdateViewIfNeeded(ViewState state);
    /// Applies the look of `state` to every renderer (materials and shadows) and shows or hides the outline,
    /// building it at the first `Invalid`.
    void SetViewType(ViewState state);

    /// Starts, once per view, the smoothing of the mesh's normals on a worker; finished at once (empty result)
    /// without a readable mesh. The drag calls it when an item is picked up.
    void CalculateOutlineNormalsIfNeeded();
    /// Whether the smoothing has published its result (read with acquire ordering).
    bool FinishedNormalsCalculation() const;
    /// The outline object once it is complete; null before.
    engine::SceneObject* RedOutline() const { return _redOutline.Get(); }

protected:
    void HandleCreated() override;

private:
    struct Smoothing;
    using RendererList = std::vector<engine::Ref<engine::Renderer>>;

    engine::Routine BuildOutline();
    void StartOutlineIfNeeded();
    void UpdateOutline();
    void ApplyLook(engine::Renderer& renderer, ViewState state);
    void RecordOriginalMaterials();
    void CollectRenderers(const engine::SceneObject& object, bool forBounds, const engine::Bounds& mainBounds,
                          RendererList& into) const;

    engine::Ref<engine::Renderer> _internalRenderer;
    engine::Ref<engine::Collider> _internalCollider;
    bool _rendererLookedUp = false;
    bool _colliderLookedUp = false;
    RendererList _enlargeBoundsRenderers;
    bool _enlargeBoundsBuilt = false;
    RendererList _allRenderers;
    bool _allRenderersBuilt = false;
    std::vector<engine::MaterialPropertyBlock> _allPropertyBlocks;
    std::vector<std::pair<engine::Ref<engine::Renderer>, std::vector<std::shared_ptr<engine::Material>>>>
        _originalMaterials;
    bool _originalRecorded = false;
    ViewState _currentViewState = ViewState::Normal;
    engine::Ref<engine::SceneObject> _redOutline;
    bool _redOutlineWillCreated = false;
    engine::Ref<engine::SceneObject> _pendingOutline; // being built, until the normals are there
    engine::RoutineHandle _outlineRoutine;
    engine::Vector3 _colliderSize;
    bool _startedNormalsCalculation = false;
    std::shared_ptr<Smoothing> _smoothing;
};

void DescribeEnum(engine::EnumBuilder<StuffView::ViewState>& values);

} // namespace stowly
