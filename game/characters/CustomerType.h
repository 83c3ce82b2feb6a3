#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// The figure of a passer-by: which body its parts and clothes are made for.
enum class CustomerType { Boy = 0, Girl = 1, Man = 2, Woman = 3 };
void DescribeEnum(engine::EnumBuilder<CustomerType>& type);

} // namespace stowly
