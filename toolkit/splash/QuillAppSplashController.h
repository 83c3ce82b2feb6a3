#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/hosting/IAppSplash.h"
#include "toolkit/splash/QuillAppSplashConfig.h"

namespace quillora {

class QuillAppSplash;

/// The host's splash: shows a view at the host's start, keeps it up for at least `MinDuration` seconds of real
/// time, then lets it fade out while the launch actions run. The view is the configured one, else one from the
/// configured template path, else one already in the loaded scenes, else a clone of the default template (with a
/// picture) or of the fallback one. Main thread; one view per run.
class QuillAppSplashController final : public vantor::IAppSplash,
                                       public std::enable_shared_from_this<QuillAppSplashController> {
public:
    static constexpr const char* DefaultSplashResourcePath = "AppSplash/DefaultQuillAppSplash";
    static constexpr const char* TemporarySplashResourcePath = "AppSplash/TemporaryQuillAppSplash";

    /// Null takes a configuration with the default minimum duration.
    explicit QuillAppSplashController(std::shared_ptr<QuillAppSplashConfig> config = nullptr);

    /// Finds and shows the view, then yields three frames so that it is drawn before the layers run. Logs
    /// "Failed to create application splash" and goes on without a view when none can be had. A cancelled token
    /// ends it with `OperationCanceledError` at one of the frame checks.
    engine::Task<void> ShowAsync(engine::CancellationToken cancellationToken) override;
    /// Waits out what is left of the minimum duration since the show (honouring the token), starts the view's fade
    /// and ends at once, while the fade runs on.
    engine::Task<void> HideAsync(engine::CancellationToken cancellationToken) override;

    const QuillAppSplashConfig& Config() const { return *_config; }
    /// The view in use between show and hide; null otherwise.
    QuillAppSplash* Splash() const { return _splash.Get(); }

    /// Frames given to the view to appear.
    static constexpr int FramesToAppear = 3;

private:
    static engine::Task<void> Show(std::shared_ptr<QuillAppSplashController> self, engine::CancellationToken token);
    static engine::Task<void> Hide(std::shared_ptr<QuillAppSplashController> self, engine::CancellationToken token);
    engine::Ref<QuillAppSplash> FindSplash() const;

    std::shared_ptr<QuillAppSplashConfig> _config;
    engine::Ref<QuillAppSplash> _splash;
    double _timestamp = 0.0;
};

} // namespace quillora
