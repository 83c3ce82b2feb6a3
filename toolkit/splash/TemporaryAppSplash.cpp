/*
 * Fills the fallback view with the product name and, on hiding, runs the base class's step before
 * fading out through its canvas group.
 */
#include "toolkit/splash/TemporaryAppSplash.h"

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/platform/Application.h"

namespace quillora {

void TemporaryAppSplash::Describe(engine::TypeBuilder<TemporaryAppSplash>& type) {
    type.Base<QuillAppSplash>();
    type.Field("_canvasGroup", &TemporaryAppSplash::_canvasGroup);
    type.Field("_projectName", &TemporaryAppSplash::_projectName);
}

void TemporaryAppSplash::Show(const QuillAppSplashConfig&) {
    // The text is optional: without it the name is skipped, but the camera settings still apply.
    if (_projectName) {
        _projectName->SetText(std::string(engine::Application::ProductName()));
    }
    ApplyCameraSettings();
}

void TemporaryAppSplash::HideAndDestroy(const QuillAppSplashConfig& config) {
    QuillAppSplash::HideAndDestroy(config);
    FadeOutAndDestroy(_canvasGroup.Get());
}

} // namespace quillora
