/*
 * Reads typed values out of a JSON object and turns bad content into errors that carry the file
 * and the place. The typed getters go through Find, which records each key it meets; RejectUnknown
 * compares that record with the object's keys, so it has to be called after the last read.
 */
#include "engine/audio/JsonFields.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace engine {

JsonFields::JsonFields(const nlohmann::json& node, std::string file, std::string place)
    : _node(node), _file(std::move(file)), _place(std::move(place)) {
    if (!node.is_object()) {
        // The root has an empty place, which would leave a gap in the message, so it is shown as
        // "/".
        Throw(_file, _place.empty() ? "/" : _place, "an object was expected.");
    }
}

// Asking for a key doesn't mark it as read, so a field that is merely tested still fails
// RejectUnknown.
bool JsonFields::Has(std::string_view key) const {
    return _node.contains(key);
}

const nlohmann::json* JsonFields::Find(std::string_view key) {
    const auto it = _node.find(key);
    if (it == _node.end()) {
        return nullptr;
    }
    _read.emplace(key);
    return &*it;
}

std::optional<float> JsonFields::OptionalNumber(std::string_view key, float min, float max) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_number()) {
        Fail(key, "a number was expected.");
    }
    const auto number = value->get<double>();
    // Written as a negated test so that NaN, which fails both comparisons, is rejected too.
    if (!(number >= min && number <= max)) {
        Fail(key, fmt::format("{} lies outside [{}, {}].", number, min, max));
    }
    return static_cast<float>(number);
}

float JsonFields::Number(std::string_view key, float fallback, float min, float max) {
    return OptionalNumber(key, min, max).value_or(fallback);
}

std::string JsonFields::String(std::string_view key, std::string_view fallback) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return std::string(fallback);
    }
    if (!value->is_string()) {
        Fail(key, "a string was expected.");
    }
    return value->get<std::string>();
}

bool JsonFields::Boolean(std::string_view key, bool fallback) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Fail(key, "true or false was expected.");
    }
    return value->get<bool>();
}

JsonFields JsonFields::Object(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        Fail(key, "this field is required.");
    }
    // The nested reader keeps its own record of read keys. This object's RejectUnknown doesn't
    // look inside it, so the caller must also call RejectUnknown on the result.
    return JsonFields(*value, _file, Place(key));
}

std::string JsonFields::Place(std::string_view key) const {
    return fmt::format("{}/{}", _place, key);
}

void JsonFields::Fail(std::string_view key, std::string_view message) const {
    Throw(_file, Place(key), message);
}

void JsonFields::RejectUnknown() const {
    for (const auto& item : _node.items()) {
        if (!_read.contains(item.key())) {
            Fail(item.key(), "unknown field.");
        }
    }
}

nlohmann::json JsonFields::Parse(std::string_view text, const std::string& file) {
    try {
        // The last two arguments make the parser throw on bad input and skip comments.
        return nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        Throw(file, fmt::format("byte {}", error.byte), "the text is no valid JSON.");
    }
}

nlohmann::json JsonFields::ParseFile(const std::string& path) {
    // Binary mode avoids newline translation, so the byte offset that Parse reports matches the
    // file on disk.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Error(fmt::format("{}: the file can't be read.", path));
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

void JsonFields::Throw(std::string_view file, std::string_view place, std::string_view message) {
    throw Error(fmt::format("{}: {}: {}", file, place, message));
}

} // namespace engine
