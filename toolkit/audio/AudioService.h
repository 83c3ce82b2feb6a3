#pragma once

#include <memory>

#include "framework/ioc/ServiceSingleton.h"
#include "toolkit/audio/IAudioService.h"

namespace vantor {
class IAppHost;
}

namespace quillora {

/// Where game code finds the audio service (`AudioService::Instance()`, which must exist), and how the toolkit
/// plugin puts the default one in place. Main thread only.
class AudioService : public vantor::ioc::ServiceSingleton<IAudioService> {
public:
    /// False when the host's container binds `IAudioService` already. Otherwise registers, bound exclusively and as
    /// a singleton, the adapter over the scene's sound manager when one is alive, or else (with a warning) the
    /// silent stand-by for the rest of the run; then true. Called while the plugins configure.
    static bool TryConfigureDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost);
};

} // namespace quillora
