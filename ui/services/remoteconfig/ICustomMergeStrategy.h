#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quillora::remote_config {

/// A member's own way of merging a remote value into its local one, both in their JSON form.
class ICustomMergeStrategy {
public:
    virtual ~ICustomMergeStrategy() = default;
    /// The merged value; may throw `engine::JsonValueError` when either value does not fit the member.
    virtual nlohmann::json Merge(const nlohmann::json& local, const nlohmann::json& remote) const = 0;
};

} // namespace quillora::remote_config
