#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/types/TypeDescription.h"
#include "engine/core/types/ValueTraits.h"

namespace engine {

class Component;

/// Options of one described field, set by chaining on what `TypeBuilder::Field` returns.
class FieldOptions {
public:
    /// Enumerations inside this field are written as numbers (a stored form that must stay numeric).
    FieldOptions& EnumsAsNumbers() {
        _enumsAsNumbers = true;
        return *this;
    }
    bool WritesEnumsAsNumbers() const { return _enumsAsNumbers; }

private:
    bool _enumsAsNumbers = false;
};

/// A described data member `V T::*`.
template <class T, class V>
class MemberField final : public FieldDescription {
public:
    MemberField(std::string name, V T::* member) : FieldDescription(std::move(name)), _member(member) {}

    FieldOptions& Options() { return _options; }

    void Write(const void* object, nlohmann::json& out, JsonWriter& writer) const override {
        const bool outer = writer.enumsAsNumbers;
        writer.enumsAsNumbers = outer || _options.WritesEnumsAsNumbers();
        WriteValue(static_cast<const T*>(object)->*_member, out, writer);
        writer.enumsAsNumbers = outer;
    }
    void Read(void* object, const nlohmann::json& in, JsonReader& reader) const override {
        V& field = static_cast<T*>(object)->*_member;
        if constexpr (std::is_copy_constructible_v<V> && std::is_move_assignable_v<V>) {
            V read = field;
            ReadValue(in, read, reader);
            field = std::move(read);
        } else {
            ReadValue(in, field, reader);
        }
    }
    void Copy(const void* from, void* to, Cloner& cloner) const override {
        CopyValue(static_cast<const T*>(from)->*_member, static_cast<T*>(to)->*_member, cloner);
    }

private:
    V T::* _member;
    FieldOptions _options;
};

/// A described property: a getter, and a setter unless it is read-only (then written and never read).
template <class T, class V>
class PropertyField final : public FieldDescription {
public:
    using Getter = std::function<V(const T&)>;
    using Setter = std::function<void(T&, V)>;

    PropertyField(std::string name, Getter getter, Setter setter)
        : FieldDescription(std::move(name)), _getter(std::move(getter)), _setter(std::move(setter)) {}

    FieldOptions& Options() { return _options; }
    bool IsReadOnly() const override { return !_setter; }

    void Write(const void* object, nlohmann::json& out, JsonWriter& writer) const override {
        const bool outer = writer.enumsAsNumbers;
        writer.enumsAsNumbers = outer || _options.WritesEnumsAsNumbers();
        WriteValue(_getter(*static_cast<const T*>(object)), out, writer);
        writer.enumsAsNumbers = outer;
    }
    void Read(void* object, const nlohmann::json& in, JsonReader& reader) const override {
        if (!_setter) {
            return;
        }
        T& target = *static_cast<T*>(object);
        V read = _getter(target);
        ReadValue(in, read, reader);
        _setter(target, std::move(read));
    }
    void Copy(const void* from, void* to, Cloner& cloner) const override {
        if (!_setter) {
            return;
        }
        const V original = _getter(*static_cast<const T*>(from));
        V copy = original;
        CopyValue(original, copy, cloner);
        _setter(*static_cast<T*>(to), std::move(copy));
    }

private:
    Getter _getter;
    Setter _setter;
    FieldOptions _options;
};

/// A field of a described base, reached through the derived type.
template <class T, class B>
class BaseField final : public FieldDescription {
public:
    explicit BaseField(const FieldDescription& inner) : FieldDescription(inner.Name()), _inner(inner) {}

    bool IsReadOnly() const override { return _inner.IsReadOnly(); }
    void Write(const void* object, nlohmann::json& out, JsonWriter& writer) const override {
        _inner.Write(Up(object), out, writer);
    }
    void Read(void* object, const nlohmann::json& in, JsonReader& reader) const override {
        _inner.Read(const_cast<B*>(Up(object)), in, reader);
    }
    void Copy(const void* from, void* to, Cloner& cloner) const override {
        _inner.Copy(Up(from), const_cast<B*>(Up(to)), cloner);
    }

private:
    static const B* Up(const void* object) { return static_cast<const B*>(static_cast<const T*>(object)); }

    const FieldDescription& _inner;
};

/// Handed to `static void Describe(TypeBuilder<T>& type)`, the one function beside a class that lists what of it is
/// stored, loaded from scene files, cloned and shown to the driver: its base first (`type.Base<Base>()`), then each
/// field under its stored name (`type.Field("_fadeTime", &T::_fadeTime)`). Names are the JSON keys, exactly.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeDescription& description) : _description(description) {}

    /// Includes every field of the described base B, ahead of T's own.
    template <class B>
        requires std::is_base_of_v<B, T> && DescribedType<B>
    TypeBuilder& Base() {
        const TypeDescription& base = TypeOf<B>();
        _description._base = &base;
        _description._toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
        for (const auto& field : base.Fields()) {
            _description._fields.push_back(std::make_unique<BaseField<T, B>>(*field));
        }
        return *this;
    }

    /// A stored data member. The member may be private: `Describe` is a member of the class.
    template <class V>
    FieldOptions& Field(std::string name, V T::* member) {
        auto field = std::make_unique<MemberField<T, V>>(std::move(name), member);
        FieldOptions& options = field->Options();
        Add(std::move(field));
        return options;
    }

    /// A property read through `getter` (any callable of `const T&`) and written through `setter` (of `T&` and the
    /// value).
    template <class Getter, class Setter>
    FieldOptions& Property(std::string name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        auto field = std::make_unique<PropertyField<T, V>>(
            std::move(name), [getter](const T& object) { return std::invoke(getter, object); },
            [setter](T& object, V value) { std::invoke(setter, object, std::move(value)); });
        FieldOptions& options = field->Options();
        Add(std::move(field));
        return options;
    }
    /// A computed value: written with the object, ignored when reading and copying.
    template <class Getter>
    FieldOptions& Property(std::string name, Getter getter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        auto field = std::make_unique<PropertyField<T, V>>(
            std::move(name), [getter](const T& object) { return std::invoke(getter, object); }, nullptr);
        FieldOptions& options = field->Options();
        Add(std::move(field));
        return options;
    }

    /// A small value record (a pair of amounts): reading it from JSON starts from a default one, so members absent
    /// from the JSON take their defaults instead of keeping old values.
    TypeBuilder& ReadsAsNewValue() {
        _description._readsAsNewValue = true;
        return *this;
    }

private:
    void Add(std::unique_ptr<FieldDescription> field) {
        // A derived class may redeclare a base's member under the same name: the newest wins.
        auto& fields = _description._fields;
        std::erase_if(fields, [&field](const auto& existing) { return existing->Name() == field->Name(); });
        fields.push_back(std::move(field));
    }

    TypeDescription& _description;
};

/// Builds a description of T: its fields from `T::Describe` and, where T allows it, how to make and destroy one.
template <class T>
std::unique_ptr<TypeDescription> BuildTypeDescription() {
    auto description = std::make_unique<TypeDescription>(std::type_index(typeid(T)));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        description->_create = []() -> void* { return new T(); };
        description->_destroy = [](void* object) { delete static_cast<T*>(object); };
    }
    if constexpr (requires(T* object) { static_cast<Object*>(object); }) {
        description->_toObject = [](void* object) { return static_cast<Object*>(static_cast<T*>(object)); };
        description->_isComponent = std::is_base_of_v<Component, T>;
    }
    if constexpr (DescribedType<T>) {
        TypeBuilder<T> builder(*description);
        T::Describe(builder);
    }
    return description;
}

template <class T>
const TypeDescription& TypeOf() {
    static const std::unique_ptr<TypeDescription> description = BuildTypeDescription<T>();
    return *description;
}

} // namespace engine
