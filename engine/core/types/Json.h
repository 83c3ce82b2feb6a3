#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/types/TypeBuilder.h"

namespace engine {

/// Described objects to and from JSON. Keys are the described names exactly; numbers are never formatted or parsed
/// through the C locale.
class Json {
public:
    /// The object's fields as a JSON object.
    template <DescribedType T>
    static nlohmann::json Write(const T& object, ObjectReferences* references = nullptr) {
        nlohmann::json out;
        JsonWriter writer{references};
        TypeOf<T>().WriteJson(&object, out, writer);
        return out;
    }

    /// Reads a JSON object into an existing object, member by member (see `TypeDescription::ReadJson`). Throws
    /// `JsonValueError` at the first bad member, the members before it applied.
    template <DescribedType T>
    static void Read(const nlohmann::json& in, T& object, const JsonReader& options = {}) {
        JsonReader reader = options;
        TypeOf<T>().ReadJson(&object, in, reader);
    }

    /// Reads one member by its described name; the error message when there is no such member or the value does
    /// not fit (the member then keeps its value), else none. The remote overlay applies its keys this way.
    template <DescribedType T>
    static std::optional<std::string> ReadMember(T& object, std::string_view name, const nlohmann::json& value,
                                                 const JsonReader& options = {}) {
        JsonReader reader = options;
        return TypeOf<T>().ReadMember(&object, name, value, reader);
    }

    /// Parses JSON text with comments allowed; throws `nlohmann::json::parse_error` on broken text.
    static nlohmann::json ParseWithComments(std::string_view text);
};

} // namespace engine
