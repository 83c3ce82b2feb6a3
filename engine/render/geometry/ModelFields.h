#pragma once

// Typed reading of one JSON object of a model file, for the model loader's own .cpp files. Every failure is a
// `ModelError` naming the file and the exact place.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class ModelFields {
public:
    /// `node` must outlive the reader. Throws unless `node` is an object.
    ModelFields(const nlohmann::json& node, std::string file, std::string place);

    const std::string& File() const { return _file; }
    const std::string& Place() const { return _place; }
    /// The place of one of this object's fields, for messages and nested readers.
    std::string PlaceOf(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;

    /// Throws for the first key that is in neither list.
    void AllowOnly(std::initializer_list<std::string_view> common, std::initializer_list<std::string_view> own) const;

    bool Has(std::string_view key) const;
    const nlohmann::json& Raw(std::string_view key) const;
    float Number(std::string_view key) const;
    float Number(std::string_view key, float fallback) const;
    /// A number that must be above zero.
    float Positive(std::string_view key) const;
    float Positive(std::string_view key, float fallback) const;
    int Integer(std::string_view key, int fallback, int min, int max) const;
    bool Boolean(std::string_view key, bool fallback) const;
    std::string Text(std::string_view key) const;
    std::string Text(std::string_view key, std::string fallback) const;
    Vector3 Vector(std::string_view key, Vector3 fallback) const;
    /// A number (the same on all axes) or three numbers.
    Vector3 Scale(std::string_view key) const;
    std::vector<Vector2> Points2(std::string_view key, std::size_t minCount) const;
    std::vector<Vector3> Points3(std::string_view key, std::size_t minCount) const;

private:
    const nlohmann::json& Required(std::string_view key) const;
    float NumberAt(const nlohmann::json& value, const std::string& place) const;
    Vector3 Vector3At(const nlohmann::json& value, const std::string& place) const;

    const nlohmann::json& _node;
    std::string _file;
    std::string _place;
};

} // namespace engine
