#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/types/JsonContext.h"

namespace engine {

class Object;

/// One described member of a type: a field, or a property read through a getter and written through a setter.
/// Every operation takes a pointer to an object of the type that owns the description.
class FieldDescription {
public:
    explicit FieldDescription(std::string name) : _name(std::move(name)) {}
    virtual ~FieldDescription() = default;
    FieldDescription(const FieldDescription&) = delete;
    FieldDescription& operator=(const FieldDescription&) = delete;

    const std::string& Name() const { return _name; }
    /// Written, and skipped when read or copied (a computed property).
    virtual bool IsReadOnly() const { return false; }

    virtual void Write(const void* object, nlohmann::json& out, JsonWriter& writer) const = 0;
    /// Replaces the member with what `in` holds; on a `JsonValueError` the member keeps its old value.
    virtual void Read(void* object, const nlohmann::json& in, JsonReader& reader) const = 0;
    virtual void Copy(const void* from, void* to, Cloner& cloner) const = 0;

private:
    std::string _name;
};

/// Everything the engine knows about a described type: its name once registered, its fields (its bases' first),
/// its base, and how to make one. Built once per type by `TypeOf<T>()` from the type's `Describe`; lives for the run.
class TypeDescription {
public:
    using Create = void* (*)();
    using Destroy = void (*)(void*);
    using Cast = void* (*)(void*);
    using ToObject = Object* (*)(void*);

    explicit TypeDescription(std::type_index type) : _type(type) {}
    TypeDescription(const TypeDescription&) = delete;
    TypeDescription& operator=(const TypeDescription&) = delete;

    /// The registered name ("Lamp", "City.MapObject"); empty until `Types::Register`.
    const std::string& Name() const { return _name; }
    std::type_index Type() const { return _type; }
    const TypeDescription* Base() const { return _base; }
    const std::vector<std::unique_ptr<FieldDescription>>& Fields() const { return _fields; }
    /// The field of that exact name, or null.
    const FieldDescription* FindField(std::string_view name) const;

    /// Whether objects of this type are also `other` (the same type or a described base of it).
    bool IsA(const TypeDescription& other) const;
    /// `object` (of this type) seen as the described base `target`; null when it is not one.
    void* CastTo(void* object, const TypeDescription& target) const;

    /// Whether a default one can be made (false for abstract types and those without a default constructor).
    bool CanCreate() const { return _create != nullptr; }
    /// A new default object, owned by the result; null when it can't be made.
    std::shared_ptr<void> Make() const;
    /// A new default object that the caller owns (components go to their scene object); null when it can't be made.
    void* MakeRaw() const { return _create != nullptr ? _create() : nullptr; }
    /// The object as the engine's `Object`, for types derived from it (components); else null.
    Object* AsObject(void* object) const { return _toObject != nullptr ? _toObject(object) : nullptr; }
    bool IsObject() const { return _toObject != nullptr; }
    /// Whether the type is a component, which only scene objects own.
    bool IsComponent() const { return _isComponent; }

    /// Reading a JSON object into a value of this type starts from a default one (small value records, where
    /// absent members mean their defaults); otherwise members missing from the JSON keep their values.
    bool ReadsAsNewValue() const { return _readsAsNewValue; }

    /// Writes every field under its name into `out`, which becomes a JSON object.
    void WriteJson(const void* object, nlohmann::json& out, JsonWriter& writer) const;
    /// Reads the members of a JSON object, by name in any order; missing ones keep their values, unknown keys are
    /// skipped (errors when strict). Throws `JsonValueError` at the first bad member, after the members before it
    /// were applied; the bad member keeps its value.
    void ReadJson(void* object, const nlohmann::json& in, JsonReader& reader) const;
    /// Reads one member; the error message when it names no field or the value does not fit, else none. The
    /// member keeps its value on error.
    std::optional<std::string> ReadMember(void* object, std::string_view name, const nlohmann::json& value,
                                          JsonReader& reader) const;
    /// Copies every field from one object of this type to another, remapping references through `cloner`.
    void CopyFields(const void* from, void* to, Cloner& cloner) const;

private:
    template <class T>
    friend class TypeBuilder;
    template <class T>
    friend std::unique_ptr<TypeDescription> BuildTypeDescription();
    friend class Types;

    std::string _name;
    std::type_index _type;
    const TypeDescription* _base = nullptr;
    Cast _toBase = nullptr;
    Create _create = nullptr;
    Destroy _destroy = nullptr;
    ToObject _toObject = nullptr;
    bool _readsAsNewValue = false;
    bool _isComponent = false;
    std::vector<std::unique_ptr<FieldDescription>> _fields;
};

template <class T>
std::unique_ptr<TypeDescription> BuildTypeDescription();

/// The description of T, built from `T::Describe` on first use. Defined in TypeBuilder.h.
template <class T>
const TypeDescription& TypeOf();

} // namespace engine
