#include "ui/services/remoteconfig/JoinMergeJsonConverter.h"

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace quillora::remote_config {

nlohmann::json JoinMergeJsonConverter::ReadJson(const nlohmann::json& existing, const nlohmann::json& remote,
                                                std::string_view path) const {
    if (remote.is_object() && existing.is_object()) {
        nlohmann::json merged = existing;
        for (const auto& [key, value] : remote.items()) {
            const std::string member = path.empty() ? key : fmt::format("{}.{}", path, key);
            const auto found = merged.find(key);
            merged[key] = found == merged.end() ? value : ReadJson(*found, value, member);
        }
        return merged;
    }
    if (remote.is_array() && existing.is_array()) {
        if (remote.size() != existing.size()) {
            throw engine::ArgumentOutOfRangeError(
                fmt::format("Number of items in remote array '{}' is not equal to capacity of local array.", path));
        }
        nlohmann::json merged = nlohmann::json::array();
        for (std::size_t i = 0; i < remote.size(); ++i) {
            merged.push_back(ReadJson(existing[i], remote[i], fmt::format("{}[{}]", path, i)));
        }
        return merged;
    }
    return remote;
}

} // namespace quillora::remote_config
