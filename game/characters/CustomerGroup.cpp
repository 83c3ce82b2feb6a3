/*
 * Registers the names by which the type system knows the customer groups.
 */
#include "game/characters/CustomerGroup.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<CustomerGroup>& type) {
    type.Value("Any", CustomerGroup::Any).Value("Man", CustomerGroup::Man).Value("Woman", CustomerGroup::Woman);
}

} // namespace stowly
