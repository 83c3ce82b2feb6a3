/*
 * Overrides the global fog setting around one camera's drawing. While enabled, the module listens
 * to its camera's two render events: the first saves the current fog and applies the mode, the
 * second restores what was saved. With fog on globally and the mode Disabled, fog goes off for
 * this drawing and on again after it.
 */
#include "toolkit/cameras/CameraFogModule.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace quillora {

void DescribeEnum(engine::EnumBuilder<FogMode>& values) {
    values.Value("DoNotChange", FogMode::DoNotChange);
    values.Value("Enabled", FogMode::Enabled);
    values.Value("Disabled", FogMode::Disabled);
}

void CameraFogModule::Describe(engine::TypeBuilder<CameraFogModule>& type) {
    type.Base<ComponentModule<engine::Camera>>();
    type.Field("_fogMode", &CameraFogModule::_fogMode);
}

void CameraFogModule::HandleEnabled() {
    ComponentModule::HandleEnabled();
    if (engine::Camera* camera = Camera()) {
        camera->PreRender.Subscribe(*this, &CameraFogModule::HandlePreRender);
        camera->PostRender.Subscribe(*this, &CameraFogModule::HandlePostRender);
    }
}

void CameraFogModule::HandleDisabled() {
    if (engine::Camera* camera = Camera()) {
        camera->PreRender.UnsubscribeAll(*this);
        camera->PostRender.UnsubscribeAll(*this);
    }
}

void CameraFogModule::HandlePreRender(engine::Camera&) {
    // Decided once per drawing, so that a SetMode() call between the two events cannot skip the
    // restore or put back a stale value.
    _changed = _fogMode != FogMode::DoNotChange;
    if (!_changed) {
        return;
    }
    _cachedFogEnabled = engine::RenderSettings::Fog();
    engine::RenderSettings::SetFog(_fogMode == FogMode::Enabled);
}

void CameraFogModule::HandlePostRender(engine::Camera&) {
    if (_changed) {
        engine::RenderSettings::SetFog(_cachedFogEnabled);
        _changed = false;
    }
}

} // namespace quillora
