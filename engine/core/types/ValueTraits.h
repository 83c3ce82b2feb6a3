#pragma once

// How each kind of field value goes to and from JSON and is deep-copied. Included by the .cpp files that describe
// types (through TypeBuilder.h), never by public headers of components or records. A module that brings a new value
// type (a GUID, a curve) gives it a `ValueTraits` specialisation beside that type's own code.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/core/types/JsonContext.h"
#include "engine/core/types/TypeDescription.h"

namespace engine {

class SceneObject;
class Transform;

/// A type with `static void Describe(TypeBuilder<T>&)` beside it: read and written member by member.
template <class T>
class TypeBuilder;
template <class T>
concept DescribedType = std::is_class_v<T> && requires(TypeBuilder<T>& builder) { T::Describe(builder); };

/// The kind of a JSON value in words, for error messages.
std::string JsonKindName(const nlohmann::json& value);
/// Throws the error for a value of the wrong kind: "expected <expected>, found <kind>".
[[noreturn]] void ThrowWrongKind(std::string_view expected, const nlohmann::json& found);

template <class V, class Enable = void>
struct ValueTraits {
    static_assert(sizeof(V) == 0, "This type has no JSON form: describe it, or give it a ValueTraits specialisation.");
};

/// Reads a value and copies it with the traits of its type; the shorthand used by the containers below.
template <class V>
void WriteValue(const V& value, nlohmann::json& out, JsonWriter& writer) {
    ValueTraits<V>::Write(value, out, writer);
}
template <class V>
void ReadValue(const nlohmann::json& in, V& value, JsonReader& reader) {
    ValueTraits<V>::Read(in, value, reader);
}
template <class V>
void CopyValue(const V& from, V& to, Cloner& cloner) {
    ValueTraits<V>::Copy(from, to, cloner);
}

/// Values that copy by assignment and hold no references.
template <class V>
struct PlainCopy {
    static void Copy(const V& from, V& to, Cloner&) { to = from; }
};

template <>
struct ValueTraits<bool> : PlainCopy<bool> {
    static void Write(bool value, nlohmann::json& out, JsonWriter&) { out = value; }
    static void Read(const nlohmann::json& in, bool& value, JsonReader&) {
        if (!in.is_boolean()) {
            ThrowWrongKind("true or false", in);
        }
        value = in.get<bool>();
    }
};

/// Whole numbers of every width. A number outside the field's range, or with a fraction, is an error: nothing wraps.
template <class V>
    requires(std::is_integral_v<V> && !std::is_same_v<V, bool>)
struct ValueTraits<V> : PlainCopy<V> {
    static void Write(V value, nlohmann::json& out, JsonWriter&) { out = value; }
    static void Read(const nlohmann::json& in, V& value, JsonReader&) {
        if (in.is_number_unsigned()) {
            Store(in.get<std::uint64_t>(), in, value);
        } else if (in.is_number_integer()) {
            Store(in.get<std::int64_t>(), in, value);
        } else if (in.is_number_float()) {
            const double number = in.get<double>();
            if (number != std::floor(number)) {
                throw JsonValueError(fmt::format("expected a whole number, found {}", in.dump()));
            }
            // Doubles beyond 2^63 can't convert to int64 without UB; every integer field is narrower than that.
            constexpr double limit = 9223372036854775808.0;
            if (!(number >= -limit && number < limit)) {
                ThrowOutOfRange(in);
            }
            Store(static_cast<std::int64_t>(number), in, value);
        } else {
            ThrowWrongKind("a whole number", in);
        }
    }

private:
    template <class N>
    static void Store(N number, const nlohmann::json& in, V& value) {
        if (!std::in_range<V>(number)) {
            ThrowOutOfRange(in);
        }
        value = static_cast<V>(number);
    }
    [[noreturn]] static void ThrowOutOfRange(const nlohmann::json& in) {
        throw JsonValueError(fmt::format("{} is outside {} to {}", in.dump(), +std::numeric_limits<V>::min(),
                                         +std::numeric_limits<V>::max()));
    }
};

template <class V>
    requires std::is_floating_point_v<V>
struct ValueTraits<V> : PlainCopy<V> {
    static void Write(V value, nlohmann::json& out, JsonWriter&) { out = value; }
    static void Read(const nlohmann::json& in, V& value, JsonReader&) {
        if (!in.is_number()) {
            ThrowWrongKind("a number", in);
        }
        const double number = in.get<double>();
        if (std::abs(number) > static_cast<double>(std::numeric_limits<V>::max())) {
            throw JsonValueError(fmt::format("{} is too large for this field", in.dump()));
        }
        value = static_cast<V>(number);
    }
};

template <>
struct ValueTraits<std::string> : PlainCopy<std::string> {
    static void Write(const std::string& value, nlohmann::json& out, JsonWriter&) { out = value; }
    static void Read(const nlohmann::json& in, std::string& value, JsonReader&) {
        if (!in.is_string()) {
            ThrowWrongKind("a string", in);
        }
        value = in.get<std::string>();
    }
};

/// GUIDs: their lower-case hyphenated text; read from any form `Guid::TryParse` takes.
template <>
struct ValueTraits<Guid> : PlainCopy<Guid> {
    static void Write(const Guid& value, nlohmann::json& out, JsonWriter&) { out = value.ToString(); }
    static void Read(const nlohmann::json& in, Guid& value, JsonReader&) {
        if (!in.is_string()) {
            ThrowWrongKind("a GUID string", in);
        }
        const auto parsed = Guid::TryParse(in.get_ref<const std::string&>());
        if (!parsed) {
            throw JsonValueError(fmt::format("{} is not a GUID", in.dump()));
        }
        value = *parsed;
    }
};

/// Enumerations: written by name (or as a number where the field asks so); read from a name or a number in range
/// of the underlying type. Enumerations without a description are numbers only.
template <class E>
    requires std::is_enum_v<E>
struct ValueTraits<E> : PlainCopy<E> {
    using Underlying = std::underlying_type_t<E>;

    static void Write(E value, nlohmann::json& out, JsonWriter& writer) {
        if constexpr (DescribedEnum<E>) {
            const std::string* name = EnumOf<E>().NameOf(static_cast<std::int64_t>(value));
            if (name != nullptr && !writer.enumsAsNumbers) {
                out = *name;
                return;
            }
        }
        out = static_cast<Underlying>(value);
    }
    static void Read(const nlohmann::json& in, E& value, JsonReader& reader) {
        if constexpr (DescribedEnum<E>) {
            if (in.is_string()) {
                value = FromName(in.get_ref<const std::string&>());
                return;
            }
        }
        if (!in.is_number()) {
            ThrowWrongKind(DescribedEnum<E> ? "a name or a number" : "a number", in);
        }
        Underlying number{};
        ValueTraits<Underlying>::Read(in, number, reader);
        value = static_cast<E>(number);
    }
    /// The value of a name; throws naming the known ones when there is no such name.
    static E FromName(const std::string& name) {
        if constexpr (DescribedEnum<E>) {
            if (auto found = EnumOf<E>().ValueOf(name)) {
                return static_cast<E>(*found);
            }
            std::string known;
            for (const auto& [described, number] : EnumOf<E>().Values()) {
                known += known.empty() ? described : ", " + described;
            }
            throw JsonValueError(fmt::format("unknown name \"{}\" (known: {})", name, known));
        } else {
            throw JsonValueError(fmt::format("\"{}\" is not a number", name));
        }
    }
};

/// Lists: JSON arrays. A null reads as an empty list.
template <class V>
struct ValueTraits<std::vector<V>> {
    static void Write(const std::vector<V>& list, nlohmann::json& out, JsonWriter& writer) {
        out = nlohmann::json::array();
        for (const V& item : list) {
            WriteValue(item, out.emplace_back(), writer);
        }
    }
    static void Read(const nlohmann::json& in, std::vector<V>& list, JsonReader& reader) {
        if (in.is_null()) {
            list.clear();
            return;
        }
        if (!in.is_array()) {
            ThrowWrongKind("an array", in);
        }
        std::vector<V> read;
        read.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            try {
                ReadValue(in[i], read.emplace_back(), reader);
            } catch (JsonValueError& error) {
                error.Prepend(fmt::format("[{}]", i));
                throw;
            }
        }
        list = std::move(read);
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, Cloner& cloner) {
        to = from;
        for (std::size_t i = 0; i < from.size(); ++i) {
            CopyValue(from[i], to[i], cloner);
        }
    }
};

/// Sets: JSON arrays in the set's order. A null reads as an empty set.
template <class V>
struct ValueTraits<std::set<V>> : PlainCopy<std::set<V>> {
    static void Write(const std::set<V>& set, nlohmann::json& out, JsonWriter& writer) {
        out = nlohmann::json::array();
        for (const V& item : set) {
            WriteValue(item, out.emplace_back(), writer);
        }
    }
    static void Read(const nlohmann::json& in, std::set<V>& set, JsonReader& reader) {
        std::vector<V> items;
        ValueTraits<std::vector<V>>::Read(in, items, reader);
        set = std::set<V>(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    }
};

/// Map keys as JSON object keys: strings as they are, integers in decimal, enumerations by name (or number).
template <class K>
struct MapKey;
template <>
struct MapKey<std::string> {
    static std::string Write(const std::string& key, JsonWriter&) { return key; }
    static std::string Read(const std::string& text) { return text; }
};
template <class K>
    requires(std::is_integral_v<K> && !std::is_same_v<K, bool>)
struct MapKey<K> {
    static std::string Write(K key, JsonWriter&) { return std::to_string(key); }
    static K Read(const std::string& text) {
        K key{};
        const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (status != std::errc() || end != text.data() + text.size() || text.empty()) {
            throw JsonValueError(fmt::format("key \"{}\" is not a whole number in range", text));
        }
        return key;
    }
};
template <class K>
    requires std::is_enum_v<K>
struct MapKey<K> {
    static std::string Write(K key, JsonWriter& writer) {
        nlohmann::json name;
        ValueTraits<K>::Write(key, name, writer);
        return name.is_string() ? name.get<std::string>() : name.dump();
    }
    static K Read(const std::string& text) {
        using Underlying = std::underlying_type_t<K>;
        if (!text.empty() && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) {
            return static_cast<K>(MapKey<Underlying>::Read(text));
        }
        return ValueTraits<K>::FromName(text);
    }
};

/// Maps: JSON objects. A null reads as an empty map.
template <class K, class V>
struct ValueTraits<std::map<K, V>> {
    static void Write(const std::map<K, V>& map, nlohmann::json& out, JsonWriter& writer) {
        out = nlohmann::json::object();
        for (const auto& [key, item] : map) {
            WriteValue(item, out[MapKey<K>::Write(key, writer)], writer);
        }
    }
    static void Read(const nlohmann::json& in, std::map<K, V>& map, JsonReader& reader) {
        if (in.is_null()) {
            map.clear();
            return;
        }
        if (!in.is_object()) {
            ThrowWrongKind("an object", in);
        }
        std::map<K, V> read;
        for (const auto& [text, item] : in.items()) {
            try {
                ReadValue(item, read[MapKey<K>::Read(text)], reader);
            } catch (JsonValueError& error) {
                error.Prepend(fmt::format("[\"{}\"]", text));
                throw;
            }
        }
        map = std::move(read);
    }
    static void Copy(const std::map<K, V>& from, std::map<K, V>& to, Cloner& cloner) {
        to = from;
        for (const auto& [key, item] : from) {
            CopyValue(item, to.at(key), cloner);
        }
    }
};

/// Optional values: none is null, and a null reads as none (a missing key keeps the value as it is).
template <class V>
struct ValueTraits<std::optional<V>> {
    static void Write(const std::optional<V>& value, nlohmann::json& out, JsonWriter& writer) {
        if (value) {
            WriteValue(*value, out, writer);
        } else {
            out = nullptr;
        }
    }
    static void Read(const nlohmann::json& in, std::optional<V>& value, JsonReader& reader) {
        if (in.is_null()) {
            value.reset();
            return;
        }
        V read = value.value_or(V{});
        ReadValue(in, read, reader);
        value = std::move(read);
    }
    static void Copy(const std::optional<V>& from, std::optional<V>& to, Cloner& cloner) {
        to = from;
        if (from) {
            CopyValue(*from, *to, cloner);
        }
    }
};

/// Nested described records, held by value: a JSON object read member by member.
template <DescribedType V>
struct ValueTraits<V> {
    static void Write(const V& value, nlohmann::json& out, JsonWriter& writer) {
        TypeOf<V>().WriteJson(&value, out, writer);
    }
    static void Read(const nlohmann::json& in, V& value, JsonReader& reader) {
        if constexpr (std::is_default_constructible_v<V> && std::is_move_assignable_v<V>) {
            if (TypeOf<V>().ReadsAsNewValue()) {
                value = V{};
            }
        }
        TypeOf<V>().ReadJson(&value, in, reader);
    }
    static void Copy(const V& from, V& to, Cloner& cloner) {
        if constexpr (std::is_copy_assignable_v<V>) {
            to = from;
        }
        TypeOf<V>().CopyFields(&from, &to, cloner);
    }
};

/// The description of the object's dynamic type when that type is registered, else of R itself. Defined with the
/// registry.
const TypeDescription* FindRegisteredType(std::type_index type);
/// The registered description of that name, or null.
const TypeDescription* FindRegisteredType(std::string_view name);

/// Records shared by identity: written inline (with "$type" when the object is of a registered subclass), null when
/// empty. Reading an object into a filled pointer of the same type fills that record in place, so that whoever
/// shares it sees the change; a copy shares the record rather than duplicating it.
template <DescribedType R>
struct ValueTraits<std::shared_ptr<R>> {
    static constexpr const char* TypeKey = "$type";

    static void Write(const std::shared_ptr<R>& pointer, nlohmann::json& out, JsonWriter& writer) {
        if (pointer == nullptr) {
            out = nullptr;
            return;
        }
        const TypeDescription& type = DynamicType(*pointer);
        if (&type == &TypeOf<R>()) {
            type.WriteJson(pointer.get(), out, writer);
            return;
        }
        type.WriteJson(MostDerived(*pointer), out, writer);
        out[TypeKey] = type.Name();
    }
    static void Read(const nlohmann::json& in, std::shared_ptr<R>& pointer, JsonReader& reader) {
        if (in.is_null() && reader.refuseNullRecords) {
            ThrowWrongKind("an object", in);
        }
        if (in.is_null()) {
            pointer.reset();
            return;
        }
        if (!in.is_object()) {
            ThrowWrongKind("an object or null", in);
        }
        const TypeDescription& type = TypeNamedIn(in);
        if (pointer != nullptr && &DynamicType(*pointer) == &type) {
            ReadInPlace(in, *pointer, type, reader);
            return;
        }
        std::shared_ptr<void> made = type.Make();
        if (made == nullptr) {
            throw JsonValueError(fmt::format("type \"{}\" can't be made from JSON", type.Name()));
        }
        auto* record = static_cast<R*>(type.CastTo(made.get(), TypeOf<R>()));
        type.ReadJson(made.get(), WithoutTypeKey(in), reader);
        pointer = std::shared_ptr<R>(std::move(made), record);
    }
    static void Copy(const std::shared_ptr<R>& from, std::shared_ptr<R>& to, Cloner&) { to = from; }

private:
    static const TypeDescription& DynamicType(const R& record) {
        if constexpr (std::is_polymorphic_v<R>) {
            if (const TypeDescription* found = FindRegisteredType(std::type_index(typeid(record)))) {
                return *found;
            }
        }
        return TypeOf<R>();
    }
    static void* MostDerived(R& record) {
        if constexpr (std::is_polymorphic_v<R>) {
            return dynamic_cast<void*>(&record);
        } else {
            return &record;
        }
    }
    static const TypeDescription& TypeNamedIn(const nlohmann::json& in) {
        const auto key = in.find(TypeKey);
        if (key == in.end()) {
            return TypeOf<R>();
        }
        if (!key->is_string()) {
            ThrowWrongKind("a type name", *key);
        }
        const TypeDescription* type = FindRegisteredType(key->get_ref<const std::string&>());
        if (type == nullptr || !type->IsA(TypeOf<R>())) {
            throw JsonValueError(fmt::format("{} is not a registered kind of this record", key->dump()));
        }
        return *type;
    }
    static nlohmann::json WithoutTypeKey(const nlohmann::json& in) {
        nlohmann::json members = in;
        members.erase(TypeKey);
        return members;
    }
    static void ReadInPlace(const nlohmann::json& in, R& record, const TypeDescription& type, JsonReader& reader) {
        // Read into a copy first so that a bad member leaves the shared record as it was.
        if constexpr (std::is_copy_constructible_v<R> && !std::is_polymorphic_v<R>) {
            R read = record;
            type.ReadJson(&read, WithoutTypeKey(in), reader);
            record = std::move(read);
        } else {
            type.ReadJson(MostDerived(record), WithoutTypeKey(in), reader);
        }
    }
};

/// References to scene objects, transforms and components: in scene files a path relative to the file's root
/// ("Room/Shelf", "Room/Shelf:GridShelf"); null when empty. Copies point into the copy when the target was copied.
template <class T>
struct ValueTraits<Ref<T>> {
    static constexpr ObjectReferences::Wanted Kind = std::is_same_v<T, SceneObject> ? ObjectReferences::Wanted::Object
                                                     : std::is_same_v<T, Transform>
                                                         ? ObjectReferences::Wanted::Transform
                                                         : ObjectReferences::Wanted::Component;

    static void Write(const Ref<T>& ref, nlohmann::json& out, JsonWriter& writer) {
        T* target = ref.Get();
        if (target == nullptr || writer.references == nullptr) {
            out = nullptr;
            return;
        }
        const std::string path = writer.references->PathOf(ToObject(*target));
        out = path.empty() ? nlohmann::json(nullptr) : nlohmann::json(path);
    }
    static void Read(const nlohmann::json& in, Ref<T>& ref, JsonReader& reader) {
        if (in.is_null()) {
            ref = nullptr;
            return;
        }
        if (!in.is_string()) {
            ThrowWrongKind("a path or null", in);
        }
        if (reader.references == nullptr) {
            throw JsonValueError("references by path are read in scene files only");
        }
        ref = FromObject(reader.references->Resolve(in.get_ref<const std::string&>(), Kind, &Accepts));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, Cloner& cloner) {
        to = from;
        T* target = from.Get();
        if (target == nullptr || cloner.references == nullptr) {
            return;
        }
        if (Object* copy = cloner.references->Remap(ToObject(*target))) {
            to = FromObject(*copy);
        }
    }

private:
    static bool Accepts(const Object& candidate) {
        if constexpr (Kind == ObjectReferences::Wanted::Component) {
            return dynamic_cast<const T*>(&candidate) != nullptr;
        } else {
            return true;
        }
    }
    static const Object& ToObject(const T& target) {
        if constexpr (Kind == ObjectReferences::Wanted::Transform) {
            return OwnerOfTransform(target);
        } else {
            return dynamic_cast<const Object&>(target);
        }
    }
    static Ref<T> FromObject(Object& object) {
        if constexpr (Kind == ObjectReferences::Wanted::Transform) {
            return Ref<T>(&TransformOfObject(object));
        } else {
            T* target = dynamic_cast<T*>(&object);
            return Ref<T>::FromParts(target, target != nullptr ? LifetimeOf(object) : LifetimeId());
        }
    }
};

template <class T>
class AssetRef;

/// Assets by path: the path as a string, or null for none.
template <class T>
struct ValueTraits<AssetRef<T>> : PlainCopy<AssetRef<T>> {
    static void Write(const AssetRef<T>& value, nlohmann::json& out, JsonWriter&) {
        out = value.IsEmpty() ? nlohmann::json(nullptr) : nlohmann::json(value.Path());
    }
    static void Read(const nlohmann::json& in, AssetRef<T>& value, JsonReader&) {
        if (in.is_null()) {
            value = AssetRef<T>();
            return;
        }
        if (!in.is_string()) {
            ThrowWrongKind("an asset path or null", in);
        }
        value = AssetRef<T>(in.get<std::string>());
    }
};

// Engine maths -----------------------------------------------------------------------------------------------------

/// Vectors of 2 to 4 components (float or int): written as {"x": .., "y": ..}, read from such an object or an array
/// [x, y, ...]; absent components read as 0.
template <class V>
concept VectorLike = requires(V v) {
    v.x;
    v.y;
} && !std::is_same_v<V, Quaternion> && !DescribedType<V> && std::is_default_constructible_v<V>;

template <VectorLike V>
struct ValueTraits<V> : PlainCopy<V> {
    using Component = std::remove_cvref_t<decltype(V{}.x)>;
    static constexpr std::size_t Count = [] {
        if constexpr (requires(V v) { v.w; }) {
            return 4;
        } else if constexpr (requires(V v) { v.z; }) {
            return 3;
        } else {
            return 2;
        }
    }();
    static constexpr const char* Names[] = {"x", "y", "z", "w"};

    static void Write(const V& value, nlohmann::json& out, JsonWriter& writer) {
        out = nlohmann::json::object();
        for (std::size_t i = 0; i < Count; ++i) {
            out[Names[i]] = *Member(const_cast<V&>(value), i);
        }
    }
    static void Read(const nlohmann::json& in, V& value, JsonReader& reader) {
        V read{};
        if (in.is_array()) {
            if (in.size() != Count) {
                throw JsonValueError(fmt::format("expected {} numbers, found {}", Count, in.size()));
            }
            for (std::size_t i = 0; i < Count; ++i) {
                ReadComponent(in[i], Names[i], read, i, reader);
            }
        } else if (in.is_object()) {
            for (std::size_t i = 0; i < Count; ++i) {
                if (auto found = in.find(Names[i]); found != in.end()) {
                    ReadComponent(*found, Names[i], read, i, reader);
                }
            }
        } else {
            ThrowWrongKind("an array or an object of numbers", in);
        }
        value = read;
    }

private:
    static Component* Member(V& value, std::size_t index) {
        if constexpr (Count == 4) {
            Component* members[] = {&value.x, &value.y, &value.z, &value.w};
            return members[index];
        } else if constexpr (Count == 3) {
            Component* members[] = {&value.x, &value.y, &value.z};
            return members[index];
        } else {
            Component* members[] = {&value.x, &value.y};
            return members[index];
        }
    }
    static void ReadComponent(const nlohmann::json& in, const char* name, V& value, std::size_t index,
                              JsonReader& reader) {
        try {
            ValueTraits<Component>::Read(in, *Member(value, index), reader);
        } catch (JsonValueError& error) {
            error.Prepend(name);
            throw;
        }
    }
};

/// The rotation of Euler angles in degrees, applied Z, X, then Y.
Quaternion QuaternionFromEulerDegrees(const Vector3& degrees);

/// Rotations: written as [x, y, z, w]; read from that, from Euler degrees [x, y, z], or from {"x", "y", "z", "w"}.
template <>
struct ValueTraits<Quaternion> : PlainCopy<Quaternion> {
    static void Write(const Quaternion& value, nlohmann::json& out, JsonWriter& writer);
    static void Read(const nlohmann::json& in, Quaternion& value, JsonReader& reader);
};

/// Boxes: {"center": [x, y, z], "size": [x, y, z]}, the full size being what one writes by hand; a negative size
/// is an error. Absent members read as zero.
template <>
struct ValueTraits<Bounds> : PlainCopy<Bounds> {
    static void Write(const Bounds& value, nlohmann::json& out, JsonWriter& writer) {
        out = nlohmann::json::object();
        WriteValue(value.Center(), out["center"], writer);
        WriteValue(value.Size(), out["size"], writer);
    }
    static void Read(const nlohmann::json& in, Bounds& value, JsonReader& reader) {
        if (!in.is_object()) {
            ThrowWrongKind("an object with \"center\" and \"size\"", in);
        }
        Vector3 center, size;
        ReadPart(in, "center", center, reader);
        ReadPart(in, "size", size, reader);
        if (size.x < 0 || size.y < 0 || size.z < 0) {
            throw JsonValueError("size: a box can't have a negative size");
        }
        value = Bounds(center, size);
    }

private:
    static void ReadPart(const nlohmann::json& in, const char* name, Vector3& part, JsonReader& reader) {
        if (auto found = in.find(name); found != in.end()) {
            try {
                ReadValue(*found, part, reader);
            } catch (JsonValueError& error) {
                error.Prepend(name);
                throw;
            }
        }
    }
};

/// Colours (members r, g, b, a in 0 to 1): written as "#RRGGBB" or "#RRGGBBAA" when every channel is a whole step of
/// 1/255, else as [r, g, b, a]; read from either (an array of three has alpha 1).
template <class C>
concept ColorLike = requires(C c) {
    c.r;
    c.g;
    c.b;
    c.a;
} && !DescribedType<C> && std::is_default_constructible_v<C>;

/// Parses "#RRGGBB" or "#RRGGBBAA" into channels in 0 to 1; throws `JsonValueError` for anything else.
std::array<float, 4> ParseHexColor(std::string_view text);
/// The hex form when every channel is a whole step of 1/255 in range, else empty.
std::string HexColorText(const std::array<float, 4>& channels);

template <ColorLike C>
struct ValueTraits<C> : PlainCopy<C> {
    static void Write(const C& value, nlohmann::json& out, JsonWriter&) {
        const std::array<float, 4> channels{value.r, value.g, value.b, value.a};
        const std::string hex = HexColorText(channels);
        out = hex.empty() ? nlohmann::json(channels) : nlohmann::json(hex);
    }
    static void Read(const nlohmann::json& in, C& value, JsonReader& reader) {
        std::array<float, 4> channels{0, 0, 0, 1};
        if (in.is_string()) {
            channels = ParseHexColor(in.get_ref<const std::string&>());
        } else if (in.is_array() && (in.size() == 3 || in.size() == 4)) {
            for (std::size_t i = 0; i < in.size(); ++i) {
                ValueTraits<float>::Read(in[i], channels[i], reader);
            }
        } else {
            ThrowWrongKind("\"#RRGGBB[AA]\" or [r, g, b, a]", in);
        }
        C read{};
        read.r = channels[0];
        read.g = channels[1];
        read.b = channels[2];
        read.a = channels[3];
        value = read;
    }
};

} // namespace engine
