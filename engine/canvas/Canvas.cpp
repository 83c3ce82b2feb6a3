/*
 * Places canvases on the screen or before a camera, works out which canvas draws which, and
 * rebuilds batches when their input changes. Setters only store values and, where the batches
 * depend on them, set `_dirty`; `PlaceOnScreen` and `Refresh` do the work later. Nested canvases
 * find their layer through `SortingCanvas` and their mode through `RootCanvas`. Enabling and
 * disabling adds and removes a canvas in `CanvasUpdateRegistry`, the list from which
 * `SortedCanvases` builds the drawing order.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>

#include "engine/canvas/CanvasBatcher.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/ICanvasCamera.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

std::uint64_t& EnableCounter() {
    static std::uint64_t counter = 0;
    return counter;
}

// Drawing rank of the three kinds of canvas layer: world and camera canvases go with the 3D scene, overlays last.
int ModeRank(RenderMode mode) {
    return mode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
}

// Rank comes before order: a world canvas with order 10 still draws before an overlay with order
// 0. Equal canvases give false both ways, which the stable sort below depends on.
bool DrawsBefore(const Canvas& a, const Canvas& b) {
    const int rankA = ModeRank(a.EffectiveRenderMode());
    const int rankB = ModeRank(b.EffectiveRenderMode());
    if (rankA != rankB) {
        return rankA < rankB;
    }
    return a.EffectiveSortingOrder() < b.EffectiveSortingOrder();
}

} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Property("_renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode);
    type.Property("_sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder);
    type.Property("_overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting);
    type.Property("_planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance);
}

void DescribeEnum(EnumBuilder<RenderMode>& type) {
    type.Value("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
        .Value("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
        .Value("WorldSpace", RenderMode::WorldSpace);
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    _dirty = true;
}

// The batches stay as they are, because `SortedCanvases` reads the order afresh on each call.
void Canvas::SetSortingOrder(int order) {
    _sortingOrder = order;
}

void Canvas::SetOverrideSorting(bool value) {
    if (_overrideSorting != value) {
        _overrideSorting = value;
        _dirty = true;
        // Switching moves this canvas's graphics into or out of the batches of the canvas around
        // it, so that layer must rebuild as well. The outer canvas may itself draw inline, hence
        // the step to its `SortingCanvas`.
        if (const SceneObject* parent = GetSceneObject().Parent()) {
            if (Canvas* outer = parent->GetComponentInParent<Canvas>()) {
                outer->SortingCanvas().MarkDirty();
            }
        }
    }
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
}

// `_camera` is a plain pointer that may outlive its camera, so it is handed out only while the
// lifetime id taken with it is alive. Read the camera through this method, not through the field.
ICanvasCamera* Canvas::WorldCamera() const {
    return _cameraId.IsAlive() ? _camera : nullptr;
}

void Canvas::SetWorldCamera(ICanvasCamera* camera) {
    _camera = camera;
    _cameraId = camera != nullptr ? LifetimeId(camera->CameraLifetime()) : LifetimeId();
}

void Canvas::SetScaleFactor(float factor) {
    // Placement divides the screen size by this factor, so zero and negative values are dropped
    // and the old one stays.
    if (factor > 0.0f) {
        _scaleFactor = factor;
    }
}

bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = GetSceneObject().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

// Walks all the way up instead of stopping at the first canvas, so the last match is the
// outermost. Canvases that are disabled or inactive are passed over.
Canvas& Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const SceneObject* at = GetSceneObject().Parent(); at != nullptr; at = at->Parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>(); canvas != nullptr && canvas->IsActiveAndEnabled()) {
            root = canvas;
        }
    }
    return *root;
}

// Climbs until a canvas overrides sorting or is a root. With A > B > C and no overrides, C
// resolves to A; if B overrides, C resolves to B.
Canvas& Canvas::SortingCanvas() const {
    if (_overrideSorting || IsRootCanvas()) {
        return *const_cast<Canvas*>(this);
    }
    // Not being a root guarantees both a parent object and a canvas above it, so neither pointer
    // is null here.
    Canvas* outer = GetSceneObject().Parent()->GetComponentInParent<Canvas>();
    return outer->SortingCanvas();
}

int Canvas::EffectiveSortingOrder() const {
    return SortingCanvas()._sortingOrder;
}

// The root alone decides, so a nested canvas's own `_renderMode` has no effect while it has an
// enabled canvas above it.
RenderMode Canvas::EffectiveRenderMode() const {
    const Canvas& root = RootCanvas();
    if (root._renderMode == RenderMode::ScreenSpaceCamera && root.WorldCamera() == nullptr) {
        return RenderMode::ScreenSpaceOverlay;
    }
    return root._renderMode;
}

// Null also comes back for a world canvas whose root has no living camera, so callers must handle
// it in every mode.
ICanvasCamera* Canvas::EventCamera() const {
    return EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : RootCanvas().WorldCamera();
}

const Matrix4x4& Canvas::CanvasToWorld() const {
    return GetTransform().LocalToWorldMatrix();
}

void Canvas::HandleEnabled() {
    // `PlaceOnScreen` dereferences the rectangle without a check, so it has to exist before the
    // canvas is registered for updates.
    if (GetComponent<RectTransform>() == nullptr) {
        GetSceneObject().AddComponent<RectTransform>();
    }
    _enabledSequence = ++EnableCounter();
    _dirty = true;
    CanvasUpdateRegistry::RegisterCanvas(*this);
}

void Canvas::HandleDisabled() {
    CanvasUpdateRegistry::UnregisterCanvas(*this);
}

void Canvas::PlaceOnScreen() {
    const RenderMode mode = EffectiveRenderMode();
    if (mode == RenderMode::WorldSpace) {
        return;
    }
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // The scaler runs first because it sets `_scaleFactor`, from which both placements compute the
    // canvas size.
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->IsActiveAndEnabled()) {
        scaler->UpdateScale({width, height});
    }
    RectTransform& rect = *GetComponent<RectTransform>();
    if (mode == RenderMode::ScreenSpaceOverlay) {
        PlaceOverlay(rect, width, height);
    } else {
        // For a root canvas the camera exists here: `EffectiveRenderMode` reports an overlay when
        // it is missing.
        PlaceBeforeCamera(rect, *WorldCamera(), width, height);
    }
}

// Makes one world unit one pixel. On a 1920 × 1080 screen with a scale factor of 2, the rectangle
// is 960 × 540 canvas units, scaled by 2 and centred at (960, 540).
void Canvas::PlaceOverlay(RectTransform& rect, float width, float height) {
    rect.SetLayout(Vector2::Zero(), Vector2::Zero(), {width * 0.5f, height * 0.5f},
                   {width / _scaleFactor, height / _scaleFactor});
    rect.SetPivot({0.5f, 0.5f});
    Transform& transform = GetTransform();
    const Vector3 scale{_scaleFactor, _scaleFactor, 1.0f};
    if (transform.LocalScale() != scale) {
        transform.SetLocalScale(scale);
    }
    if (transform.LocalRotation() != Quaternion::Identity()) {
        transform.SetLocalRotation(Quaternion::Identity());
    }
    const Vector3 position{width * 0.5f, height * 0.5f, 0.0f};
    if (transform.LocalPosition() != position) {
        transform.SetLocalPosition(position);
    }
}

void Canvas::PlaceBeforeCamera(RectTransform& rect, const ICanvasCamera& camera, float width, float height) {
    const Vector2 size{width / _scaleFactor, height / _scaleFactor};
    const Quaternion rotation = camera.CameraRotation();
    const Vector3 position = camera.CameraPosition() + rotation * Vector3::Forward() * _planeDistance;
    // World height of the view at the plane distance, divided by the canvas height in units. If
    // the half height is 50 and the canvas is 500 units high, each unit is 100 / 500 = 0.2 world
    // units, and the canvas just fills the view.
    const float worldPerUnit = 2.0f * camera.HalfHeightAt(_planeDistance) / size.y;
    Transform& transform = GetTransform();
    // Only what changed is set: every set marks the canvas moved, and a moved canvas rebuilds its batches.
    if (transform.Position() != position || transform.Rotation() != rotation) {
        transform.SetPositionAndRotation(position, rotation);
    }
    const Vector3 scale{worldPerUnit, worldPerUnit, worldPerUnit};
    if (transform.LocalScale() != scale) {
        transform.SetLocalScale(scale);
    }
    // Read back only after the world pose is set, since the local position depends on the parent;
    // the rectangle's layout then agrees with where the transform already is.
    const Vector3 local = transform.LocalPosition();
    rect.SetLayout(Vector2::Zero(), Vector2::Zero(), {local.x, local.y}, size);
    rect.SetPivot({0.5f, 0.5f});
}

// Compares a fresh signature with that of the last build and rebuilds only on a difference or when
// marked dirty. A canvas that draws inline returns at once, as its graphics belong to the batches
// of its sorting canvas.
void Canvas::Refresh() {
    if (&SortingCanvas() != this) {
        return;
    }
    CanvasBatcher::WriteSignature(*this, _scratchSignature);
    // The sizes must be compared first: this form of `std::equal` reads as many entries from the
    // second list as the first one has.
    const bool same = !_dirty && _scratchSignature.size() == _signature.size() &&
                      std::equal(_signature.begin(), _signature.end(), _scratchSignature.begin(),
                                 [](const SignatureEntry& a, const SignatureEntry& b) {
                                     // The id is compared besides the address, because a new
                                     // object may be given the address of a destroyed one.
                                     return a.item == b.item && a.id == b.id && a.poseVersion == b.poseVersion &&
                                            a.contentVersion == b.contentVersion && a.alpha == b.alpha;
                                 });
    if (same) {
        return;
    }
    // Swapping keeps the buffers of both lists for the next update and copies nothing.
    _signature.swap(_scratchSignature);
    // Cleared before the build, so a `MarkDirty` raised while building still leads to a rebuild at
    // the next update.
    _dirty = false;
    CanvasBatcher::Build(*this, _drawList);
    ++_batchBuildCount;
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdateRegistry::PerformUpdate();
}

// Replaces the contents of `canvases`; a caller that passes the same vector again reuses its
// storage.
void Canvas::SortedCanvases(std::vector<Canvas*>& canvases) {
    canvases.clear();
    for (std::size_t i = 0; i < CanvasUpdateRegistry::CanvasCount(); ++i) {
        Canvas& canvas = CanvasUpdateRegistry::CanvasAt(i);
        if (canvas.IsActiveAndEnabled() && &canvas.SortingCanvas() == &canvas) {
            canvases.push_back(&canvas);
        }
    }
    // Insertion sort: stable (equal canvases draw in the order they were enabled) and free of temporary buffers.
    for (std::size_t i = 1; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        std::size_t j = i;
        // Moves left only past canvases that must draw later. In one rank, orders 2, 0, 2 become
        // 0, 2, 2: the 0 passes the first 2, while the last 2 stops behind its equal.
        while (j > 0 && DrawsBefore(*canvas, *canvases[j - 1])) {
            canvases[j] = canvases[j - 1];
            --j;
        }
        canvases[j] = canvas;
    }
}

} // namespace engine
