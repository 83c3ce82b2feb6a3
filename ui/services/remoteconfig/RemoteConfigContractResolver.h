#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "ui/services/remoteconfig/RemoteConfigMergeStrategyAttribute.h"

namespace engine {
class FieldDescription;
class TypeDescription;
} // namespace engine

namespace quillora::remote_config {

/// What the overlay knows of a member beyond its description: whether it is a plain value, an array (lists, sets)
/// or an object (records, maps), told by the member's JSON form, and the merge mark put on it. Marks are kept per
/// described type and member name for the run; main thread only.
class RemoteConfigContractResolver {
public:
    enum class MemberKind { Value, Array, Object };

    /// The kind of a member whose current JSON form is `current`: numbers, booleans, texts and null are values.
    static MemberKind KindOf(const nlohmann::json& current);
    /// The kind of `field` of `object` (of the type that owns the field).
    static MemberKind KindOf(const void* object, const engine::FieldDescription& field);
    static bool IsValue(const void* object, const engine::FieldDescription& field);
    static bool IsArray(const void* object, const engine::FieldDescription& field);
    static bool IsObject(const void* object, const engine::FieldDescription& field);

    /// Marks the member `member` of `type`; a second mark replaces the first.
    static void SetAttribute(const engine::TypeDescription& type, std::string member,
                             RemoteConfigMergeStrategyAttribute attribute);
    /// The mark on the member, or none.
    static std::optional<RemoteConfigMergeStrategyAttribute> FindAttribute(const engine::TypeDescription& type,
                                                                           std::string_view member);
};

} // namespace quillora::remote_config
