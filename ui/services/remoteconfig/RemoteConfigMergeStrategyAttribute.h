#pragma once

#include <functional>
#include <memory>

#include "ui/services/remoteconfig/ICustomMergeStrategy.h"
#include "ui/services/remoteconfig/MergeStrategy.h"

namespace quillora::remote_config {

/// The mark on a member that chooses how the overlay merges it: either a strategy or a custom strategy type (made
/// fresh for every use).
class RemoteConfigMergeStrategyAttribute {
public:
    using StrategyFactory = std::function<std::shared_ptr<ICustomMergeStrategy>()>;

    explicit RemoteConfigMergeStrategyAttribute(MergeStrategy strategy) : _strategy(strategy) {}
    explicit RemoteConfigMergeStrategyAttribute(StrategyFactory customStrategy)
        : _customStrategy(std::move(customStrategy)) {}

    /// The mark of the custom strategy S.
    template <class S>
    static RemoteConfigMergeStrategyAttribute Custom() {
        return RemoteConfigMergeStrategyAttribute(StrategyFactory([] { return std::make_shared<S>(); }));
    }

    /// The strategy; `None` for a custom one.
    MergeStrategy GetMergeStrategy() const { return _strategy; }
    /// What makes the custom strategy; empty for none.
    const StrategyFactory& GetCustomMergeStrategy() const { return _customStrategy; }
    bool IsCustomMergeStrategy() const { return static_cast<bool>(_customStrategy); }

private:
    MergeStrategy _strategy = MergeStrategy::None;
    StrategyFactory _customStrategy;
};

} // namespace quillora::remote_config
