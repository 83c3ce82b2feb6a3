#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/CanvasDrawList.h"
#include "engine/core/Lifetime.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class ICanvasCamera;
class RectTransform;

/// Where a canvas is drawn. An overlay covers the screen on top of everything; a camera canvas stands
/// `PlaneDistance` in front of its camera and fills its view; a world canvas is placed like any object.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of an interface tree: it places its rectangle on the screen (for screen-space modes), gathers its
/// graphics into batches in hierarchy order, and sorts against other canvases by `SortingOrder` (higher on top).
/// A canvas inside another draws inline with its parent unless it overrides sorting, and then it is a separate layer
/// with its own order. The canvas rebuilds its batches only in frames in which something under it changed. A camera
/// canvas without a camera behaves as an overlay. Main thread only.
class Canvas final : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    /// For nested canvases: whether this one sorts on its own (a root canvas always does).
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    /// World units in front of the camera, for camera canvases.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    /// The camera of a camera or world canvas (world canvases use it for pointer hits); null when none or gone.
    ICanvasCamera* WorldCamera() const;
    void SetWorldCamera(ICanvasCamera* camera);
    /// Canvas units to screen pixels, for screen-space canvases; the scaler sets it.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    bool IsRootCanvas() const;
    /// The outermost canvas above (or this one).
    Canvas& RootCanvas() const;
    /// The canvas whose batches draw this one: itself when it sorts on its own, else its parent canvas's.
    Canvas& SortingCanvas() const;
    /// The order this canvas draws at: its own when it sorts on its own, else that of the canvas it draws with.
    int EffectiveSortingOrder() const;
    /// The mode of the root, with a camera canvas lacking a camera counted as an overlay.
    RenderMode EffectiveRenderMode() const;
    /// The camera through which pointers reach this canvas: null for overlays.
    ICanvasCamera* EventCamera() const;
    /// Canvas-local space to world space (the transform of the canvas object).
    const Matrix4x4& CanvasToWorld() const;

    /// The batches of the last rebuild. Valid until the next canvas update.
    const CanvasDrawList& DrawList() const { return _drawList; }
    /// How often the batches were rebuilt, for tests and statistics.
    std::uint64_t BatchBuildCount() const { return _batchBuildCount; }
    /// Forces a rebuild of the batches at the next update.
    void MarkDirty() { _dirty = true; }

    /// Places root screen-space canvases and rebuilds what changed: layouts, graphics' meshes, batches. The frame
    /// runs it after the late updates; code that must see the result at once may call it.
    static void ForceUpdateCanvases();
    /// Every enabled canvas that sorts on its own, in drawing order (the last is on top).
    static void SortedCanvases(std::vector<Canvas*>& canvases);

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

public:
    /// For the batcher: one thing the canvas draws, as identity and versions; equal lists mean an equal drawing.
    struct SignatureEntry {
        const void* item = nullptr;
        LifetimeId id;
        std::uint64_t poseVersion = 0;
        std::uint64_t contentVersion = 0;
        float alpha = 1.0f;
    };

    /// For the canvas update: sizes and places a root screen-space canvas for the screen (nothing for others).
    void PlaceOnScreen();
    /// For the canvas update: rebuilds the batches when what the canvas would draw differs from the last build.
    void Refresh();

private:
    void PlaceOverlay(RectTransform& rect, float width, float height);
    void PlaceBeforeCamera(RectTransform& rect, const ICanvasCamera& camera, float width, float height);

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _planeDistance = 100.0f;
    ICanvasCamera* _camera = nullptr;
    LifetimeId _cameraId;
    float _scaleFactor = 1.0f;

    CanvasDrawList _drawList;
    std::vector<SignatureEntry> _signature;
    std::vector<SignatureEntry> _scratchSignature;
    std::uint64_t _batchBuildCount = 0;
    std::uint64_t _enabledSequence = 0;
    bool _dirty = true;
};

void DescribeEnum(EnumBuilder<RenderMode>& type);

} // namespace engine
