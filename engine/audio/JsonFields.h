#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Reads one JSON object of a sound asset field by field. Every error it throws is an `Error` that names the file
/// and the place in it ("sounds/pop.json: /layers/0/envelope/attack: ..."), and `RejectUnknown` turns a misspelt
/// field into such an error instead of a silent default. The node must outlive the reader.
class JsonFields {
public:
    /// Throws when `node` is no object.
    JsonFields(const nlohmann::json& node, std::string file, std::string place);

    bool Has(std::string_view key) const;
    /// The number at `key`, or `fallback` when absent; throws when it isn't a number or lies outside [min, max].
    float Number(std::string_view key, float fallback, float min, float max);
    std::optional<float> OptionalNumber(std::string_view key, float min, float max);
    std::string String(std::string_view key, std::string_view fallback);
    bool Boolean(std::string_view key, bool fallback);
    /// The value at `key` (marked as read), or null when absent.
    const nlohmann::json* Find(std::string_view key);
    /// A reader of the object at `key`; throws when it is absent or no object.
    JsonFields Object(std::string_view key);

    /// Where `key` of this object is, for messages.
    std::string Place(std::string_view key) const;
    const std::string& File() const { return _file; }
    [[noreturn]] void Fail(std::string_view key, std::string_view message) const;
    /// Throws for the first key that no call above has read.
    void RejectUnknown() const;

    /// Parses commented JSON text; throws naming `file` when it isn't JSON.
    static nlohmann::json Parse(std::string_view text, const std::string& file);
    /// Reads and parses the file at `path`.
    static nlohmann::json ParseFile(const std::string& path);
    /// "file: place: message", the form of every content error.
    [[noreturn]] static void Throw(std::string_view file, std::string_view place, std::string_view message);

private:
    const nlohmann::json& _node;
    std::string _file;
    std::string _place;
    std::set<std::string, std::less<>> _read;
};

} // namespace engine
