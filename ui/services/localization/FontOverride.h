/*
 * Holds one font substitution by value, filled either through the constructor or field by field as
 * `Describe` lays out.
 */
#pragma once

#include <string>

#include "ui/services/localization/IFontOverride.h"

namespace engine {
// A declaration is enough here, since `Describe` only takes a reference; the source file includes
// the full template.
template <class T>
class TypeBuilder;
}

namespace quillora::localization {

/// A font substitution as the localisation configuration lists it.
class FontOverride final : public IFontOverride {
public:
    static void Describe(engine::TypeBuilder<FontOverride>& type);

    FontOverride() = default;
    FontOverride(std::string sourceFont, std::string overridingFont, float sizeMultiplier = 1.0f)
        : _sourceFont(std::move(sourceFont)), _overridingFont(std::move(overridingFont)),
          _sizeMultiplier(sizeMultiplier) {}

    const std::string& SourceFont() const override { return _sourceFont; }
    const std::string& OverridingFont() const override { return _overridingFont; }
    float SizeMultiplier() const override { return _sizeMultiplier; }

private:
    std::string _sourceFont;
    std::string _overridingFont;
    // 1 leaves the size unchanged, so an entry that sets no multiplier only swaps the font.
    float _sizeMultiplier = 1.0f;
};

} // namespace quillora::localization
