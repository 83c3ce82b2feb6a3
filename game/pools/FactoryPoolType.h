#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// What a factory does with a product that comes back: `Default` deactivates and pools it, `Unloadable` also lists
/// it for unloading, `Disabled` keeps no pool (every request makes a new one and every return destroys it).
enum class FactoryPoolType : int { Default = 0, Unloadable = 1, Disabled = 2 };
void DescribeEnum(engine::EnumBuilder<FactoryPoolType>& type);

} // namespace stowly
