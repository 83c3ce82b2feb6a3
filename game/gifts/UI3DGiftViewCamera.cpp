/*
 * Hooks into the camera's drawing so that the fog is off for this camera's pictures alone.
 */
#include "game/gifts/UI3DGiftViewCamera.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace stowly {

void UI3DGiftViewCamera::Describe(engine::TypeBuilder<UI3DGiftViewCamera>& type) {
    type.Field("_isFogEnabled", &UI3DGiftViewCamera::_isFogEnabled);
}

void UI3DGiftViewCamera::HandleEnabled() {
    _camera = GetComponent<engine::Camera>();
    engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return;
    }
    camera->PreRender.Subscribe(*this, [this](engine::Camera&) {
        // Read anew before each drawing, so a fog switch changed between two drawings is the one
        // restored.
        _isFogEnabled = engine::RenderSettings::Fog();
        engine::RenderSettings::SetFog(false);
    });
    camera->PostRender.Subscribe(*this, [this](engine::Camera&) { engine::RenderSettings::SetFog(_isFogEnabled); });
}

void UI3DGiftViewCamera::HandleDisabled() {
    // Works on the camera found at enabling; with none found, nothing was subscribed.
    if (engine::Camera* camera = _camera.Get()) {
        camera->PreRender.UnsubscribeAll(*this);
        camera->PostRender.UnsubscribeAll(*this);
    }
}

} // namespace stowly
