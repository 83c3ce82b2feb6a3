/*
 * Pairs each value of the two customisation enums with a text name for the engine's type
 * description; a value added to either enum needs an entry of its own here.
 */
#include "game/customisation/UIIconOrientation.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<UIIconOrientation>& type) {
    type.Value("None", UIIconOrientation::None)
        .Value("Floor", UIIconOrientation::Floor)
        .Value("Wall_XY", UIIconOrientation::Wall_XY)
        .Value("Wall_ZY", UIIconOrientation::Wall_ZY)
        .Value("Furniture", UIIconOrientation::Furniture);
}

void DescribeEnum(engine::EnumBuilder<CustomizeType>& type) {
    type.Value("ReplaceMaterial", CustomizeType::ReplaceMaterial).Value("ReplaceObject", CustomizeType::ReplaceObject);
}

} // namespace stowly
