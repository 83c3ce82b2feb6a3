#pragma once

#include <string>
#include <typeinfo>

#include "framework/core/Type.h"

namespace vantor {

/// How a type's name is written in messages.
struct DisplayNameOptions {
    /// With namespaces (and enclosing classes), as `vantor::ioc::IServiceContainer`; without, `IServiceContainer`.
    bool FullName = true;
};

/// Readable names of C++ types for messages: the compiler's own spelling, without the standard library's default
/// template arguments and inline namespaces, so `std::vector<int>` rather than its allocator-laden form.
class TypeNameHelper {
public:
    static std::string GetTypeDisplayName(const std::type_info& type, bool fullName = true);
    static std::string GetTypeDisplayName(const Type& type, bool fullName = true) {
        return GetTypeDisplayName(type.Info(), fullName);
    }
    /// "null" for a type that is not known.
    static std::string GetTypeDisplayName(const Type* type, bool fullName = true) {
        return type == nullptr ? std::string("null") : GetTypeDisplayName(type->Info(), fullName);
    }
    static std::string GetTypeDisplayName(const std::type_info& type, DisplayNameOptions options) {
        return GetTypeDisplayName(type, options.FullName);
    }
    template <class T>
    static std::string GetTypeDisplayName(bool fullName = true) {
        return GetTypeDisplayName(typeid(T), fullName);
    }
};

} // namespace vantor
