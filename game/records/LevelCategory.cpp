/*
 * Gives all seven room categories their text names in one chained call; a category added to the
 * enum needs its own Value call here to be described.
 */
#include "game/records/LevelCategory.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<LevelCategory>& type) {
    type.Value("Interior", LevelCategory::Interior)
        .Value("RichInterior", LevelCategory::RichInterior)
        .Value("Shop", LevelCategory::Shop)
        .Value("Administrative", LevelCategory::Administrative)
        .Value("School", LevelCategory::School)
        .Value("Garage", LevelCategory::Garage)
        .Value("Construction", LevelCategory::Construction);
}

} // namespace stowly
