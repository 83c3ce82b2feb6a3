/*
 * Pairs each stack type with its text name for the engine's enum description.
 */
#include "game/items/extensions/StackType.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<StackType>& type) {
    // The list is kept by hand: a new enumerator needs its own entry here, or it has no registered
    // name. The strings match the enumerators letter for letter, "CutingBoard" included, so a
    // spelling change in one place does not carry over to the other.
    type.Value("None", StackType::None)
        .Value("Books", StackType::Books)
        .Value("BoardGames", StackType::BoardGames)
        .Value("Clothes", StackType::Clothes)
        .Value("Plates", StackType::Plates)
        .Value("Bowls", StackType::Bowls)
        .Value("Cups", StackType::Cups)
        .Value("Money", StackType::Money)
        .Value("Gold", StackType::Gold)
        .Value("ChildCubics", StackType::ChildCubics)
        .Value("Sushi", StackType::Sushi)
        .Value("CannedFood", StackType::CannedFood)
        .Value("PackedFood", StackType::PackedFood)
        .Value("BabySocks", StackType::BabySocks)
        .Value("BabyClothes", StackType::BabyClothes)
        .Value("BabyPants", StackType::BabyPants)
        .Value("Pillows", StackType::Pillows)
        .Value("FoodBoxes", StackType::FoodBoxes)
        .Value("CutingBoard", StackType::CutingBoard);
}

} // namespace stowly
