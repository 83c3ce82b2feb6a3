#pragma once

#include <memory>

#include "ui/services/remoteconfig/ICustomMergeStrategy.h"
#include "ui/services/remoteconfig/MergeJsonConverter.h"

namespace quillora::remote_config {

/// Hands the existing and the remote value to a member's custom strategy and takes what it merges.
class CustomMergeJsonConverter final : public MergeJsonConverter {
public:
    /// `strategy` must not be null (`engine::ArgumentNullError` naming "strategy").
    explicit CustomMergeJsonConverter(std::shared_ptr<ICustomMergeStrategy> strategy);

    nlohmann::json ReadJson(const nlohmann::json& existing, const nlohmann::json& remote,
                            std::string_view path) const override;

private:
    std::shared_ptr<ICustomMergeStrategy> _strategy;
};

} // namespace quillora::remote_config
