/*
 * Draws an item in its current look, measures it in world space, and manages its collider and
 * outline. Renderers are found on first use and the collected lists are then kept. A look change
 * goes from SetViewType to ApplyLook for each renderer, after the original materials were recorded
 * for restoring. The Invalid look starts a routine that instantiates the outline, waits for a
 * worker to smooth the mesh normals, and only then publishes the outline object. Worker and main
 * thread exchange their data through the Smoothing record, whose atomic flag orders the access.
 */
#include "game/items/view/StuffView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/async/Routines.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Log.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/placement/Utils.h"
#include "game/items/view/StuffMaterials.h"

namespace stowly {

namespace {

constexpr float EnlargeMaxSqrSize = 5;   // colliders at least this big (squared length) are easy enough to grab
constexpr float EnlargeFactor = 1.5f;    // growth of a small collider
constexpr float EnlargeMinWidth = 0.3f;  // world units, x and z
constexpr float EnlargeMinHeight = 0.1f; // world units, y
constexpr const char* MissingTransparent = "Material is not assigned, something went wrong";

// True when either extreme corner of `inner` lies outside `outer`. Two corners are enough for
// axis-aligned boxes: with both inside, the whole box is inside.
bool IsOutsideOf(const engine::Bounds& outer, const engine::Bounds& inner) {
    return !outer.Contains(inner.Min()) || !outer.Contains(inner.Max());
}

/// The camera's own culling: its layer mask, and the box against the six planes of its view frustum (conservative
/// near the corners). A frustum test, so that the answer does not depend on whether frames are drawn.
bool CameraWouldDraw(const engine::Camera& camera, const engine::Bounds& bounds, int layer) {
    if ((camera.CullingMask() & engine::Layers::Bit(layer)) == 0) {
        return false;
    }
    const engine::Matrix4x4 clip = camera.WorldToClip();
    const engine::Vector4 w = clip.GetRow(3);
    const engine::Vector3 centre = bounds.Center();
    const engine::Vector3 extents = bounds.Extents();
    constexpr int ClipAxes = 3;
    for (int axis = 0; axis < ClipAxes; ++axis) {
        const engine::Vector4 row = clip.GetRow(axis);
        // A point is in view when its clip x, y and z each lie between -w and w, so every axis
        // gives two planes, w + row and w - row, that are non-negative on the inner side.
        for (const engine::Vector4& plane : {w + row, w - row}) {
            // The box's half-size projected on the plane normal. With extents (1, 2, 3) and normal
            // (0, -1, 0) the reach is 2: a centre 1.5 behind the plane sums to 0.5 and passes, one
            // 2.5 behind sums to -0.5 and is rejected. The planes need no normalising, as only the
            // sign of the sum counts.
            const float reach =
                extents.x * std::fabs(plane.x) + extents.y * std::fabs(plane.y) + extents.z * std::fabs(plane.z);
            if (plane.x * centre.x + plane.y * centre.y + plane.z * centre.z + plane.w + reach < 0) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

/// The hand-over to the worker: the copies it reads, the list it writes, and the flag that publishes the list.
struct StuffView::Smoothing {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector3> smoothedNormals;
    std::atomic<bool> finished = false;

    /// The worker part: reads only the copies, writes the list, then the flag with release ordering.
    void CalculateSmoothNormals() {
        // With either list empty the result stays empty, and BuildOutline then sets no outline
        // normals.
        if (!vertices.empty() && !normals.empty()) {
            smoothedNormals = Utils::SmoothNormals(vertices, normals);
        }
        // The copies are emptied before the flag is stored, so the worker touches none of the
        // lists after publishing.
        vertices = {};
        normals = {};
        finished.store(true, std::memory_order_release);
    }
};

void DescribeEnum(engine::EnumBuilder<StuffView::ViewState>& values) {
    using State = StuffView::ViewState;
    values.Value("Normal", State::Normal)
        .Value("OverButton", State::OverButton)
        .Value("NoSnap", State::NoSnap)
        .Value("Invalid", State::Invalid)
        .Value("Hint", State::Hint);
}

void StuffView::Describe(engine::TypeBuilder<StuffView>& type) {
    type.Field("_internalRenderer", &StuffView::_internalRenderer);
    type.Field("_internalCollider", &StuffView::_internalCollider);
}

// The record exists from construction on, so FinishedNormalsCalculation can read the flag before
// any smoothing was started.
StuffView::StuffView() : _smoothing(std::make_shared<Smoothing>()) {}

StuffView::~StuffView() = default;

// Overrides whatever layer and trigger flag the object came with, so that a new view starts on the
// Stuff layer with a solid collider.
void StuffView::HandleCreated() {
    GetSceneObject().SetLayer(engine::Layers::NameToLayer(GameLayers::Stuff));
    if (engine::Collider* collider = Collider()) {
        collider->SetIsTrigger(false);
    }
}

engine::Renderer* StuffView::MainRenderer() {
    if (!_internalRenderer && !_rendererLookedUp) {
        _internalRenderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
        _rendererLookedUp = true;
    }
    if (!_internalRenderer) {
        const engine::SceneObject* parent = GetSceneObject().Parent();
        engine::Log::Warning("no renderer for stuff {}/{}", parent != nullptr ? parent->Name() : std::string(),
                             GetSceneObject().Name());
        // A miss is not remembered: clearing the flag makes the next call look again, so a
        // renderer added later is still found.
        _rendererLookedUp = false;
    }
    return _internalRenderer.Get();
}

engine::Collider* StuffView::Collider() {
    // Unlike in MainRenderer, a miss is remembered here. HandleCreated already asks, so a collider
    // has to be on the object or assigned by then.
    if (!_internalCollider && !_colliderLookedUp) {
        _internalCollider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
        _colliderLookedUp = true;
    }
    return _internalCollider.Get();
}

void StuffView::CollectRenderers(const engine::SceneObject& object, bool forBounds, const engine::Bounds& mainBounds,
                                 RendererList& into) const {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        // A child with its own view is another item, so its whole branch is left out, not just its
        // renderer.
        if (child.GetComponent<StuffView>() != nullptr) {
            continue;
        }
        auto* renderer = child.GetComponent<engine::MeshRenderer>();
        if (renderer != nullptr && renderer->Enabled()) {
            // For bounds, a renderer already inside the main box could not grow it, so only active
            // children that stick out are taken.
            const bool counts = !forBounds || (child.ActiveSelf() && IsOutsideOf(mainBounds, renderer->GetBounds()));
            if (counts) {
                into.emplace_back(renderer);
            }
        }
        // The walk goes on below a child whether or not its own renderer was taken.
        CollectRenderers(child, forBounds, mainBounds, into);
    }
}

const std::vector<engine::Ref<engine::Renderer>>& StuffView::EnlargeBoundsRenderers() {
    if (!_enlargeBoundsBuilt) {
        if (engine::Renderer* main = MainRenderer()) {
            // Marked as built only once a main renderer exists, because its box is what the
            // children are compared with. Until then the list stays empty and the next call tries
            // again.
            _enlargeBoundsBuilt = true;
            CollectRenderers(GetSceneObject(), true, main->GetBounds(), _enlargeBoundsRenderers);
        }
    }
    return _enlargeBoundsRenderers;
}

const std::vector<engine::Ref<engine::Renderer>>& StuffView::AllRenderers() {
    if (!_allRenderersBuilt) {
        _allRenderersBuilt = true;
        if (engine::Renderer* main = MainRenderer()) {
            _allRenderers.emplace_back(main);
        }
        // The renderers of a container's content belong to the items inside; a container draws only itself.
        const bool isContainer = std::any_of(
            GetSceneObject().Components().begin(), GetSceneObject().Components().end(), [](const auto& component) {
                // The match is on the type's name, so renaming that type means changing this
                // string too.
                return component->Type() != nullptr && component->Type()->Name() == "ContainerStuff";
            });
        if (!isContainer) {
            CollectRenderers(GetSceneObject(), false, {}, _allRenderers);
        }
        _allPropertyBlocks.resize(_allRenderers.size());
    }
    return _allRenderers;
}

engine::Bounds StuffView::Bounds() {
    engine::Renderer* main = MainRenderer();
    if (main == nullptr) {
        return {};
    }
    engine::Bounds bounds = main->GetBounds();
    for (const auto& renderer : EnlargeBoundsRenderers()) {
        // The list is cached from the first call, so each reference is tested before use.
        if (renderer) {
            bounds.Encapsulate(renderer->GetBounds());
        }
    }
    return bounds;
}

engine::Vector3 StuffView::OffsetToCenter() {
    // Adding this offset to a wanted centre gives the object's position. With the pivot at (0, 0,
    // 0) and the box centre at (0, 1, 0) the offset is (0, -1, 0), so centring the item on (2, 3,
    // 0) puts the pivot at (2, 2, 0).
    return GetTransform().Position() - Bounds().Center();
}

void StuffView::SetVisibility(bool isVisible) {
    for (const auto& renderer : AllRenderers()) {
        if (renderer) {
            renderer->SetEnabled(isVisible);
        }
    }
    // The outline depends on whether the main renderer is enabled, so it has to follow each
    // visibility change.
    UpdateOutline();
}

bool StuffView::IsVisible() {
    engine::Renderer* main = MainRenderer();
    return main != nullptr && main->Enabled();
}

bool StuffView::IsVisibleByAnyCamera() {
    engine::Renderer* main = MainRenderer();
    if (main == nullptr || !main->Enabled() || !main->GetSceneObject().ActiveInHierarchy()) {
        return false;
    }
    // Only the main renderer's own box is tested, not the grown one from Bounds().
    const engine::Bounds bounds = main->GetBounds();
    const int layer = main->GetSceneObject().Layer();
    const auto cameras = engine::Camera::AllCameras();
    return std::any_of(cameras.begin(), cameras.end(),
                       [&](const engine::Camera* camera) { return CameraWouldDraw(*camera, bounds, layer); });
}

void StuffView::EnableCollider(bool value) {
    if (engine::Collider* collider = Collider()) {
        // Visibility is read at this moment only. SetVisibility does not touch the collider, so a
        // caller that changes visibility has to call this again.
        collider->SetEnabled(value && IsVisible());
    }
}

void StuffView::MarkColliderAsTrigger() {
    if (engine::Collider* collider = Collider()) {
        collider->SetIsTrigger(true);
    }
}

void StuffView::MarkColliderAsNotTrigger() {
    if (engine::Collider* collider = Collider()) {
        collider->SetIsTrigger(false);
    }
}

void StuffView::SetLayer(std::string_view layer) {
    SetLayer(engine::Layers::NameToLayer(layer));
}

void StuffView::SetLayer(int layer) {
    GetSceneObject().SetLayer(layer);
}

void StuffView::EnlargeTouchCollider() {
    auto* box = dynamic_cast<engine::BoxCollider*>(Collider());
    if (box == nullptr) {
        return;
    }
    // Recorded even when the box is too big to be enlarged, so that the restore then sets the same
    // size again.
    _colliderSize = box->Size();
    // A size of (1, 0.05, 0.1) has squared length 1.0125 and becomes (1.5, 0.1, 0.3): x is scaled,
    // while y (0.075) and z (0.15) are raised to their minimum. A size of (2, 1, 1) has squared
    // length 6 and stays as it is.
    if (_colliderSize.SqrMagnitude() < EnlargeMaxSqrSize) {
        box->SetSize({std::max(EnlargeMinWidth, EnlargeFactor * _colliderSize.x),
                      std::max(EnlargeMinHeight, EnlargeFactor * _colliderSize.y),
                      std::max(EnlargeMinWidth, EnlargeFactor * _colliderSize.z)});
    }
}

void StuffView::ReturnToNormalTouchColliderSize() {
    auto* box = dynamic_cast<engine::BoxCollider*>(Collider());
    // A zero size stands for nothing remembered yet; applying it would collapse the box.
    if (box != nullptr && _colliderSize != engine::Vector3::Zero()) {
        box->SetSize(_colliderSize);
    }
}

void StuffView::UpdateViewIfNeeded(ViewState state) {
    // Only this view's own state decides: when it matches, the views below are not visited, even
    // if theirs differ.
    if (state == _currentViewState) {
        return;
    }
    std::vector<StuffView*> views;
    GetComponentsInChildren(views, true);
    for (StuffView* view : views) {
        view->SetViewType(state);
    }
    _currentViewState = state;
}

// Has to run before the first ApplyLook, since the materials read afterwards could already be
// see-through ones. The flag keeps it to one run, so each renderer has one entry.
void StuffView::RecordOriginalMaterials() {
    _originalRecorded = true;
    for (const auto& renderer : AllRenderers()) {
        if (renderer) {
            _originalMaterials.emplace_back(renderer, renderer->SharedMaterials());
        }
    }
}

void StuffView::ApplyLook(engine::Renderer& renderer, ViewState state) {
    renderer.SetCastShadows(state != ViewState::OverButton && state != ViewState::NoSnap);
    if (state == ViewState::NoSnap) {
        std::vector<std::shared_ptr<engine::Material>> materials = renderer.SharedMaterials();
        const engine::Mesh* mesh = renderer.DrawnMesh();
        if (materials.empty() && mesh != nullptr) {
            // A renderer without its own list draws each sub-mesh with the material of the sub-mesh's slot.
            for (const engine::SubMesh& subMesh : mesh->SubMeshes()) {
                materials.push_back(engine::Material::Load(subMesh.material));
            }
        }
        const std::shared_ptr<StuffMaterials> library = StuffMaterials::Instance();
        for (auto& material : materials) {
            std::shared_ptr<engine::Material> transparent =
                library != nullptr ? library->GetTransparentMaterial(material) : nullptr;
            // A slot without a see-through counterpart keeps its material, so the list keeps its
            // length and order and still fits the sub-meshes.
            if (transparent == nullptr) {
                engine::Log::Error("{}", MissingTransparent);
                continue;
            }
            material = std::move(transparent);
        }
        renderer.SetSharedMaterials(std::move(materials));
        return;
    }
    // Every state but NoSnap puts the recorded list back. An empty recorded list is restored as
    // well, which undoes the list that NoSnap built from the sub-mesh slots.
    const auto recorded = std::find_if(_originalMaterials.begin(), _originalMaterials.end(),
                                       [&renderer](const auto& entry) { return entry.first.Get() == &renderer; });
    if (recorded != _originalMaterials.end()) {
        renderer.SetSharedMaterials(recorded->second);
    }
}

void StuffView::SetViewType(ViewState state) {
    if (!_originalRecorded) {
        RecordOriginalMaterials();
    }
    for (const auto& renderer : AllRenderers()) {
        if (renderer) {
            ApplyLook(*renderer, state);
        }
    }
    // Stored before the outline calls, because UpdateOutline reads it to decide whether the
    // outline shows.
    _currentViewState = state;
    if (state == ViewState::Invalid) {
        StartOutlineIfNeeded();
    }
    UpdateOutline();
}

void StuffView::StartOutlineIfNeeded() {
    // Nothing is started on an inactive object; a later SetViewType(Invalid) tries again.
    if (_redOutline || !GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    if (_redOutlineWillCreated && !engine::Routines::IsRunning(_outlineRoutine)) {
        // The build stopped with the object's deactivation; start it afresh rather than never showing an outline.
        if (engine::SceneObject* pending = _pendingOutline.Get()) {
            engine::SceneObject::Destroy(*pending);
        }
        // Lets BuildOutline pass its first check again, also after a run that ended because the
        // template was missing.
        _redOutlineWillCreated = false;
    }
    if (!_redOutlineWillCreated) {
        _outlineRoutine = engine::Routines::Start(*this, BuildOutline());
    }
}

void StuffView::CalculateOutlineNormalsIfNeeded() {
    if (_startedNormalsCalculation) {
        return;
    }
    _startedNormalsCalculation = true;
    auto* filter = GetComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = filter != nullptr ? filter->SharedMesh().get() : nullptr;
    // Smoothing needs one normal per vertex. Otherwise the flag is set with an empty result, so
    // that BuildOutline goes on without smoothed normals instead of waiting forever.
    if (mesh == nullptr || mesh->VertexCount() == 0 || mesh->Normals().size() != mesh->VertexCount()) {
        _smoothing->finished.store(true, std::memory_order_release);
        return;
    }
    // Copied here on the main thread, so that the worker never reads the mesh itself.
    _smoothing->vertices = mesh->Positions();
    _smoothing->normals = mesh->Normals();
    // The job holds the hand-over record by value: it outlives the view if the item goes while the worker runs.
    engine::WorkerPool::Run([smoothing = _smoothing] { smoothing->CalculateSmoothNormals(); });
}

bool StuffView::FinishedNormalsCalculation() const {
    return _smoothing->finished.load(std::memory_order_acquire);
}

engine::Routine StuffView::BuildOutline() {
    if (_redOutlineWillCreated) {
        co_return;
    }
    // Set before the first wait, so that another Invalid look during the build does not start a
    // second outline.
    _redOutlineWillCreated = true;
    const std::shared_ptr<const engine::Template> outlineTemplate = engine::Resources::LoadTemplate(OutlineTemplate);
    if (outlineTemplate == nullptr) {
        engine::Log::Warning("The outline template {} is missing", OutlineTemplate);
        co_return;
    }
    engine::SceneObject& outline = outlineTemplate->Instantiate(&GetSceneObject());
    outline.GetTransform().SetLocalPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
    outline.GetTransform().SetLocalScale(engine::Vector3::One());
    auto* ownFilter = GetComponent<engine::MeshFilter>();
    // The shared pointer keeps the mesh alive across the waits below.
    std::shared_ptr<engine::Mesh> mesh = ownFilter != nullptr ? ownFilter->SharedMesh() : nullptr;
    if (auto* outlineFilter = outline.GetComponent<engine::MeshFilter>()) {
        outlineFilter->SetSharedMesh(mesh);
    }
    // Hidden while the normals are pending. UpdateOutline cannot show it early, because
    // _redOutline is not set yet.
    outline.SetActive(false);
    _pendingOutline = engine::Ref<engine::SceneObject>(&outline);
    CalculateOutlineNormalsIfNeeded();
    // After a restart the earlier smoothing is not repeated; if it has already finished, the loop
    // is skipped.
    while (!FinishedNormalsCalculation()) {
        co_await engine::Routines::EndOfFrame();
    }
    // The normals come from a copy taken earlier, so their count is checked against the mesh
    // again. An empty or unfitting list is passed over and the outline is completed without it.
    if (!_smoothing->smoothedNormals.empty() && mesh != nullptr &&
        _smoothing->smoothedNormals.size() == mesh->VertexCount()) {
        mesh->SetOutlineNormals(_smoothing->smoothedNormals);
    }
    // Set only now, so that a non-null RedOutline() means a complete outline and
    // StartOutlineIfNeeded has nothing more to do.
    _redOutline = engine::Ref<engine::SceneObject>(&outline);
    _pendingOutline = {};
    // The look or the visibility may have changed during the wait, so whether to show the outline
    // is decided afresh.
    UpdateOutline();
}

void StuffView::UpdateOutline() {
    engine::SceneObject* outline = _redOutline.Get();
    // Reads the stored reference instead of calling MainRenderer(), which would search and log a
    // warning when there is none.
    if (outline == nullptr || _internalRenderer.Get() == nullptr) {
        return;
    }
    outline->SetActive(_currentViewState == ViewState::Invalid && _internalRenderer->Enabled());
    outline->GetTransform().SetLocalPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
    outline->GetTransform().SetLocalScale(engine::Vector3::One());
}

} // namespace stowly
