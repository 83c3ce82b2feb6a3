#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace quillora::remote_config {

/// Reads a remote value against the member's existing one (both in JSON form). Converters are attached to members
/// by the overlay's contract only, so they claim no type of their own and never write JSON.
class MergeJsonConverter {
public:
    virtual ~MergeJsonConverter() = default;

    /// The value the member takes; `path` is the member's JSON path ("_levels", "_home.zones[2]") for messages.
    virtual nlohmann::json ReadJson(const nlohmann::json& existing, const nlohmann::json& remote,
                                    std::string_view path) const = 0;
    /// Always false: "cannot convert" any type on its own.
    bool CanConvert() const { return false; }
    /// Always throws `engine::NotSupportedError`: a converter of the overlay only reads.
    [[noreturn]] void WriteJson() const;
};

} // namespace quillora::remote_config
