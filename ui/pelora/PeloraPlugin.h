#pragma once

#include <memory>

#include "framework/hosting/IAppHostPlugin.h"

namespace quillora::pelora_tools {

class PeloraLocalizationProvider;

/// Brings the SDK into the host on the common service modules' layer: its configure step registers the SDK-backed
/// ads modules, localisation provider and app-review module and lifts the SDK's canvases to `MinSortingOrder`; its
/// run step waits, a frame at a time, until the SDK is initialised, then hides the banner and initialises the
/// localisation provider and puts up the presenter that draws the SDK's cards. A start cancelled meanwhile ends the
/// run with the cancellation.
class PeloraPlugin final : public vantor::IAppHostPlugin {
public:
    static constexpr int MinSortingOrder = 2000;

    std::vector<vantor::AppHostLayer> Layers() const override;
    engine::Task<void> ConfigureAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer layer,
                                      engine::CancellationToken cancellationToken) override;
    engine::Task<void> RunAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer layer,
                                engine::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<PeloraLocalizationProvider> _localizationProvider;
};

} // namespace quillora::pelora_tools
