#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "toolkit/buildinfo/CurrencyDefinition.h"
#include "toolkit/singletons/PolymorphicComponentSingleton.h"

namespace engine {
class Canvas;
class CanvasScaler;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora::ui {

class CurrencyControl;
class UIShadow;

/// The HUD: the one canvas that stays while levels and screens come and go, with the currency counters (paired by
/// index with the currencies' definitions) and the transit shadow. The game's in-level HUD derives from it. Found in
/// the loaded scenes through `Instance`. Main thread only.
class HudManager : public PolymorphicComponentSingleton<HudManager> {
public:
    /// Stored under "_canvas", "_canvasScaler", "_rootTransform", "_overlayRootTransform", "_currencyDefinitions",
    /// "_currencyControls" and "_shadow".
    static void Describe(engine::TypeBuilder<HudManager>& type);

    /// The HUD of the loaded scenes; `vantor::NullReferenceError` when there is none.
    static HudManager& Instance();

    /// The definition or counter of currency `index`; `engine::ArgumentOutOfRangeError` outside the lists.
    const CurrencyDefinition& GetCurrencyDefinition(int index) const;
    CurrencyControl& GetCurrencyControl(int index) const;

    /// Fades the shadow in (0.5 s), waits 0.2 s, then calls `callback`; after `delay` seconds. Unscaled time.
    void ShowTransitShadow(std::function<void()> callback = {}, float delay = 0.0f);
    /// Fades the shadow out (0.55 s), then calls `callback`; after `delay` seconds. Unscaled time.
    void HideTransitShadow(std::function<void()> callback = {}, float delay = 0.0f);
    void EnableTransitShadow(bool enable);

    engine::Canvas* Canvas() const { return _canvas.Get(); }
    engine::CanvasScaler* CanvasScaler() const { return _canvasScaler.Get(); }
    engine::RectTransform* RootTransform() const { return _rootTransform.Get(); }
    engine::RectTransform* OverlayRootTransform() const { return _overlayRootTransform.Get(); }
    UIShadow* Shadow() const { return _shadow.Get(); }
    /// Wiring from code, before the HUD is created (scene files set the same fields).
    void SetShadow(UIShadow* shadow);
    void SetCurrencies(std::vector<std::shared_ptr<CurrencyDefinition>> definitions,
                       std::vector<engine::Ref<CurrencyControl>> controls) {
        _currencyDefinitions = std::move(definitions);
        _currencyControls = std::move(controls);
    }

    /// Seconds that the shadow stays fully shown before `ShowTransitShadow` calls back.
    static constexpr float TransitShadowHold = 0.2f;

protected:
    /// Pairs each counter with its definition and shows 0; mismatched lists log an error and pair nothing.
    void HandleCreated() override;

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    engine::Ref<engine::RectTransform> _rootTransform;
    engine::Ref<engine::RectTransform> _overlayRootTransform;
    std::vector<std::shared_ptr<CurrencyDefinition>> _currencyDefinitions;
    std::vector<engine::Ref<CurrencyControl>> _currencyControls;
    engine::Ref<UIShadow> _shadow;
};

} // namespace quillora::ui
