#include "ui/services/remoteconfig/CustomMergeJsonConverter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace quillora::remote_config {

CustomMergeJsonConverter::CustomMergeJsonConverter(std::shared_ptr<ICustomMergeStrategy> strategy)
    : _strategy(std::move(strategy)) {
    if (_strategy == nullptr) {
        throw engine::ArgumentNullError("strategy");
    }
}

nlohmann::json CustomMergeJsonConverter::ReadJson(const nlohmann::json& existing, const nlohmann::json& remote,
                                                  std::string_view) const {
    return _strategy->Merge(existing, remote);
}

} // namespace quillora::remote_config
