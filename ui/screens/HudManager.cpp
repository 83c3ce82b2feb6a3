/*
 * Wires the HUD when it is created, then gives access to its currencies by index and passes
 * transit shadow requests on to the shadow. The definition and control lists run in parallel: one
 * index means the same currency in both.
 */
#include "ui/screens/HudManager.h"

#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "toolkit/cameras/UICamera.h"
#include "ui/controls/CurrencyControl.h"
#include "ui/screens/UIShadow.h"

namespace quillora::ui {
namespace {

template <class List>
void CheckIndex(const List& list, int index) {
    // The lower bound is tested before the cast, so only non-negative values are converted. With
    // three currencies, 0 to 2 pass while -1 and 3 throw; with none, every index throws.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw engine::ArgumentOutOfRangeError("index " + std::to_string(index) + " is outside the currencies.");
    }
}

} // namespace

void HudManager::Describe(engine::TypeBuilder<HudManager>& type) {
    type.Field("_canvas", &HudManager::_canvas);
    type.Field("_canvasScaler", &HudManager::_canvasScaler);
    type.Field("_rootTransform", &HudManager::_rootTransform);
    type.Field("_overlayRootTransform", &HudManager::_overlayRootTransform);
    type.Field("_currencyDefinitions", &HudManager::_currencyDefinitions);
    type.Field("_currencyControls", &HudManager::_currencyControls);
    type.Field("_shadow", &HudManager::_shadow);
}

HudManager& HudManager::Instance() {
    return *GetInstanceOnScene<HudManager>(false);
}

void HudManager::HandleCreated() {
    // The HUD sorts among the screens, so it is drawn by the same interface camera as they are.
    if (engine::Canvas* canvas = _canvas.Get(); canvas != nullptr &&
                                                canvas->GetRenderMode() == engine::RenderMode::ScreenSpaceCamera &&
                                                canvas->WorldCamera() == nullptr) {
        // Without an interface camera the canvas is left as it is. A camera already set on the
        // canvas is kept.
        if (const UICamera* camera = UICamera::Instance()) {
            canvas->SetWorldCamera(camera->Camera());
        }
    }
    // The loop below indexes both lists by the controls' count, so unequal lengths must stop here.
    // The camera has been assigned by then, so the HUD can still be drawn.
    if (_currencyDefinitions.size() != _currencyControls.size()) {
        engine::Log::Error("HUD Manager: Wrong currencies setup. Each definition should be paired with a control!");
        return;
    }
    for (std::size_t i = 0; i < _currencyControls.size(); ++i) {
        // An empty slot on either side skips that pair alone; the others still start at 0.
        if (_currencyControls[i] && _currencyDefinitions[i]) {
            _currencyControls[i]->Init(*_currencyDefinitions[i], 0);
        }
    }
}

const CurrencyDefinition& HudManager::GetCurrencyDefinition(int index) const {
    CheckIndex(_currencyDefinitions, index);
    return *_currencyDefinitions[static_cast<std::size_t>(index)];
}

CurrencyControl& HudManager::GetCurrencyControl(int index) const {
    CheckIndex(_currencyControls, index);
    return *_currencyControls[static_cast<std::size_t>(index)];
}

void HudManager::ShowTransitShadow(std::function<void()> callback, float delay) {
    // The shadow must be set. The callback waits for the fade and the hold: with no delay it comes
    // about 0.7 s after the call (0.5 + 0.2), with a delay of 1 about 1.7 s. `UIScreen::Show`
    // relies on this to start loading only once the view is covered.
    _shadow->Show(std::move(callback), delay, TransitShadowHold);
}

void HudManager::HideTransitShadow(std::function<void()> callback, float delay) {
    // No hold is asked for here, so the callback follows the end of the fade directly.
    _shadow->Hide(std::move(callback), delay, 0.0f);
}

void HudManager::EnableTransitShadow(bool enable) {
    _shadow->Enable(enable);
}

void HudManager::SetShadow(UIShadow* shadow) {
    _shadow = engine::Ref<UIShadow>(shadow);
}

} // namespace quillora::ui
