/*
 * Keeps the type names in one table, used both to register the enum's values and to look a name
 * up.
 */
#include "game/feedbacks/FXType.h"

#include <array>

namespace stowly {

namespace {

// Order matters: each position must equal the enumerator's value, since both functions below
// convert between the two by index.
constexpr std::array<std::string_view, 6> Names = {
    "Poof", "Box_Unpack", "Premiumbox_Unpack", "Furniture_Box_Unpack", "Stars_Surface", "Big_Poof"};

} // namespace

void DescribeEnum(engine::EnumBuilder<FXType>& type) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        type.Value(std::string(Names[i]), static_cast<FXType>(i));
    }
    type.Value("Num", FXType::Num);
}

std::string_view FXTypeName(FXType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : std::string_view();
}

} // namespace stowly
