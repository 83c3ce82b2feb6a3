#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/types/TypeDescription.h"

namespace quillora::remote_config {

/// Overlays a remote JSON object onto a described object, member by member in the order the text gives them, as
/// the text streams in: members before a fault keep their new values and nothing is rolled back. A key that names no
/// member is skipped silently. Lists, sets and maps are replaced whole (a null reads as empty), nested records are
/// filled in place, small value records are built anew, and a null for a nested record is a value of the wrong
/// type. Broken text, a value that does not fit its member and nesting deeper than `MaxDepth` stop the overlay
/// with the error "Failed to apply remote config. See details below." followed by the details. Main thread only.
class RemoteConfigUtils {
public:
    static constexpr std::string_view FailureMessage = "Failed to apply remote config. See details below.";
    /// Deepest nesting of arrays and objects accepted, the outer object being 1.
    static constexpr int MaxDepth = 64;

    /// Applies `json` to `target`, whose description must be complete where this is called (the caller includes
    /// the type's builder). An empty text does nothing.
    template <class T>
    static void ApplyRemoteConfig(T& target, std::string_view json) {
        ApplyRemoteConfig(&target, engine::TypeOf<T>(), json);
    }

    /// Applies `json` to `target`, an object of the described `type`.
    static void ApplyRemoteConfig(void* target, const engine::TypeDescription& type, std::string_view json);

    /// Applies a member: none when it was applied or skipped, else what was wrong with it.
    using MemberSink = std::function<std::optional<std::string>(std::string_view name, const nlohmann::json& value)>;
    /// The streaming overlay itself, handing each top-level member to `sink` as soon as its value is complete.
    /// True when the whole text was applied.
    static bool Apply(std::string_view json, const MemberSink& sink);
};

} // namespace quillora::remote_config
