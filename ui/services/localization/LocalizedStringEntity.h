#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/services/localization/Culture.h"
#include "ui/services/localization/IFontOverride.h"
#include "ui/services/localization/ILanguageSettings.h"

namespace quillora::localization {

/// The answer of a lookup: the text, the culture it is in and that culture's language settings (may be none).
struct LocalizedStringEntity {
    localization::Culture Culture;
    std::shared_ptr<ILanguageSettings> LanguageSettings;
    std::string Value;

    /// The settings' substitution of `font`; null without settings.
    const IFontOverride* GetFontOverride(std::string_view font) const {
        return LanguageSettings != nullptr ? LanguageSettings->GetFontOverride(font) : nullptr;
    }
};

} // namespace quillora::localization
