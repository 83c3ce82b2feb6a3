#pragma once

#include <cstdint>

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// The kind of pile an item joins: only items of one type stack on each other.
enum class StackType : std::int32_t {
    None = 0,
    Books = 1,
    BoardGames = 2,
    Clothes = 3,
    Plates = 4,
    Bowls = 5,
    Cups = 6,
    Money = 7,
    Gold = 8,
    ChildCubics = 9,
    Sushi = 10,
    CannedFood = 11,
    PackedFood = 12,
    BabySocks = 13,
    BabyClothes = 14,
    BabyPants = 15,
    Pillows = 16,
    FoodBoxes = 17,
    CutingBoard = 18,
};

void DescribeEnum(engine::EnumBuilder<StackType>& type);

} // namespace stowly
