#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillora::localization {

class IFontOverride;

/// What one language changes in the interface: its font substitutions.
class ILanguageSettings {
public:
    virtual ~ILanguageSettings() = default;
    /// A full culture name ("ar-SA") or a two-letter language name ("ar").
    virtual const std::string& Language() const = 0;
    virtual std::vector<const IFontOverride*> FontOverrides() const = 0;
    /// The first substitution of `font`, or null.
    virtual const IFontOverride* GetFontOverride(std::string_view font) const = 0;
};

} // namespace quillora::localization
