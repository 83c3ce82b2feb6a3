/*
 * Registers the four figures of a passer-by with the type system, by name.
 */
#include "game/characters/CustomerType.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<CustomerType>& type) {
    type.Value("Boy", CustomerType::Boy)
        .Value("Girl", CustomerType::Girl)
        .Value("Man", CustomerType::Man)
        .Value("Woman", CustomerType::Woman);
}

} // namespace stowly
