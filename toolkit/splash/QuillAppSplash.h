#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class CanvasGroup;
} // namespace engine

namespace quillora {

class QuillAppSplashConfig;

/// Base of the full-screen views that the splash controller shows. While a view shows, the interface camera clears
/// to its solid background colour, so nothing of an earlier frame shows through.
class QuillAppSplash : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<QuillAppSplash>& type);

    /// Shows the view with what `config` says.
    virtual void Show(const QuillAppSplashConfig& config) = 0;
    /// Gives the camera back its clear mode, fades the view out over `FadeDuration` seconds of unscaled time and
    /// destroys its object when the fade ends.
    virtual void HideAndDestroy(const QuillAppSplashConfig& config);

    static constexpr float FadeDuration = 0.6f;

protected:
    /// Switches the interface camera (when there is one) to clearing with its solid colour, remembering its mode.
    void ApplyCameraSettings();
    /// Gives the remembered camera back its remembered clear mode.
    void RestoreCameraSettings();
    /// Fades `group` to transparent and destroys this view's object at the end; destroys at once without a group.
    void FadeOutAndDestroy(engine::CanvasGroup* group);

private:
    engine::Ref<engine::Camera> _camera;
    engine::CameraClearFlags _clearFlags = engine::CameraClearFlags::Skybox;
};

} // namespace quillora
