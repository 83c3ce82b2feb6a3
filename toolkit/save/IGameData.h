#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quillora {

/// A record that the save-data store holds: loaded once per identifier, cached, and written back as JSON. The hooks
/// run on the main thread, in the store's cache order.
class IGameData {
public:
    virtual ~IGameData() = default;

    /// Runs once, right after the record was read (or made fresh) and entered into the cache.
    virtual void OnAfterLoad() = 0;
    /// Runs before every write of the record; an error raised here reaches the caller of the save.
    virtual void OnBeforeSave() = 0;
    /// Runs when the application closes, before the final save of every record.
    virtual void OnApplicationClose() = 0;

    /// The record's stored members as a JSON object, keyed by their names.
    virtual void WriteJson(nlohmann::json& out) const = 0;
    /// Reads stored members by name in any order; unknown keys are skipped and missing ones keep their values.
    /// Throws `engine::JsonValueError` on a value that does not fit its member.
    virtual void ReadJson(const nlohmann::json& in) = 0;
};

} // namespace quillora
