/*
 * Builds a level's catalogue entry and describes its four stored fields. An entry starts as not
 * VIP whichever constructor makes it, and only SetVip changes that.
 */
#include "game/records/LevelSettings.h"

#include <utility>

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

// The strings are taken by value and moved in, so a temporary is not copied; the size is kept as
// given.
LevelSettings::LevelSettings(std::string id, std::string name, int size, LevelCategory category)
    : _id(std::move(id)), _name(std::move(name)), _size(size), _category(category) {}

void LevelSettings::Describe(engine::TypeBuilder<LevelSettings>& type) {
    type.Field("_id", &LevelSettings::_id);
    type.Field("_name", &LevelSettings::_name);
    type.Field("_size", &LevelSettings::_size);
    type.Field("_category", &LevelSettings::_category);
}

} // namespace stowly
