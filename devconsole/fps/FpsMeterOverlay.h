#pragma once

#include <string>
#include <string_view>

#include "devconsole/IConsoleOverlayWidget.h"
#include "engine/async/Routine.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class Graphic;
class Text;
} // namespace engine

namespace vantor::devconsole {

class IDevConsoleDesigner;
class ToolbarToggleButton;
class UiMovableObject;

/// A draggable badge over the game with the frame rate of the last half second and a smoothed mean, switched by the
/// dashboard's "FPS" toolbar toggle; its place and visibility are kept across runs. Timing is unscaled, so it keeps
/// measuring while the console stops the game's time. Main thread only.
class FpsMeterOverlay final : public engine::Component,
                              public IConsoleOverlayWidget,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    static void Describe(engine::TypeBuilder<FpsMeterOverlay>& type);

    static constexpr std::string_view PositionKey = "FpsMeter.Position";
    static constexpr std::string_view OverlayVisibleKey = "FpsMeter.OverlayVisible";

    /// A new overlay from "FpsMeter/FpsMeterOverlay"; the caller adds it.
    static FpsMeterOverlay& Create();
    /// Creates the overlay, adds it to the console's overlay layer and has `designer` run `Init` later.
    static FpsMeterOverlay& AddFpsMeterOverlay(IDevConsoleDesigner& designer);

    /// Adds the "FPS" toolbar toggle and restores the stored visibility and place. Once.
    void Init(IDevConsoleDesigner& designer);

    engine::RectTransform& GetRectTransform() const override;
    bool Visible() const override { return _visible; }
    void SetVisible(bool visible) override { SetVisible(visible, false); }
    /// Stores the choice under `OverlayVisibleKey` when `keep`.
    void SetVisible(bool value, bool keep);
    /// The anchored position, measured from the parent's centre.
    engine::Vector2 Position() const;
    /// `position` measured from `anchor` (0..1 across the parent), kept inside the parent; stored when `keep`.
    void SetPosition(engine::Vector2 position, engine::Vector2 anchor, bool keep = false);
    void SetPosition(engine::Vector2 position, bool keep = false);
    /// Defaults for before `Init`; each returns the overlay.
    FpsMeterOverlay& SetOverlayVisibleByDefault(bool value);
    FpsMeterOverlay& SetDefaultPosition(engine::Vector2 position, engine::Vector2 anchor);
    FpsMeterOverlay& SetDefaultPosition(engine::Vector2 position);
    /// Darkens the background for `duration` seconds, fading back during the last one.
    void HighlightBackground(float duration);

    float PeakFps() const { return _peakFps; }
    float MeanFps() const { return _meanFps; }
    bool IsMeanFpsAvailable() const { return _isMeanFpsAvailable; }
    /// The background's current alpha.
    float BackgroundAlpha() const;

    void HandlePointerDown(engine::PointerEventData& data) override;
    void HandlePointerUp(engine::PointerEventData& data) override;

protected:
    void HandleEnabled() override;
    void HandleUpdate() override;

private:
    void TryPlace();
    void UpdateBackground();
    void UpdateMeasurement();
    void RefreshView();
    engine::Routine EnableMean();

    std::string _toolbarIcon;
    engine::Ref<UiMovableObject> _movableObject;
    engine::Ref<engine::Graphic> _background;
    engine::Ref<engine::Text> _peakFpsText;
    engine::Ref<engine::Text> _meanFpsText;
    float _measurementInterval = 0.5f;

    engine::Ref<ToolbarToggleButton> _toolbarToggle;
    bool _initialized = false;
    bool _placementPending = false; // `_position` and `_anchor` wait for the parent's first layout
    bool _visible = true;
    engine::Vector2 _position{150.0f, 100.0f};
    engine::Vector2 _anchor{0.0f, 0.0f};
    float _backgroundNormalAlpha = 1.0f;
    float _backgroundFadeTime = 0.0f;
    int _framesCount = 0;
    float _time = 0.0f;
    double _lastTs = 0.0;
    float _peakFps = 0.0f;
    float _meanFps = 0.0f;
    bool _isMeanFpsAvailable = false;
};

} // namespace vantor::devconsole
