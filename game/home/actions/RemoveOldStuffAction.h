#pragma once

#include "game/home/actions/ProgressionStepAction.h"

namespace stowly::home {

/// A room's packing step: starts the room's old-stuff step, waits until the old belongings are packed and the old
/// furniture is gone, then cleans up and lets the home's boxes appear. A room without such a step completes at
/// once. Its saved record is "old-stuff-" + the zone id.
class RemoveOldStuffAction final : public ProgressionStepAction {
public:
    static constexpr const char* DataKeyPrefix = "old-stuff-";

    void Initialize(std::shared_ptr<ProgressionStepActionContext> context) override;
    engine::Routine Run() override;

protected:
    std::string DataKey() const override { return _dataKey; }

private:
    std::string _dataKey;
};

} // namespace stowly::home
