#pragma once

#include "game/effects/RandomAnimationStateSelector.h"

namespace stowly {

/// The customers' idle picker: the maximum in "IdleMax", the pick in "IdleValue".
class CustomerIdleStateSelector final : public RandomAnimationStateSelector {
public:
    static constexpr const char* IdleMaxParameter = "IdleMax";
    static constexpr const char* IdleValueParameter = "IdleValue";

    CustomerIdleStateSelector() { SetParameterNames(IdleValueParameter, IdleMaxParameter); }
};

} // namespace stowly
