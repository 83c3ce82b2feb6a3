/*
 * Describes a reward's two amounts so that they are read together as one value.
 */
#include "game/records/LevelReward.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

void LevelReward::Describe(engine::TypeBuilder<LevelReward>& type) {
    // Over a held (5, 2), JSON that names only "_gems" as 3 gives (3, 0), not (3, 2).
    type.ReadsAsNewValue();
    type.Field("_gems", &LevelReward::_gems);
    type.Field("_stars", &LevelReward::_stars);
}

} // namespace stowly
