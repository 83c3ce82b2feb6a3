#pragma once

#include <memory>
#include <vector>

#include "framework/hosting/IAppHostPlugin.h"

namespace quillora {

/// Plugs the haptics library's module into the host at the layer of common service modules, in place of the
/// vibrations plugin, for devices whose motors the library shapes. The game's start-up adds the vibrations plugin
/// instead.
class HapticsLibraryPlugin final : public vantor::IAppHostPlugin {
public:
    std::vector<vantor::AppHostLayer> Layers() const override;
    /// Registers `HapticsLibraryServiceModule` as a component service (made on a persistent object by the container),
    /// bound exclusively to `IHapticServiceModule` and `IHapticServiceEmphasisModule`, a singleton. Completes at once.
    engine::Task<void> ConfigureAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer layer,
                                      engine::CancellationToken cancellationToken) override;
    /// Initialises the haptics library when the bound module is that component. Completes at once.
    engine::Task<void> RunAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer layer,
                                engine::CancellationToken cancellationToken) override;
};

} // namespace quillora
