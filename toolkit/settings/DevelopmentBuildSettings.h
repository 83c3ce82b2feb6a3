#pragma once

namespace quillora {

/// The switches of a development build: whether the developer console may be installed, and whether the
/// development-build ads service simulates impressions instead of showing ads.
class DevelopmentBuildSettings {
public:
    bool IsDevConsoleEnabled() const { return _enableDevConsole; }
    void SetIsDevConsoleEnabled(bool enabled) { _enableDevConsole = enabled; }
    bool IsAdsSimulationEnabled() const { return _simulateAdsImpressions; }
    void SetIsAdsSimulationEnabled(bool enabled) { _simulateAdsImpressions = enabled; }

    /// Console on, ads simulation off.
    void ResetToDefault() {
        _enableDevConsole = true;
        _simulateAdsImpressions = false;
    }

private:
    bool _enableDevConsole = true;
    bool _simulateAdsImpressions = false;
};

} // namespace quillora
