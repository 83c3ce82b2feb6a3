/*
 * Maps a currency's stored name and icon path onto the private members that hold them.
 */
#include "toolkit/buildinfo/CurrencyDefinition.h"

#include "engine/core/types/TypeBuilder.h"

namespace quillora {

void CurrencyDefinition::Describe(engine::TypeBuilder<CurrencyDefinition>& type) {
    type.Field("_name", &CurrencyDefinition::_name);
    type.Field("_icon", &CurrencyDefinition::_icon);
}

} // namespace quillora
