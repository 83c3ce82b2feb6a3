/*
 * Registers the three fields of a font substitution with the engine's type builder, each under a
 * string equal to its member's name.
 */
#include "ui/services/localization/FontOverride.h"

#include "engine/core/types/TypeBuilder.h"

namespace quillora::localization {

void FontOverride::Describe(engine::TypeBuilder<FontOverride>& type) {
    type.Field("_sourceFont", &FontOverride::_sourceFont);
    type.Field("_overridingFont", &FontOverride::_overridingFont);
    type.Field("_sizeMultiplier", &FontOverride::_sizeMultiplier);
}

} // namespace quillora::localization
