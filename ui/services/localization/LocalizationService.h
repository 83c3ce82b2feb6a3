#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "ui/services/localization/Culture.h"
#include "ui/services/localization/ILocalizationServiceConfig.h"
#include "ui/services/localization/LocalizedStringEntity.h"
#include "ui/services/localization/TextFormat.h"

namespace quillora::localization {

/// The process's one localisation service: configured while the host is built, run once by the toolkit's plugin,
/// and from then on resolving keys in the current culture, switching culture and handing out language settings.
/// Every query and change before `Run` raises `InvalidOperationError` "LocalizationService is not yet ready.". The
/// service's culture is also the process's (`Culture::Current`). Nothing is logged. Main thread only.
class LocalizationService {
public:
    static constexpr std::string_view ServiceNotReadyMessage = "LocalizationService is not yet ready.";
    using ConfigAction = std::function<void(ILocalizationServiceConfig&)>;

    /// The instance, made (not ready) on first use.
    static LocalizationService& Instance();

    /// Stores the configuration (may be null) and an action that `Run` calls on it once.
    void SetConfig(std::shared_ptr<ILocalizationServiceConfig> config, ConfigAction configAction);
    /// Chooses the provider (the configuration's, else the host container's; the stub without a configuration),
    /// the default and current cultures and their settings, then raises `Ready`. Called once.
    void Run();

    bool IsReady() const { return _isReady; }
    /// A real provider was found by `Run`.
    bool IsEnabled() const { return _isEnabled; }
    const Culture& DefaultCulture() const { return _defaultCulture; }
    const std::string& DefaultCultureName() const { return _defaultCulture.Name(); }
    /// The service's culture; puts the process's culture back when something else changed it.
    Culture CurrentCulture();
    std::string CurrentCultureName() { return CurrentCulture().Name(); }
    const std::shared_ptr<ILanguageSettings>& DefaultLanguageSettings() const { return _defaultLanguageSettings; }
    const std::shared_ptr<ILanguageSettings>& CurrentLanguageSettings() const { return _currentLanguageSettings; }

    /// Raised once at the end of `Run`.
    engine::Event<>& Ready() { return _ready; }
    /// Raised after every successful change of culture.
    engine::Event<>& ChangedCurrentCulture() { return _changedCurrentCulture; }

    std::vector<Culture> GetSupportedCultures() const;
    /// None when not enabled; else the settings of the culture's full name, else of its two-letter language.
    std::shared_ptr<ILanguageSettings> GetLanguageSettings(const Culture& culture) const;
    /// By name; a name with "-" falls back to the part before it.
    std::shared_ptr<ILanguageSettings> GetLanguageSettings(std::string_view cultureName) const;

    /// False when the provider refuses; true without change for the current culture.
    bool SetCurrentCulture(const Culture& culture);
    /// `CultureNotFoundError` for a name that is no culture.
    bool SetCurrentCulture(std::string_view cultureName);

    bool HasLocalizedString(std::string_view key) const;
    /// The text of `key` with its culture; the key itself when it has no usable text and key return is on, else
    /// `KeyNotFoundError` "Failed to resolve localization key '<key>'.".
    LocalizedStringEntity GetLocalizedStringEntity(std::string_view key);
    std::string GetLocalizedString(std::string_view key);
    /// The text formatted ("{0}") with the arguments, in the text's own culture.
    std::string GetLocalizedString(std::string_view key, const TextFormat::Argument& argument);
    std::string GetLocalizedString(std::string_view key, std::span<const TextFormat::Argument> arguments);

    /// `InvalidOperationError` before `Run`.
    void AssertReady() const;

    const engine::Lifetime& GetLifetime() const { return _lifetime; }

private:
    LocalizationService() = default;
    void MakeCurrent(const Culture& culture);
    std::shared_ptr<ILanguageSettings> SettingsOf(const Culture& culture) const;

    std::shared_ptr<ILocalizationServiceConfig> _config;
    ConfigAction _configAction;
    std::shared_ptr<ILocalizationProvider> _provider;
    Culture _currentCulture;
    engine::Event<> _ready;
    engine::Event<> _changedCurrentCulture;
    bool _isReady = false;
    bool _isEnabled = false;
    Culture _defaultCulture;
    std::shared_ptr<ILanguageSettings> _defaultLanguageSettings;
    std::shared_ptr<ILanguageSettings> _currentLanguageSettings;
    engine::Lifetime _lifetime;
};

} // namespace quillora::localization
