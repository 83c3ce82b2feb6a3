/*
 * Walks a type's field list to write, read and copy objects held as void pointers. The fields do
 * the typed work, and a value that doesn't fit raises a JsonValueError, which gains a member name
 * at each level it passes on its way out. Base fields already sit in the list, so the base chain
 * is followed only for type tests and pointer casts.
 */
#include "engine/core/types/TypeDescription.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/types/ValueTraits.h"

namespace engine {

void JsonValueError::Prepend(std::string_view member) {
    if (_where.empty()) {
        _where = std::string(member);
    } else {
        // Prepending "Id", "[2]" and "_levels" in turn gives "Id", "[2].Id" and "_levels[2].Id":
        // an index attaches without a dot.
        const bool nextIsIndex = _where.front() == '[';
        _where = std::string(member) + (nextIsIndex ? "" : ".") + _where;
    }
    _full = _where + ": " + _message;
}

const FieldDescription* TypeDescription::FindField(std::string_view name) const {
    for (const auto& field : _fields) {
        if (field->Name() == name) {
            return field.get();
        }
    }
    return nullptr;
}

bool TypeDescription::IsA(const TypeDescription& other) const {
    for (const TypeDescription* type = this; type != nullptr; type = type->_base) {
        if (type == &other) {
            return true;
        }
    }
    return false;
}

void* TypeDescription::CastTo(void* object, const TypeDescription& target) const {
    const TypeDescription* type = this;
    while (type != &target) {
        if (type->_base == nullptr) {
            return nullptr;
        }
        // A base need not start at the derived object's address, so the pointer and the type must
        // move up together.
        object = type->_toBase(object);
        type = type->_base;
    }
    return object;
}

std::shared_ptr<void> TypeDescription::Make() const {
    if (_create == nullptr) {
        return nullptr;
    }
    // The deleter restores the real type, without which a void pointer can't be deleted.
    return std::shared_ptr<void>(_create(), _destroy);
}

void TypeDescription::WriteJson(const void* object, nlohmann::json& out, JsonWriter& writer) const {
    // Drops whatever `out` held, and leaves {} rather than null for a type without fields.
    out = nlohmann::json::object();
    for (const auto& field : _fields) {
        field->Write(object, out[field->Name()], writer);
    }
}

void TypeDescription::ReadJson(void* object, const nlohmann::json& in, JsonReader& reader) const {
    if (!in.is_object()) {
        ThrowWrongKind("an object", in);
    }
    for (const auto& [key, value] : in.items()) {
        const FieldDescription* field = FindField(key);
        if (field == nullptr) {
            if (reader.strict) {
                throw JsonValueError(fmt::format("unknown field \"{}\"", key));
            }
            continue;
        }
        try {
            field->Read(object, value, reader);
        } catch (JsonValueError& error) {
            // The bare throw passes on this same error, so outer levels extend its chain.
            error.Prepend(key);
            throw;
        }
    }
}

std::optional<std::string> TypeDescription::ReadMember(void* object, std::string_view name, const nlohmann::json& value,
                                                       JsonReader& reader) const {
    const FieldDescription* field = FindField(name);
    if (field == nullptr) {
        return fmt::format("unknown field \"{}\"", name);
    }
    try {
        // A read-only property ignores the value, which counts as success.
        field->Read(object, value, reader);
    } catch (JsonValueError& error) {
        error.Prepend(name);
        return std::string(error.what());
    }
    return std::nullopt;
}

void TypeDescription::CopyFields(const void* from, void* to, Cloner& cloner) const {
    for (const auto& field : _fields) {
        field->Copy(from, to, cloner);
    }
}

} // namespace engine
