#pragma once

#include <string>
#include <typeinfo>

namespace quillora {

/// Names of C++ types as the toolkit shows and stores them: namespaces joined by "." ("quillora.GameDataManager"),
/// generic arguments spelled out ("quillora.LazyValue<int>").
class TypeNames {
public:
    TypeNames() = delete;

    /// The type's full name: the name it was registered under with the engine's type registry when it was, else its
    /// qualified C++ name with "::" written as ".".
    static std::string FullName(const std::type_info& type);
    /// The type's name without its namespaces (and without those of enclosing classes): "ItemsLibrary".
    static std::string ShortName(const std::type_info& type);

    template <class T>
    static std::string FullName() {
        return FullName(typeid(T));
    }
    template <class T>
    static std::string ShortName() {
        return ShortName(typeid(T));
    }
};

} // namespace quillora
