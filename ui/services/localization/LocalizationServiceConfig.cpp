/*
 * Holds the configured culture as a name and as a value looked up from it on demand; both setters
 * write the two together.
 */
#include "ui/services/localization/LocalizationServiceConfig.h"

namespace quillora::localization {

Culture LocalizationServiceConfig::CurrentCulture() {
    if (_currentCulture.IsEmpty() && !_currentCultureName.empty()) {
        // An unknown name leaves the value empty, so each read tries again and `Run` uses the
        // process's culture.
        _currentCulture = Culture::TryGet(_currentCultureName).value_or(Culture());
    }
    return _currentCulture;
}

void LocalizationServiceConfig::SetCurrentCulture(const Culture& culture) {
    _currentCulture = culture;
    _currentCultureName = culture.Name();
}

void LocalizationServiceConfig::SetCurrentCultureName(std::string name) {
    _currentCultureName = std::move(name);
    _currentCulture = Culture();
}

} // namespace quillora::localization
