/*
 * Reads typed values out of one JSON object and turns every mismatch into an error carrying the
 * file and the path to the value. The public readers look a key up through `Has` or `Required`,
 * then check type and range before converting. Readers with a fallback use it only when the key is
 * absent; a present but wrong value still fails. The JSON node is held by reference, so it has to
 * stay alive and unmoved while the reader is used.
 */
#include "engine/render/geometry/ModelFields.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/geometry/ModelError.h"

namespace engine {

ModelFields::ModelFields(const nlohmann::json& node, std::string file, std::string place)
    : _node(node), _file(std::move(file)), _place(std::move(place)) {
    // Checked after the members are set, since the error text needs `_file` and `_place` and the
    // parameters have been moved from.
    if (!_node.is_object()) {
        throw ModelError(_file, _place, "expected an object");
    }
}

// Key `radius` in the place `parts[2]` gives `parts[2].radius`; at the top level the key stands
// alone.
std::string ModelFields::PlaceOf(std::string_view key) const {
    return _place.empty() ? std::string(key) : fmt::format("{}.{}", _place, key);
}

// An empty key blames the object itself instead of one of its fields.
void ModelFields::Fail(std::string_view key, const std::string& problem) const {
    throw ModelError(_file, key.empty() ? _place : PlaceOf(key), problem);
}

// Catches misspelt keys, which would otherwise go unnoticed and leave an optional field at its
// fallback.
void ModelFields::AllowOnly(std::initializer_list<std::string_view> common,
                            std::initializer_list<std::string_view> own) const {
    for (const auto& [key, value] : _node.items()) {
        const auto known = [&](std::initializer_list<std::string_view> list) {
            return std::find(list.begin(), list.end(), key) != list.end();
        };
        if (!known(common) && !known(own)) {
            Fail(key, "unknown field");
        }
    }
}

// A key set to null counts as present, so it runs into the type checks instead of taking a
// fallback.
bool ModelFields::Has(std::string_view key) const {
    return _node.contains(key);
}

const nlohmann::json& ModelFields::Raw(std::string_view key) const {
    return Required(key);
}

const nlohmann::json& ModelFields::Required(std::string_view key) const {
    const auto it = _node.find(key);
    if (it == _node.end()) {
        Fail(key, "missing");
    }
    return *it;
}

// Takes the place as text instead of a key, so that elements of arrays can be named too. Whole
// numbers are accepted as well.
float ModelFields::NumberAt(const nlohmann::json& value, const std::string& place) const {
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        throw ModelError(_file, place, "expected a number");
    }
    return value.get<float>();
}

float ModelFields::Number(std::string_view key) const {
    return NumberAt(Required(key), PlaceOf(key));
}

float ModelFields::Number(std::string_view key, float fallback) const {
    return Has(key) ? Number(key) : fallback;
}

// Zero fails as well as negative values.
float ModelFields::Positive(std::string_view key) const {
    const float value = Number(key);
    if (value <= 0.0f) {
        Fail(key, "must be above zero");
    }
    return value;
}

// The fallback is returned as given, without the check for being above zero.
float ModelFields::Positive(std::string_view key, float fallback) const {
    return Has(key) ? Positive(key) : fallback;
}

// The range applies to values from the file; the fallback is not checked against it.
int ModelFields::Integer(std::string_view key, int fallback, int min, int max) const {
    if (!Has(key)) {
        return fallback;
    }
    const nlohmann::json& value = Required(key);
    // Goes by how the number is written: 8 passes, while 8.0 is stored as floating point and
    // fails.
    if (!value.is_number_integer()) {
        Fail(key, "expected a whole number");
    }
    // Compared at the wider type first, so that a large value is refused rather than cut down to
    // an int that happens to fit.
    const auto number = value.get<long long>();
    if (number < min || number > max) {
        Fail(key, fmt::format("must be from {} to {}", min, max));
    }
    return static_cast<int>(number);
}

bool ModelFields::Boolean(std::string_view key, bool fallback) const {
    if (!Has(key)) {
        return fallback;
    }
    const nlohmann::json& value = Required(key);
    // The numbers 0 and 1 are not taken for booleans.
    if (!value.is_boolean()) {
        Fail(key, "expected true or false");
    }
    return value.get<bool>();
}

std::string ModelFields::Text(std::string_view key) const {
    const nlohmann::json& value = Required(key);
    if (!value.is_string()) {
        Fail(key, "expected a string");
    }
    return value.get<std::string>();
}

std::string ModelFields::Text(std::string_view key, std::string fallback) const {
    return Has(key) ? Text(key) : fallback;
}

// Each component is checked under its own place, so a bad second value is reported at `[1]`.
Vector3 ModelFields::Vector3At(const nlohmann::json& value, const std::string& place) const {
    if (!value.is_array() || value.size() != 3) {
        throw ModelError(_file, place, "expected three numbers");
    }
    return {NumberAt(value[0], place + "[0]"), NumberAt(value[1], place + "[1]"), NumberAt(value[2], place + "[2]")};
}

Vector3 ModelFields::Vector(std::string_view key, Vector3 fallback) const {
    return Has(key) ? Vector3At(Required(key), PlaceOf(key)) : fallback;
}

// Absent means no scaling, and 2 means (2, 2, 2). Signs are not checked: zero and negative factors
// pass through to the caller.
Vector3 ModelFields::Scale(std::string_view key) const {
    if (!Has(key)) {
        return Vector3::One();
    }
    const nlohmann::json& value = Required(key);
    if (value.is_number()) {
        const float uniform = NumberAt(value, PlaceOf(key));
        return {uniform, uniform, uniform};
    }
    return Vector3At(value, PlaceOf(key));
}

// The list must be present and hold at least `minCount` points. A bad number is placed down to its
// component, as in `profile[1][0]`.
std::vector<Vector2> ModelFields::Points2(std::string_view key, std::size_t minCount) const {
    const nlohmann::json& value = Required(key);
    if (!value.is_array() || value.size() < minCount) {
        Fail(key, fmt::format("expected a list of at least {} points", minCount));
    }
    std::vector<Vector2> points;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string place = fmt::format("{}[{}]", PlaceOf(key), i);
        if (!value[i].is_array() || value[i].size() != 2) {
            throw ModelError(_file, place, "expected two numbers");
        }
        points.emplace_back(NumberAt(value[i][0], place + "[0]"), NumberAt(value[i][1], place + "[1]"));
    }
    return points;
}

// Like `Points2`, with the check of each point's length left to `Vector3At`.
std::vector<Vector3> ModelFields::Points3(std::string_view key, std::size_t minCount) const {
    const nlohmann::json& value = Required(key);
    if (!value.is_array() || value.size() < minCount) {
        Fail(key, fmt::format("expected a list of at least {} points", minCount));
    }
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < value.size(); ++i) {
        points.push_back(Vector3At(value[i], fmt::format("{}[{}]", PlaceOf(key), i)));
    }
    return points;
}

} // namespace engine
