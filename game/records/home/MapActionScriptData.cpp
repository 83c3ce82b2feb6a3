/*
 * Writes and reads an action script's optional stage and level as a JSON object in which an unset
 * value has no key. Reading merges: a missing key leaves the record's present value as it was.
 */
#include "game/records/home/MapActionScriptData.h"

#include "game/records/home/MapActionScriptDataJson.h"

namespace engine {
namespace {

void WritePresent(const std::optional<int>& value, const char* key, nlohmann::json& out, JsonWriter& writer) {
    if (value) {
        // `out[key]` inserts the key, so it is reached only for a set value.
        WriteValue(*value, out[key], writer);
    }
}

void ReadMember(const nlohmann::json& in, const char* key, std::optional<int>& value, JsonReader& reader) {
    const auto found = in.find(key);
    if (found == in.end()) {
        return;
    }
    try {
        ReadValue(*found, value, reader);
    } catch (JsonValueError& error) {
        // The error is caught by reference, so the bare `throw` passes it on with the key added.
        error.Prepend(key);
        throw;
    }
}

} // namespace

void ValueTraits<stowly::home::MapActionScriptData>::Write(const stowly::home::MapActionScriptData& value,
                                                           nlohmann::json& out, JsonWriter& writer) {
    out = nlohmann::json::object();
    WritePresent(value.Stage, "Stage", out, writer);
    WritePresent(value.Level, "Level", out, writer);
}

void ValueTraits<stowly::home::MapActionScriptData>::Read(const nlohmann::json& in,
                                                          stowly::home::MapActionScriptData& value,
                                                          JsonReader& reader) {
    if (!in.is_object()) {
        ThrowWrongKind("an object", in);
    }
    // Filled as a copy, so that an error in "Level" leaves no new "Stage" behind in the record.
    stowly::home::MapActionScriptData read = value;
    ReadMember(in, "Stage", read.Stage, reader);
    ReadMember(in, "Level", read.Level, reader);
    value = read;
}

} // namespace engine
