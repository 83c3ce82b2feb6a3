#include "ui/services/remoteconfig/RemoteConfigRuntimeContractResolver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/types/TypeDescription.h"
#include "ui/services/remoteconfig/CustomMergeJsonConverter.h"
#include "ui/services/remoteconfig/JoinMergeJsonConverter.h"

namespace quillora::remote_config {

MergeStrategy RemoteConfigRuntimeContractResolver::DefaultStrategy(MemberKind kind) {
    return kind == MemberKind::Object ? MergeStrategy::Join : MergeStrategy::Replace;
}

MemberContract RemoteConfigRuntimeContractResolver::ApplyStrategy(MergeStrategy strategy) {
    switch (strategy) {
    case MergeStrategy::Replace:
        return {false, nullptr};
    case MergeStrategy::Append:
        return {true, nullptr};
    case MergeStrategy::Join:
        return {true, std::make_shared<JoinMergeJsonConverter>()};
    case MergeStrategy::None:
        break;
    }
    throw engine::NotSupportedError(fmt::format("Merge strategy {} is not supported.", MergeStrategyName(strategy)));
}

MemberContract RemoteConfigRuntimeContractResolver::ApplyStrategy(const RemoteConfigMergeStrategyAttribute& attribute) {
    if (attribute.IsCustomMergeStrategy()) {
        return {true, std::make_shared<CustomMergeJsonConverter>(attribute.GetCustomMergeStrategy()())};
    }
    return ApplyStrategy(attribute.GetMergeStrategy());
}

MemberContract RemoteConfigRuntimeContractResolver::ContractOf(const engine::TypeDescription& type, const void* object,
                                                               const engine::FieldDescription& field) {
    if (const auto attribute = FindAttribute(type, field.Name())) {
        return ApplyStrategy(*attribute);
    }
    return ApplyStrategy(DefaultStrategy(KindOf(object, field)));
}

nlohmann::json RemoteConfigRuntimeContractResolver::Merge(const MemberContract& contract,
                                                          const nlohmann::json& existing, const nlohmann::json& remote,
                                                          std::string_view path) {
    if (contract.converter != nullptr) {
        return contract.converter->ReadJson(existing, remote, path);
    }
    if (contract.reuseExisting && existing.is_object() && remote.is_object()) {
        nlohmann::json filled = existing;
        for (const auto& [key, value] : remote.items()) {
            filled[key] = value;
        }
        return filled;
    }
    if (contract.reuseExisting && existing.is_array() && remote.is_array()) {
        nlohmann::json appended = existing;
        appended.insert(appended.end(), remote.begin(), remote.end());
        return appended;
    }
    return remote;
}

} // namespace quillora::remote_config
