#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/hosting/IAppHostBuilder.h"

namespace vantor::application_host {

/// Loading a scene next to the start scene as part of the host's start.
class SceneLoadActions {
public:
    /// Adds an initialise action that loads `sceneName` when `force` is set or when the process started with exactly
    /// one scene loaded (recorded on the first call), so that a scene opened by itself while developing does not get
    /// the start scene's company twice.
    static IAppHostBuilder& LoadScene(IAppHostBuilder& builder, std::string sceneName, bool force = false);

    /// Loads `sceneName` additively and ends once its load finished, checking the token every frame. A scene of
    /// that name already loaded gets a warning and no second load.
    static engine::Task<void> LoadSceneAsync(std::shared_ptr<IAppHost> appHost, std::string sceneName,
                                             engine::CancellationToken cancellationToken);

private:
    static std::optional<bool>& StartedWithOneScene();
};

} // namespace vantor::application_host
