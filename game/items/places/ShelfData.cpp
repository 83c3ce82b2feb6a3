/*
 * Registers the record's fields by name; the strings are the stored keys, so renaming a member
 * must leave them unchanged.
 */
#include "game/items/places/ShelfData.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void ShelfData::Describe(engine::TypeBuilder<ShelfData>& type) {
    type.Field("shelfCellSize", &ShelfData::shelfCellSize);
    type.Field("shelfSize", &ShelfData::shelfSize);
    type.Field("position", &ShelfData::position);
    type.Field("rotation", &ShelfData::rotation);
}

} // namespace stowly
