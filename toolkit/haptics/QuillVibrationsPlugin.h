#pragma once

#include <memory>
#include <vector>

#include "framework/hosting/IAppHostPlugin.h"

namespace quillora {

/// Plugs the phone vibrator's module into the host at the layer of common service modules, ahead of the toolkit
/// that runs the haptic service over it. The same module is registered on every platform: the device layer beneath
/// it plays nothing where there is no motor.
class QuillVibrationsPlugin final : public vantor::IAppHostPlugin {
public:
    std::vector<vantor::AppHostLayer> Layers() const override;
    /// Registers `QuillVibrationsService_Android`, made by the container, bound exclusively to
    /// `QuillVibrationsService` and `IHapticServiceModule`, a singleton. Completes at once.
    engine::Task<void> ConfigureAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer layer,
                                      engine::CancellationToken cancellationToken) override;
    /// Runs the bound module when it is a `QuillVibrationsService`. Completes at once.
    engine::Task<void> RunAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer layer,
                                engine::CancellationToken cancellationToken) override;
};

} // namespace quillora
