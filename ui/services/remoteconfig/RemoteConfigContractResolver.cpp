#include "ui/services/remoteconfig/RemoteConfigContractResolver.h"

#include <map>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/types/TypeDescription.h"

namespace quillora::remote_config {
namespace {

using AttributeKey = std::pair<std::type_index, std::string>;

std::map<AttributeKey, RemoteConfigMergeStrategyAttribute, std::less<>>& Attributes() {
    static std::map<AttributeKey, RemoteConfigMergeStrategyAttribute, std::less<>> attributes;
    return attributes;
}

} // namespace

RemoteConfigContractResolver::MemberKind RemoteConfigContractResolver::KindOf(const nlohmann::json& current) {
    if (current.is_array()) {
        return MemberKind::Array;
    }
    return current.is_object() ? MemberKind::Object : MemberKind::Value;
}

RemoteConfigContractResolver::MemberKind RemoteConfigContractResolver::KindOf(const void* object,
                                                                              const engine::FieldDescription& field) {
    nlohmann::json current;
    engine::JsonWriter writer;
    field.Write(object, current, writer);
    return KindOf(current);
}

bool RemoteConfigContractResolver::IsValue(const void* object, const engine::FieldDescription& field) {
    return KindOf(object, field) == MemberKind::Value;
}

bool RemoteConfigContractResolver::IsArray(const void* object, const engine::FieldDescription& field) {
    return KindOf(object, field) == MemberKind::Array;
}

bool RemoteConfigContractResolver::IsObject(const void* object, const engine::FieldDescription& field) {
    return KindOf(object, field) == MemberKind::Object;
}

void RemoteConfigContractResolver::SetAttribute(const engine::TypeDescription& type, std::string member,
                                                RemoteConfigMergeStrategyAttribute attribute) {
    Attributes().insert_or_assign(AttributeKey(type.Type(), std::move(member)), std::move(attribute));
}

std::optional<RemoteConfigMergeStrategyAttribute>
RemoteConfigContractResolver::FindAttribute(const engine::TypeDescription& type, std::string_view member) {
    const auto found = Attributes().find(AttributeKey(type.Type(), std::string(member)));
    if (found == Attributes().end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace quillora::remote_config
