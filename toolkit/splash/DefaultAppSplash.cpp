/*
 * Shows one picture over the whole screen, taken from the configuration or from the drawing stored
 * with the view. Show picks the picture, hands it to the image and the fitter, then has the base
 * switch the camera; HideAndDestroy undoes the camera change and starts the fade.
 */
#include "toolkit/splash/DefaultAppSplash.h"

#include "engine/canvas/AspectRatioFitter.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ISprite.h"
#include "engine/canvas/Image.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "toolkit/splash/QuillAppSplashConfig.h"

namespace quillora {
namespace {

/// The interface's reference height: the picture covers the screen, so it is drawn as tall as a phone's screen.
constexpr int PicturePixelHeight = 1920;

} // namespace

void DefaultAppSplash::Describe(engine::TypeBuilder<DefaultAppSplash>& type) {
    type.Base<QuillAppSplash>();
    type.Field("_canvasGroup", &DefaultAppSplash::_canvasGroup);
    type.Field("_image", &DefaultAppSplash::_image);
    type.Field("_fitter", &DefaultAppSplash::_fitter);
    // Goes through the accessors because the stored value is a path, and setting it also loads the
    // picture.
    type.Property("_sprite", &DefaultAppSplash::SpritePath, &DefaultAppSplash::SetSpritePath);
}

void DefaultAppSplash::SetSpritePath(std::string path) {
    _spritePath = std::move(path);
    if (_spritePath.empty()) {
        _sprite = nullptr;
        return;
    }
    _sprite = engine::SpriteLibrary::Load(_spritePath, PicturePixelHeight);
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
        // A picture of 1080 by 1920 gives 0.5625; the test keeps a height of 0 from being divided
        // by.
        _fitter->SetAspectRatio(size.y == 0.0f ? 0.0f : size.x / size.y);
    }
}

void DefaultAppSplash::HideAndDestroy(const QuillAppSplashConfig& config) {
    // The base call only restores the camera, so the fade has to be started here.
    QuillAppSplash::HideAndDestroy(config);
    FadeOutAndDestroy(_canvasGroup.Get());
}

} // namespace quillora
