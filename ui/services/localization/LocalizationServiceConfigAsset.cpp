/*
 * Describes the asset's stored fields, loads it by its fixed name and derives two values on first
 * use: the culture from its name and the settings collection from the listed languages.
 */
#include "ui/services/localization/LocalizationServiceConfigAsset.h"

#include "engine/assets/Resources.h"
#include "engine/core/types/TypeBuilder.h"

namespace quillora::localization {

// The provider, the held culture and the built collection are not described, since they are set or
// derived at run time.
void LocalizationServiceConfigAsset::Describe(engine::TypeBuilder<LocalizationServiceConfigAsset>& type) {
    type.Field("_allowCultureFallback", &LocalizationServiceConfigAsset::_allowCultureFallback);
    type.Field("_allowKeyReturn", &LocalizationServiceConfigAsset::_allowKeyReturn);
    type.Field("_languageSettings", &LocalizationServiceConfigAsset::_languageSettings);
    type.Field("_currentCultureName", &LocalizationServiceConfigAsset::_currentCultureName);
}

std::shared_ptr<LocalizationServiceConfigAsset> LocalizationServiceConfigAsset::Load() {
    return engine::Resources::Load<LocalizationServiceConfigAsset>(AssetName);
}

Culture LocalizationServiceConfigAsset::CurrentCulture() {
    if (_currentCulture.IsEmpty() && !_currentCultureName.empty()) {
        _currentCulture = Culture::TryGet(_currentCultureName).value_or(Culture());
    }
    return _currentCulture;
}

void LocalizationServiceConfigAsset::SetCurrentCulture(const Culture& culture) {
    _currentCulture = culture;
    _currentCultureName = culture.Name();
}

void LocalizationServiceConfigAsset::SetCurrentCultureName(std::string name) {
    _currentCultureName = std::move(name);
    // Without this reset the next read would return the culture of the previous name.
    _currentCulture = Culture();
}

LanguageSettingsCollection& LocalizationServiceConfigAsset::LanguageSettings() {
    // A collection given through `SetLanguageSettings` takes the place of the listed languages,
    // which are then not read.
    if (!_languageSettingsCollection) {
        // Built in a local, so an error from `Add` leaves the member unset and the next read
        // starts over.
        LanguageSettingsCollection collection;
        for (const localization::LanguageSettings& settings : _languageSettings) {
            // Each entry is a copy; changes made through the collection don't reach the listed
            // languages.
            collection.Add(std::make_shared<localization::LanguageSettings>(settings));
        }
        _languageSettingsCollection = std::move(collection);
    }
    return *_languageSettingsCollection;
}

} // namespace quillora::localization
