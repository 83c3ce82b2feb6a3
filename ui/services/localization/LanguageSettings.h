/*
 * Pairs a language name with the font substitutions it owns, and serves them through the read-only
 * settings interface.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/services/localization/FontOverride.h"
#include "ui/services/localization/ILanguageSettings.h"

namespace quillora::localization {

/// A language's settings as the localisation configuration lists them.
class LanguageSettings final : public ILanguageSettings {
public:
    static void Describe(engine::TypeBuilder<LanguageSettings>& type);

    // Leaves the language empty, which `LanguageSettingsCollection::Add` refuses until it is
    // filled in.
    LanguageSettings() = default;
    explicit LanguageSettings(std::string language, std::vector<FontOverride> fontOverrides = {})
        : _language(std::move(language)), _fontOverrides(std::move(fontOverrides)) {}

    const std::string& Language() const override { return _language; }
    std::vector<const IFontOverride*> FontOverrides() const override;
    const IFontOverride* GetFontOverride(std::string_view font) const override;

private:
    std::string _language;
    // Held by value and in order: copies of the settings have their own entries, and the order
    // decides which duplicate is found.
    std::vector<FontOverride> _fontOverrides;
};

} // namespace quillora::localization
