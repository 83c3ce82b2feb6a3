/*
 * Describes a language's settings to the engine's type builder and hands out its font
 * substitutions as interface pointers.
 */
#include "ui/services/localization/LanguageSettings.h"

#include "engine/core/types/TypeBuilder.h"

namespace quillora::localization {

void LanguageSettings::Describe(engine::TypeBuilder<LanguageSettings>& type) {
    type.Field("_language", &LanguageSettings::_language);
    type.Field("_fontOverrides", &LanguageSettings::_fontOverrides);
}

std::vector<const IFontOverride*> LanguageSettings::FontOverrides() const {
    std::vector<const IFontOverride*> overrides;
    for (const FontOverride& entry : _fontOverrides) {
        // Points into the object's own vector, so the pointer is valid only while these settings
        // live and their list is unchanged.
        overrides.push_back(&entry);
    }
    return overrides;
}

const IFontOverride* LanguageSettings::GetFontOverride(std::string_view font) const {
    for (const FontOverride& entry : _fontOverrides) {
        // Font names must match exactly, letter case included; with duplicates the earlier entry
        // wins.
        if (entry.SourceFont() == font) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace quillora::localization
