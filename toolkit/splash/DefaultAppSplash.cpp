#include "toolkit/splash/DefaultAppSplash.h"

#include "engine/canvas/AspectRatioFitter.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ISprite.h"
#include "engine/canvas/Image.h"
#include "engine/core/types/TypeBuilder.h"
#include "toolkit/splash/QuillAppSplashConfig.h"

namespace quillora {

void DefaultAppSplash::Describe(engine::TypeBuilder<DefaultAppSplash>& type) {
    type.Base<QuillAppSplash>();
    type.Field("_canvasGroup", &DefaultAppSplash::_canvasGroup);
    type.Field("_image", &DefaultAppSplash::_image);
    type.Field("_fitter", &DefaultAppSplash::_fitter);
}

void DefaultAppSplash::Show(const QuillAppSplashConfig& config) {
    if (config.Sprite != nullptr) {
        _sprite = config.Sprite;
    }
    UpdateView();
    ApplyCameraSettings();
}

void DefaultAppSplash::UpdateView() {
    if (_image) {
        _image->SetSprite(_sprite.get());
        _image->SetRaycastTarget(true);
        _image->SetPreserveAspect(false);
    }
    if (_sprite != nullptr && _fitter) {
        const engine::Vector2 size = _sprite->Size();
        _fitter->SetAspectMode(engine::AspectMode::EnvelopeParent);
        _fitter->SetAspectRatio(size.y == 0.0f ? 0.0f : size.x / size.y);
    }
}

void DefaultAppSplash::HideAndDestroy(const QuillAppSplashConfig& config) {
    QuillAppSplash::HideAndDestroy(config);
    FadeOutAndDestroy(_canvasGroup.Get());
}

} // namespace quillora
