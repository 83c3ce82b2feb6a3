#pragma once

#include "game/home/actions/ProgressionStepAction.h"

namespace stowly::home {

/// A progression step about an object: complete once the object of the current step is bought. It waits for
/// nothing; until then the step ends incomplete and the home screen runs it again after the first purchase.
class ProgressionStepDefaultAction final : public ProgressionStepAction {
public:
    engine::Routine Run() override;

protected:
    std::string DataKey() const override { return {}; }
};

} // namespace stowly::home
