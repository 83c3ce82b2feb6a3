#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/hosting/IAppHostBuilder.h"
#include "toolkit/splash/QuillAppSplashConfig.h"

namespace quillora {

/// Installs a `QuillAppSplashController` as the builder's splash; each form returns the builder.
class QuillAppSplashExtensions {
public:
    /// With the default configuration.
    static vantor::IAppHostBuilder& SetQuillApplicationSplash(vantor::IAppHostBuilder& builder);
    /// With `config` (null: the default).
    static vantor::IAppHostBuilder& SetQuillApplicationSplash(vantor::IAppHostBuilder& builder,
                                                              std::shared_ptr<QuillAppSplashConfig> config);
    /// With a new configuration that `action` filled.
    static vantor::IAppHostBuilder& SetQuillApplicationSplash(vantor::IAppHostBuilder& builder,
                                                              const std::function<void(QuillAppSplashConfig&)>& action);
    /// With a view to use or clone.
    static vantor::IAppHostBuilder& SetQuillApplicationSplash(vantor::IAppHostBuilder& builder,
                                                              engine::Ref<QuillAppSplash> reference);
    /// With the picture of the default view.
    static vantor::IAppHostBuilder& SetQuillApplicationSplash(vantor::IAppHostBuilder& builder,
                                                              std::shared_ptr<const engine::ISprite> sprite);
    /// With the template path of a view.
    static vantor::IAppHostBuilder& SetQuillApplicationSplash(vantor::IAppHostBuilder& builder,
                                                              std::string pathToResource);
};

} // namespace quillora
