/*
 * Turns a stored configuration into a running lookup of translated texts and keeps the process's
 * culture in step with the service's. `SetConfig` just stores; `Run` picks the provider, settles
 * the cultures and sets the flag that `AssertReady` tests. A lookup goes from the provider's
 * result through the configuration's fallback switches to an entity, which the string overloads
 * reduce to plain or formatted text. A change of culture goes to the provider first, and the
 * service's own state follows once it accepts.
 */
#include "ui/services/localization/LocalizationService.h"

#include "engine/core/Errors.h"
#include "framework/hosting/AppHost.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "ui/services/localization/KeyNotFoundError.h"
#include "ui/services/localization/LocalizationProviderStub.h"

namespace quillora::localization {
namespace {

constexpr std::string_view FallbackCultureName = "en-US";

std::shared_ptr<ILocalizationProvider> ContainerProvider() {
    // The container is asked only when a host exists; a null result sends `Run` on to the stub.
    if (vantor::AppHost::Instance() == nullptr) {
        return nullptr;
    }
    return vantor::ioc::GetService<ILocalizationProvider>(vantor::AppHost::ServiceContainer());
}

} // namespace

LocalizationService& LocalizationService::Instance() {
    // Allocated and never deleted, so the reference stays valid even while other statics are
    // destroyed at exit.
    static LocalizationService* instance = new LocalizationService();
    return *instance;
}

void LocalizationService::SetConfig(std::shared_ptr<ILocalizationServiceConfig> config, ConfigAction configAction) {
    _config = std::move(config);
    _configAction = std::move(configAction);
}

void LocalizationService::Run() {
    bool enabled = false;
    if (_config != nullptr) {
        if (_configAction) {
            // Moved out and the member cleared before the call, so the action can't be called a
            // second time and whatever it captured is released when this block ends.
            ConfigAction action = std::move(_configAction);
            _configAction = nullptr;
            action(*_config);
        }
        // Read after the action has run, because the action may be what sets the provider.
        _provider = _config->LocalizationProvider();
        if (_provider == nullptr) {
            _provider = ContainerProvider();
        }
        enabled = _provider != nullptr;
    }
    if (_provider == nullptr) {
        _provider = std::make_shared<LocalizationProviderStub>();
    }
    _defaultCulture = _provider->DefaultCulture();
    if (_defaultCulture.IsEmpty()) {
        _defaultCulture = Culture::Get(FallbackCultureName);
    }
    // Must be set before the first `SettingsOf` call below, which answers null while the service
    // is not enabled.
    _isEnabled = enabled;
    _defaultLanguageSettings = SettingsOf(_defaultCulture);
    Culture wanted = _config != nullptr ? _config->CurrentCulture() : Culture();
    if (wanted.IsEmpty()) {
        wanted = Culture::Current();
    }
    // The provider has the last word: if "fr-FR" is wanted but refused by a provider that stands
    // at "en-US", the service starts in "en-US".
    if (!(wanted == _provider->CurrentCulture()) && !_provider->TryChangeCurrentCulture(wanted)) {
        wanted = _provider->CurrentCulture();
    }
    MakeCurrent(wanted);
    // Set before the event is raised, so that handlers of `Ready` can already query the service.
    _isReady = true;
    _ready.Raise();
}

// Updates the held culture, the process's culture and the language settings together. It doesn't
// ask the provider, so callers must have agreed the culture with it first.
void LocalizationService::MakeCurrent(const Culture& culture) {
    _currentCulture = culture;
    Culture::SetCurrent(culture);
    _currentLanguageSettings = SettingsOf(culture);
}

Culture LocalizationService::CurrentCulture() {
    // With no culture held yet, the process's is adopted; afterwards the held one wins, so this
    // read can write the process's culture.
    if (_currentCulture.IsEmpty()) {
        _currentCulture = Culture::Current();
    } else if (!(Culture::Current() == _currentCulture)) {
        Culture::SetCurrent(_currentCulture);
    }
    return _currentCulture;
}

void LocalizationService::AssertReady() const {
    if (!_isReady) {
        throw engine::InvalidOperationError(std::string(ServiceNotReadyMessage));
    }
}

std::vector<Culture> LocalizationService::GetSupportedCultures() const {
    AssertReady();
    return _isEnabled ? _provider->GetSupportedCultures() : std::vector<Culture>();
}

std::shared_ptr<ILanguageSettings> LocalizationService::GetLanguageSettings(const Culture& culture) const {
    AssertReady();
    return SettingsOf(culture);
}

// Has no readiness check because `Run` needs it before the service is ready. The full name wins
// over the language: "de-AT" finds its own entry if there is one, else that of "de".
std::shared_ptr<ILanguageSettings> LocalizationService::SettingsOf(const Culture& culture) const {
    if (!_isEnabled || _config == nullptr || culture.IsEmpty()) {
        return nullptr;
    }
    LanguageSettingsCollection& settings = _config->LanguageSettings();
    std::shared_ptr<ILanguageSettings> found = settings.Find(culture.Name());
    return found != nullptr ? found : settings.Find(culture.TwoLetterLanguageName());
}

std::shared_ptr<ILanguageSettings> LocalizationService::GetLanguageSettings(std::string_view cultureName) const {
    AssertReady();
    if (!_isEnabled || _config == nullptr) {
        return nullptr;
    }
    LanguageSettingsCollection& settings = _config->LanguageSettings();
    std::shared_ptr<ILanguageSettings> found = settings.Find(cultureName);
    // The name is used as plain text and need not be a known culture. The cut is at the first
    // dash, so "zh-Hans-CN" falls back to "zh".
    const std::size_t dash = cultureName.find('-');
    if (found == nullptr && dash != std::string_view::npos) {
        found = settings.Find(cultureName.substr(0, dash));
    }
    return found;
}

bool LocalizationService::SetCurrentCulture(const Culture& culture) {
    AssertReady();
    if (culture == CurrentCulture()) {
        return true;
    }
    // A refusal leaves the culture and settings untouched and raises nothing. On success the event
    // comes last, so handlers see the new culture and its settings.
    if (!_provider->TryChangeCurrentCulture(culture)) {
        return false;
    }
    MakeCurrent(culture);
    _changedCurrentCulture.Raise();
    return true;
}

bool LocalizationService::SetCurrentCulture(std::string_view cultureName) {
    // The name is resolved before the readiness check, so an unknown name raises its own error
    // even before `Run`.
    return SetCurrentCulture(Culture::Get(cultureName));
}

bool LocalizationService::HasLocalizedString(std::string_view key) const {
    AssertReady();
    return _provider->HasLocalizedString(key);
}

LocalizedStringEntity LocalizationService::GetLocalizedStringEntity(std::string_view key) {
    AssertReady();
    std::optional<LocalizedStringResult> result = _provider->GetLocalizedString(key);
    const Culture current = CurrentCulture();
    if (result && result->Culture == current) {
        return {current, _currentLanguageSettings, std::move(result->Value)};
    }
    // The text is in another culture. With "de-DE" current and an "en-US" text, fallback on gives
    // that text with the "en-US" settings; fallback off drops it and goes on to the key as if no
    // text had been found.
    if (result && _config != nullptr && _config->AllowCultureFallback()) {
        return {result->Culture, SettingsOf(result->Culture), std::move(result->Value)};
    }
    // Without a configuration the key is returned, so a service running on the stub shows keys
    // instead of throwing.
    if (_config == nullptr || _config->AllowKeyReturn()) {
        return {current, _currentLanguageSettings, std::string(key)};
    }
    throw KeyNotFoundError("Failed to resolve localization key '" + std::string(key) + "'.");
}

std::string LocalizationService::GetLocalizedString(std::string_view key) {
    return GetLocalizedStringEntity(key).Value;
}

std::string LocalizationService::GetLocalizedString(std::string_view key, const TextFormat::Argument& argument) {
    return GetLocalizedString(key, std::span<const TextFormat::Argument>(&argument, 1));
}

std::string LocalizationService::GetLocalizedString(std::string_view key,
                                                    std::span<const TextFormat::Argument> arguments) {
    const LocalizedStringEntity entity = GetLocalizedStringEntity(key);
    // A returned key is formatted like any text, so placeholders written in the key itself are
    // filled too.
    return TextFormat::Format(entity.Value, arguments, entity.Culture);
}

} // namespace quillora::localization
