#pragma once

#include <optional>
#include <string_view>

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// The kinds of pooled particle effect of a level; `Num` counts them and has no pool.
enum class FXType : int {
    Poof = 0,
    Box_Unpack = 1,
    Premiumbox_Unpack = 2,
    Furniture_Box_Unpack = 3,
    Stars_Surface = 4,
    Big_Poof = 5,
    Num = 6,
};
void DescribeEnum(engine::EnumBuilder<FXType>& type);

/// The type's name as written ("Box_Unpack"); empty for `Num`.
std::string_view FXTypeName(FXType type);

} // namespace stowly
