#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Reads one JSON object of an animation asset field by field. Every error it throws is an `Error` of the form
/// "file: place: message" ("animations/Box/Open.json: /curves/0/property: ..."), and `RejectUnknown` turns a misspelt
/// field into such an error instead of a silent default. The node must outlive the reader.
class AssetJson {
public:
    /// Throws when `node` is no object.
    AssetJson(const nlohmann::json& node, std::string file, std::string place);

    /// The number at `key`, or `fallback` when absent; throws when it isn't a number.
    float Number(std::string_view key, float fallback);
    std::optional<float> OptionalNumber(std::string_view key);
    /// The integer at `key`, or `fallback` when absent; throws when it isn't a whole number.
    int Integer(std::string_view key, int fallback);
    std::string String(std::string_view key, std::string_view fallback);
    /// The string at `key`; throws when it is absent or no string.
    std::string RequiredString(std::string_view key);
    bool Boolean(std::string_view key, bool fallback);
    /// The array at `key` (marked as read), or null when absent; throws when it is there but no array.
    const nlohmann::json* Array(std::string_view key);

    /// Where `key` of this object is, for messages and for readers of nested objects.
    std::string Place(std::string_view key) const;
    const std::string& File() const { return _file; }
    [[noreturn]] void Fail(std::string_view key, std::string_view message) const;
    /// Throws for the first key that no call above has read.
    void RejectUnknown() const;

    /// Reads and parses the commented JSON file at `path`; `file` names it in errors.
    static nlohmann::json ParseFile(const std::filesystem::path& path, const std::string& file);
    [[noreturn]] static void Throw(std::string_view file, std::string_view place, std::string_view message);

private:
    const nlohmann::json* Take(std::string_view key);

    const nlohmann::json& _node;
    std::string _file;
    std::string _place;
    std::set<std::string, std::less<>> _read;
};

} // namespace engine
