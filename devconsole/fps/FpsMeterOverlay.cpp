/*
 * Shows the frame rate in a badge that the user can drag, hide and bring back from the toolbar.
 * `AddFpsMeterOverlay` creates it and queues `Init`, which builds the toggle and reads the stored
 * state; the first update with a laid-out parent then places it. From there each update fades the
 * background highlight and counts frames, refreshing the texts once per measurement interval.
 * Visibility and position are held in fields until the badge is ready to apply them, so they can
 * be set early.
 */
#include "devconsole/fps/FpsMeterOverlay.h"

#include <algorithm>

#include <fmt/format.h>

#include "devconsole/ConsoleStateData.h"
#include "devconsole/ConsoleUtils.h"
#include "devconsole/IConsoleDashboardDesigner.h"
#include "devconsole/IConsoleOverlayDesigner.h"
#include "devconsole/IDevConsoleDesigner.h"
#include "devconsole/InternalResources.h"
#include "devconsole/triggers/UiMovableObject.h"
#include "devconsole/widgets/ToolbarToggleButton.h"
#include "engine/async/Routines.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

constexpr engine::Vector2 Centre{0.5f, 0.5f};
constexpr int ToolbarIconPixelHeight = 64;
constexpr float HighlightAlpha = 0.7f;
// Long enough to keep the highlight at full strength while the pointer is held; the release
// replaces it with the short time below.
constexpr float HeldHighlightSeconds = 10000.0f;
constexpr float ReleasedHighlightSeconds = 3.0f;
constexpr float MeanDelaySeconds = 2.0f;
constexpr float MeanSmoothing = 0.25f;

} // namespace

void FpsMeterOverlay::Describe(engine::TypeBuilder<FpsMeterOverlay>& type) {
    type.Field("_toolbarIcon", &FpsMeterOverlay::_toolbarIcon);
    type.Field("_movableObject", &FpsMeterOverlay::_movableObject);
    type.Field("_background", &FpsMeterOverlay::_background);
    type.Field("_peakFpsText", &FpsMeterOverlay::_peakFpsText);
    type.Field("_meanFpsText", &FpsMeterOverlay::_meanFpsText);
    type.Field("_measurementInterval", &FpsMeterOverlay::_measurementInterval);
}

FpsMeterOverlay& FpsMeterOverlay::Create() {
    return InternalResources::CreateFromResource<FpsMeterOverlay>("FpsMeter/FpsMeterOverlay");
}

FpsMeterOverlay& FpsMeterOverlay::AddFpsMeterOverlay(IDevConsoleDesigner& designer) {
    FpsMeterOverlay& overlay = Create();
    if (IConsoleOverlayDesigner* layer = designer.Overlay()) {
        layer->AddWidget(overlay);
    }
    FpsMeterOverlay* target = &overlay; // part of the console's overlay for the rest of the process
    // Deferring `Init` lets the caller set defaults on the returned overlay first; stored values
    // then take precedence over them.
    designer.AddInitializeAction([target](IDevConsoleDesigner& console) { target->Init(console); });
    return overlay;
}

void FpsMeterOverlay::Init(IDevConsoleDesigner& designer) {
    if (_initialized) {
        return;
    }
    // Records the resting alpha that the highlight later fades back to, so it must be read before
    // any highlight changes the colour.
    if (_background) {
        _backgroundNormalAlpha = _background->GetColor().a;
    }
    const engine::ISprite* icon =
        _toolbarIcon.empty() ? nullptr : engine::SpriteLibrary::Load(_toolbarIcon, ToolbarIconPixelHeight).get();
    ToolbarToggleButton& toggle = ConsoleUtils::CreateToolbarToggleButton("FPS", icon);
    _toolbarToggle = toggle;
    // A change made through the toggle passes `keep`, so the choice is stored for the next run.
    toggle.ValueChanged.Subscribe(*this, [this](ToolbarToggleButton& self) { SetVisible(self.Value(), true); });
    if (IConsoleDashboardDesigner* dashboard = designer.Dashboard()) {
        dashboard->AddToolbarWidget(toggle);
    }
    if (_movableObject) {
        _movableObject->EndDrag.Subscribe(
            *this, [](UiMovableObject& moved) { ConsoleStateData::SetVector2(PositionKey, moved.Position()); });
    }
    // Must precede the `SetVisible` call below, which leaves the scene object and the toggle alone
    // while this flag is false.
    _initialized = true;
    SetVisible(ConsoleStateData::GetBool(OverlayVisibleKey, _visible), false);
    if (const auto stored = ConsoleStateData::GetVector2(PositionKey)) {
        _position = *stored;
        // The stored value came from `Position()`, which measures from the parent's centre, so any
        // default anchor has to be replaced along with the position.
        _anchor = Centre;
    }
    _placementPending = true;
}

void FpsMeterOverlay::TryPlace() {
    // Placed at the first update, once the canvas has sized the overlay layer to the screen.
    const engine::RectTransform* parent = GetRectTransform().ParentRectTransform();
    // A parent of zero width has not been laid out yet; the flag stays set and the next update
    // tries again.
    if (!_placementPending || !_movableObject || parent == nullptr || parent->GetRect().width <= 0.0f) {
        return;
    }
    // Cleared before the `SetPosition` call, which would otherwise only update the fields and
    // return.
    _placementPending = false;
    _movableObject->ResetTransformAnchors();
    SetPosition(_position, _anchor, false);
}

engine::RectTransform& FpsMeterOverlay::GetRectTransform() const {
    return *GetComponent<engine::RectTransform>();
}

void FpsMeterOverlay::SetVisible(bool value, bool keep) {
    _visible = value;
    if (keep) {
        ConsoleStateData::SetBool(OverlayVisibleKey, value);
    }
    // Before `Init` only the field changes, plus the store when `keep` is set. `Init` later uses
    // the field as the fallback when nothing is stored.
    if (!_initialized) {
        return;
    }
    GetSceneObject().SetActive(value);
    if (_toolbarToggle) {
        _toolbarToggle->SetValue(value);
    }
}

engine::Vector2 FpsMeterOverlay::Position() const {
    return _movableObject ? _movableObject->Position() : GetRectTransform().AnchoredPosition();
}

void FpsMeterOverlay::SetPosition(engine::Vector2 position, engine::Vector2 anchor, bool keep) {
    _position = position;
    _anchor = anchor;
    // Until placement is done the values just wait in the fields for `TryPlace`.
    if (!_initialized || !_movableObject || _placementPending) {
        return;
    }
    _movableObject->SetPosition(position, anchor);
    if (keep) {
        // Stores the position read back, not the argument: the badge may have been kept inside the
        // parent, and the argument may be measured from another anchor.
        ConsoleStateData::SetVector2(PositionKey, _movableObject->Position());
    }
}

void FpsMeterOverlay::SetPosition(engine::Vector2 position, bool keep) {
    SetPosition(position, Centre, keep);
}

FpsMeterOverlay& FpsMeterOverlay::SetOverlayVisibleByDefault(bool value) {
    _visible = value;
    return *this;
}

FpsMeterOverlay& FpsMeterOverlay::SetDefaultPosition(engine::Vector2 position, engine::Vector2 anchor) {
    _position = position;
    _anchor = anchor;
    return *this;
}

FpsMeterOverlay& FpsMeterOverlay::SetDefaultPosition(engine::Vector2 position) {
    return SetDefaultPosition(position, Centre);
}

void FpsMeterOverlay::HighlightBackground(float duration) {
    _backgroundFadeTime = duration;
}

float FpsMeterOverlay::BackgroundAlpha() const {
    return _background ? _background->GetColor().a : _backgroundNormalAlpha;
}

void FpsMeterOverlay::HandlePointerDown(engine::PointerEventData&) {
    _backgroundFadeTime = HeldHighlightSeconds;
}

void FpsMeterOverlay::HandlePointerUp(engine::PointerEventData&) {
    _backgroundFadeTime = ReleasedHighlightSeconds;
}

// Restarts the measurement from now, so the time spent hidden does not count as elapsed time and
// drag down the first rate.
void FpsMeterOverlay::HandleEnabled() {
    _framesCount = 0;
    _time = 0.0f;
    _lastTs = engine::Time::RealtimeSinceStartup();
    _isMeanFpsAvailable = false;
    _peakFps = 0.0f;
    _meanFps = 0.0f;
    RefreshView();
    engine::Routines::Start(*this, EnableMean());
}

engine::Routine FpsMeterOverlay::EnableMean() {
    co_await engine::Routines::RealSeconds(MeanDelaySeconds);
    _isMeanFpsAvailable = true;
    // Replaces the mean with the latest rate, because smoothing began at 0: four readings of 60
    // would have brought it only to about 41. The text keeps its dash until the next
    // `RefreshView`.
    _meanFps = _peakFps;
}

void FpsMeterOverlay::HandleUpdate() {
    TryPlace();
    UpdateBackground();
    UpdateMeasurement();
}

void FpsMeterOverlay::UpdateBackground() {
    if (_backgroundFadeTime <= 0.0f) {
        return;
    }
    _backgroundFadeTime -= engine::Time::UnscaledDeltaTime();
    if (_background) {
        engine::Color color = _background->GetColor();
        // The remaining seconds, clamped to 0..1, act as the blend factor, so the highlight stays
        // full until the last second. With a normal alpha of 0.2 and 0.5 s left, alpha is 0.2 +
        // 0.5 * 0.5 = 0.45. The step that passes zero clamps to 0 and lands exactly on the normal
        // alpha.
        const float t = std::clamp(_backgroundFadeTime, 0.0f, 1.0f);
        color.a = _backgroundNormalAlpha + (HighlightAlpha - _backgroundNormalAlpha) * t;
        _background->SetColor(color);
    }
}

void FpsMeterOverlay::UpdateMeasurement() {
    ++_framesCount;
    _time += engine::Time::UnscaledDeltaTime();
    if (_time < _measurementInterval) {
        return;
    }
    const double now = engine::Time::RealtimeSinceStartup();
    const double elapsed = now - _lastTs;
    // The summed frame deltas only decide when to measure; the rate itself uses the real-time
    // clock. 30 frames over 0.5 s give 60. If the clock has not advanced, the frame count stands
    // in and avoids a division by zero.
    const float rate = elapsed > 0.0 ? static_cast<float>(_framesCount / elapsed) : static_cast<float>(_framesCount);
    // Despite its name this holds the latest interval's rate, not a maximum.
    _peakFps = rate;
    // Moves the mean a quarter of the way to the new rate: from 60, a reading of 40 gives 55.
    _meanFps += (rate - _meanFps) * MeanSmoothing;
    RefreshView();
    _lastTs = now;
    _framesCount = 0;
    _time = 0.0f;
}

void FpsMeterOverlay::RefreshView() {
    if (_peakFpsText) {
        _peakFpsText->SetText(fmt::format("{:.1f}", _peakFps));
    }
    if (_meanFpsText) {
        _meanFpsText->SetText(_isMeanFpsAvailable ? fmt::format("{:.1f}", _meanFps) : std::string("-"));
    }
}

} // namespace vantor::devconsole
