/*
 * Fits a rectangle to the screen's safe area by turning pixel edges into anchor fractions.
 * Creation fills in missing references and, without `_callInStart`, fits at once; with it, the
 * start handler launches a routine that fits one frame later. Both paths end in `ApplySafeArea`,
 * and nothing here repeats the fit when the screen changes.
 */
#include "toolkit/cameras/SafeAreaCanvas.h"

#include <algorithm>

#include "engine/async/Routines.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/platform/Screen.h"

namespace quillora {
namespace {

// Holds a `Ref` rather than a bare pointer, because the component may be gone by the time the
// frame has passed.
engine::Routine ApplyNextFrame(engine::Ref<SafeAreaCanvas> self) {
    co_await engine::Routines::NextFrame();
    if (self) {
        self->ApplySafeArea();
    }
}

// The canvas's size in pixels: the screen for screen-space canvases, its rectangle scaled otherwise.
engine::Vector2 CanvasPixelSize(const engine::Canvas& canvas) {
    const engine::Canvas& root = canvas.RootCanvas();
    if (root.EffectiveRenderMode() != engine::RenderMode::WorldSpace) {
        return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    }
    const auto* rect = root.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        // A zero size makes `ApplySafeArea` return before it divides, so the anchors keep their
        // values.
        return {};
    }
    return rect->GetRect().Size() * root.ScaleFactor();
}

} // namespace

void SafeAreaCanvas::Describe(engine::TypeBuilder<SafeAreaCanvas>& type) {
    type.Field("_canvas", &SafeAreaCanvas::_canvas);
    type.Field("_safeZoneRectTransform", &SafeAreaCanvas::_safeZoneRectTransform);
    type.Field("_callInStart", &SafeAreaCanvas::_callInStart);
    type.Field("_negateSafeZoneBy", &SafeAreaCanvas::_negateSafeZoneBy);
}

void SafeAreaCanvas::HandleCreated() {
    if (!_safeZoneRectTransform) {
        _safeZoneRectTransform = GetComponent<engine::RectTransform>();
    }
    if (!_canvas) {
        _canvas = GetComponentInParent<engine::Canvas>(true);
    }
    if (!_callInStart) {
        ApplySafeArea();
    }
}

void SafeAreaCanvas::HandleStarted() {
    if (_callInStart) {
        engine::Routines::Start(*this, ApplyNextFrame(engine::Ref<SafeAreaCanvas>(this)));
    }
}

void SafeAreaCanvas::ApplySafeArea() {
    if (!_canvas || !_safeZoneRectTransform) {
        return;
    }
    const engine::PixelRect safe = engine::Screen::SafeArea();
    const float screenWidth = static_cast<float>(engine::Screen::Width());
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    float left = static_cast<float>(safe.x);
    float bottom = static_cast<float>(safe.y);
    float right = left + static_cast<float>(safe.width);
    float top = bottom + static_cast<float>(safe.height);
    // On a 1000 x 2000 screen with safe y 100 and height 1800, top is 1900; a y of 30 raises it to
    // 1930, and a y of 150 stops at 2000.
    if (safe.width != engine::Screen::Width() || safe.height != engine::Screen::Height()) {
        left = std::max(0.0f, left - _negateSafeZoneBy.x);
        top = std::min(screenHeight, top + _negateSafeZoneBy.y);
        right = std::min(screenWidth, right + _negateSafeZoneBy.z);
        bottom = std::max(0.0f, bottom - _negateSafeZoneBy.w);
    }
    const engine::Vector2 size = CanvasPixelSize(*_canvas);
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    // Anchors are fractions of the canvas: a bottom edge at pixel 100 of 2000 becomes 0.05.
    _safeZoneRectTransform->SetAnchorMin({left / size.x, bottom / size.y});
    _safeZoneRectTransform->SetAnchorMax({right / size.x, top / size.y});
}

} // namespace quillora
