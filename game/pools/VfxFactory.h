#pragma once

#include "game/pools/TypedFactory.h"
#include "game/pools/VfxTyped.h"

namespace stowly {

/// The factory of typed effects; one stands in each scene that plays them.
class VfxFactory final : public TypedFactory<VfxFactory, VfxTyped> {
public:
    static void Describe(engine::TypeBuilder<VfxFactory>& type);
};

} // namespace stowly
