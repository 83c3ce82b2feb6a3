/*
 * Gives typed access to the fields of one JSON object and turns each mismatch into an `Error` that
 * names file and place. The typed readers go through `Take`, which records the key in `_read`;
 * `RejectUnknown` compares that record with the object's keys, so it must be called after the last
 * read. `Fail` adds a key to the object's place and hands over to `Throw`, which formats the
 * message.
 */
#include "engine/animation/AssetJson.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace engine {

AssetJson::AssetJson(const nlohmann::json& node, std::string file, std::string place)
    : _node(node), _file(std::move(file)), _place(std::move(place)) {
    // Uses the members, as the parameters have been moved from by now. The root's place is empty
    // and is shown as "/".
    if (!node.is_object()) {
        Throw(_file, _place.empty() ? "/" : _place, "expected an object.");
    }
}

// Returns a pointer into the node, not a copy. An explicit JSON null counts as present, so
// "weight": null fails the type test instead of taking the fallback.
const nlohmann::json* AssetJson::Take(std::string_view key) {
    const auto found = _node.find(key);
    if (found == _node.end()) {
        return nullptr;
    }
    _read.emplace(key);
    return &*found;
}

float AssetJson::Number(std::string_view key, float fallback) {
    return OptionalNumber(key).value_or(fallback);
}

std::optional<float> AssetJson::OptionalNumber(std::string_view key) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_number()) {
        Fail(key, "expected a number.");
    }
    const float number = value->get<float>();
    // A number such as 1e39 is valid JSON but exceeds the range of a float.
    if (!std::isfinite(number)) {
        Fail(key, "expected a finite number.");
    }
    return number;
}

int AssetJson::Integer(std::string_view key, int fallback) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return fallback;
    }
    // Goes by how the number is written: 2 passes, while 2.0 is stored as floating point and
    // fails.
    if (!value->is_number_integer()) {
        Fail(key, "expected a whole number.");
    }
    return value->get<int>();
}

std::string AssetJson::String(std::string_view key, std::string_view fallback) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return std::string(fallback);
    }
    if (!value->is_string()) {
        Fail(key, "expected a string.");
    }
    return value->get<std::string>();
}

std::string AssetJson::RequiredString(std::string_view key) {
    // Tested separately because `String` would answer an absent key with its fallback.
    if (!_node.contains(key)) {
        Fail(key, "is required.");
    }
    return String(key, "");
}

bool AssetJson::Boolean(std::string_view key, bool fallback) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Fail(key, "expected true or false.");
    }
    return value->get<bool>();
}

const nlohmann::json* AssetJson::Array(std::string_view key) {
    const nlohmann::json* value = Take(key);
    if (value != nullptr && !value->is_array()) {
        Fail(key, "expected a list.");
    }
    return value;
}

// Within "/layers/0" the key "name" gives "/layers/0/name"; at the root, "layers" gives "/layers".
std::string AssetJson::Place(std::string_view key) const {
    return fmt::format("{}/{}", _place, key);
}

void AssetJson::Fail(std::string_view key, std::string_view message) const {
    Throw(_file, Place(key), message);
}

void AssetJson::RejectUnknown() const {
    // Covers this object's own keys; nested objects need a reader of their own.
    for (const auto& item : _node.items()) {
        if (!_read.contains(item.key())) {
            Fail(item.key(), "unknown field.");
        }
    }
}

nlohmann::json AssetJson::ParseFile(const std::filesystem::path& path, const std::string& file) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw Error(fmt::format("{}: the file can't be read.", file));
    }
    std::stringstream text;
    text << stream.rdbuf();
    try {
        // The last two arguments let the parser throw and make it skip comments.
        return nlohmann::json::parse(text.str(), nullptr, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        Throw(file, fmt::format("byte {}", error.byte), "the text is no valid JSON.");
    }
}

void AssetJson::Throw(std::string_view file, std::string_view place, std::string_view message) {
    throw Error(fmt::format("{}: {}: {}", file, place, message));
}

} // namespace engine
