#pragma once

#include <memory>
#include <vector>

#include "framework/hosting/IAppHostPlugin.h"
#include "toolkit/plugin/QuilloraConfig.h"

namespace quillora {

/// The toolkit's host plugin, on layer `CommonServices`. Configuring hands the screens' stacking values to the screen
/// layout, then registers each default service (user input, alerts, audio, ads, haptics) whose interface no earlier
/// plugin bound; running starts the ones it registered (input, ads, haptics, in that order), runs the localisation
/// and app-review services once, and applies the sound and haptics switches of the save record, when there is one.
/// Services bound by other plugins are left to their owners.
class QuilloraPlugin final : public vantor::IAppHostPlugin {
public:
    explicit QuilloraPlugin(QuilloraConfig config = QuilloraConfig::CreateDefault()) : _config(std::move(config)) {}

    std::vector<vantor::AppHostLayer> Layers() const override { return {vantor::AppHostLayer::CommonServices}; }
    engine::Task<void> ConfigureAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer layer,
                                      engine::CancellationToken cancellationToken) override;
    /// An absent audio or haptic service fails the run ("There is no service of type '{0}'.").
    engine::Task<void> RunAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer layer,
                                engine::CancellationToken cancellationToken) override;

    const QuilloraConfig& Config() const { return _config; }

private:
    void ApplySavedSwitches() const;
    /// `config`, with the default back-button controller over the toolkit assets' back-button action when none is set.
    static UserInputServiceConfig WithAssetBackButton(const UserInputServiceConfig& config);

    QuilloraConfig _config;
    bool _useDefaultUserInputService = false;
    bool _useDefaultAdsService = false;
    bool _useDefaultHapticService = false;
};

} // namespace quillora
