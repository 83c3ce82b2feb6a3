/*
 * Holds what splash views share: the borrowing of the interface camera while a view shows, and the
 * fade that ends by destroying the view's object. ApplyCameraSettings has to run before
 * RestoreCameraSettings, which does nothing without a remembered camera.
 */
#include "toolkit/splash/QuillAppSplash.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "toolkit/cameras/UICamera.h"

namespace quillora {

void QuillAppSplash::Describe(engine::TypeBuilder<QuillAppSplash>&) {}

void QuillAppSplash::ApplyCameraSettings() {
    UICamera* uiCamera = UICamera::Instance();
    if (uiCamera == nullptr) {
        return;
    }
    _camera = uiCamera->Camera();
    if (_camera) {
        // Read before the switch below, since this is the only copy of the camera's own mode.
        _clearFlags = _camera->ClearFlags();
        _camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    }
}

void QuillAppSplash::RestoreCameraSettings() {
    if (_camera) {
        _camera->SetClearFlags(_clearFlags);
    }
}

void QuillAppSplash::HideAndDestroy(const QuillAppSplashConfig&) {
    RestoreCameraSettings();
}

void QuillAppSplash::FadeOutAndDestroy(engine::CanvasGroup* group) {
    engine::SceneObject& object = GetSceneObject();
    if (group == nullptr) {
        engine::SceneObject::Destroy(object);
        return;
    }
    // The fade runs on after this call returns, so its completion tests this reference and skips
    // an object destroyed in the meantime.
    engine::Ref<engine::SceneObject> self(&object);
    engine::Ref<engine::CanvasGroup> fading(group);
    engine::Tweens::To(
        *group, [fading] { return fading->Alpha(); }, [fading](float alpha) { fading->SetAlpha(alpha); }, 0.0f,
        FadeDuration)
        .SetEase(engine::Ease::InExpo)
        .SetUnscaled(true)
        .OnComplete([self] {
            if (self) {
                engine::SceneObject::Destroy(*self);
            }
        });
}

} // namespace quillora
