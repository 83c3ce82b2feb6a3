#pragma once

#include <string>

namespace quillora::localization {

/// One font substitution of a language: text drawn in `SourceFont` uses `OverridingFont`, scaled by
/// `SizeMultiplier`. Fonts are named as the font library names them.
class IFontOverride {
public:
    virtual ~IFontOverride() = default;
    virtual const std::string& SourceFont() const = 0;
    virtual const std::string& OverridingFont() const = 0;
    virtual float SizeMultiplier() const = 0;
};

} // namespace quillora::localization
