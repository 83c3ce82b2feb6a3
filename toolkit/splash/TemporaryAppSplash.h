#pragma once

#include "engine/core/Ref.h"
#include "toolkit/splash/QuillAppSplash.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace quillora {

/// The fallback splash view, for a start without a picture: the application's name on the interface camera's
/// background.
class TemporaryAppSplash final : public QuillAppSplash {
public:
    static void Describe(engine::TypeBuilder<TemporaryAppSplash>& type);

    /// Writes the product name into the text and switches the interface camera to its solid background.
    void Show(const QuillAppSplashConfig& config) override;
    void HideAndDestroy(const QuillAppSplashConfig& config) override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _projectName;
};

} // namespace quillora
