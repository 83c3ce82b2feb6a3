#pragma once

#include <string_view>

#include "ui/services/remoteconfig/MergeJsonConverter.h"

namespace quillora::remote_config {

/// Merges a remote value into the existing one: an object fills the existing object key by key (nested objects and
/// arrays merged the same way), an array must have exactly as many items as the existing one and is merged item by
/// item (else `engine::ArgumentOutOfRangeError` "Number of items in remote array '<path>' is not equal to capacity
/// of local array."), and any other value replaces the old one.
class JoinMergeJsonConverter final : public MergeJsonConverter {
public:
    nlohmann::json ReadJson(const nlohmann::json& existing, const nlohmann::json& remote,
                            std::string_view path) const override;
};

} // namespace quillora::remote_config
