#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// A set of passers-by that a caller asks for; `Any` holds those that may walk the city's streets.
enum class CustomerGroup { Any = 0, Man = 1, Woman = 2 };
void DescribeEnum(engine::EnumBuilder<CustomerGroup>& type);

} // namespace stowly
