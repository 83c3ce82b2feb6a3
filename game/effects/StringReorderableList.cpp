/*
 * Registers the string vector under the stored name "List", its one described field.
 */
#include "game/effects/StringReorderableList.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void StringReorderableList::Describe(engine::TypeBuilder<StringReorderableList>& type) {
    type.Field("List", &StringReorderableList::List);
}

} // namespace stowly
