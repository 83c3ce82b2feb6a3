/*
 * Registers a name for each pool mode, spelled like its enumerator.
 */
#include "game/pools/FactoryPoolType.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<FactoryPoolType>& type) {
    type.Value("Default", FactoryPoolType::Default)
        .Value("Unloadable", FactoryPoolType::Unloadable)
        .Value("Disabled", FactoryPoolType::Disabled);
}

} // namespace stowly
