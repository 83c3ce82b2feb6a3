#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "toolkit/splash/QuillAppSplash.h"

namespace engine {
class AspectRatioFitter;
class CanvasGroup;
class Image;
class ISprite;
} // namespace engine

namespace quillora {

/// The splash view that shows a picture covering the whole screen, cropped rather than letter-boxed, and swallows
/// touches while it shows.
class DefaultAppSplash final : public QuillAppSplash {
public:
    static void Describe(engine::TypeBuilder<DefaultAppSplash>& type);

    /// Takes the configuration's picture when it has one, shows it and switches the interface camera to its solid
    /// background.
    void Show(const QuillAppSplashConfig& config) override;
    void HideAndDestroy(const QuillAppSplashConfig& config) override;

    /// Gives the image the picture, makes it catch touches, and sets the fitter to cover its parent with the
    /// picture's aspect (width over height; 0 for a picture without height).
    void UpdateView();

    const std::shared_ptr<const engine::ISprite>& Sprite() const { return _sprite; }
    /// The drawing under the assets folder that the view shows when the configuration brings no picture, as
    /// stored under "_sprite"; empty for none.
    const std::string& SpritePath() const { return _spritePath; }
    /// Draws the picture at `path` at the interface's reference height (1920 pixels); empty drops it.
    /// A missing drawing throws `engine::ContentError` naming it.
    void SetSpritePath(std::string path);

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::AspectRatioFitter> _fitter;
    std::shared_ptr<const engine::ISprite> _sprite;
    std::string _spritePath;
};

} // namespace quillora
