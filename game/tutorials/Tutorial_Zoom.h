#pragma once

#include "engine/core/types/TypeBuilder.h"
#include "game/tutorials/framework/AbstractTutorial.h"

namespace stowly {

/// A tutorial slot that level content may carry for the pinch; starting it shows nothing.
class Tutorial_Zoom final : public AbstractTutorial {
public:
    static void Describe(engine::TypeBuilder<Tutorial_Zoom>& type);

    void ShouldBeShown() override {}
};

} // namespace stowly
