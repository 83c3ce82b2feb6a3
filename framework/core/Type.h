#pragma once

#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/core/IDisposable.h"

namespace vantor {

class Type;

/// The sequence of services of type T that the container hands out when asked for all of them.
template <class T>
using ServiceList = std::vector<std::shared_ptr<T>>;

/// One public constructor of a service's implementation, as the container sees it: the services it takes, in order,
/// and how to call it with them. Each argument points at an object of the matching parameter type, or is null.
struct ConstructorInfo {
    std::vector<const Type*> parameterTypes;
    std::shared_ptr<void> (*invoke)(std::span<const std::shared_ptr<void>> arguments) = nullptr;
};

/// The constructors that the container may call for T, listed as function types: `Constructors<T(), T(A, B)>`.
/// Each parameter is a `std::shared_ptr` of a service or a `ServiceList` of one. An implementation names them in a
/// public alias `using Constructors = vantor::Constructors<...>;`; a concrete class without one that can be
/// default-constructed counts as having its public parameterless constructor alone.
template <class... Signatures>
struct Constructors {};

/// The container's picture of a C++ type: identity, name, constructors, and the conversions that C++ cannot do from
/// a name at run time. One instance exists per type (`Of<T>()`), so types compare by address.
class Type {
public:
    template <class T>
    static const Type& Of();

    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    const std::type_info& Info() const { return *_info; }
    /// The element type E when this is `ServiceList<E>`, else null.
    const Type* ElementType() const { return _elementType == nullptr ? nullptr : &_elementType(); }
    /// The public constructors, empty for a type that has none (interfaces, abstract classes, types that cannot be
    /// made without arguments and list none).
    std::span<const ConstructorInfo> Constructors() const { return _constructors(); }
    /// Throws a pointer to the object at `object`, typed as this type; catching it as a pointer to a base is how an
    /// object of a type known only at run time is viewed as one of its bases.
    void ThrowPointer(void* object) const { _throwPointer(object); }
    /// The object at `object` as a disposable, or null when this type is not one.
    IDisposable* AsDisposable(void* object) const { return _asDisposable(object); }
    /// For a `ServiceList` type: a new list of the given elements, each pointing at an object of the element type.
    std::shared_ptr<void> MakeList(std::vector<std::shared_ptr<void>> elements) const { return _makeList(elements); }

private:
    template <class T>
    static Type Make();
    Type() = default;
    Type(Type&&) = default;

    const std::type_info* _info = nullptr;
    const Type& (*_elementType)() = nullptr;
    std::span<const ConstructorInfo> (*_constructors)() = nullptr;
    void (*_throwPointer)(void*) = nullptr;
    IDisposable* (*_asDisposable)(void*) = nullptr;
    std::shared_ptr<void> (*_makeList)(std::vector<std::shared_ptr<void>>&) = nullptr;
};

namespace detail {

template <class P>
struct ParameterTraits {
    static_assert(sizeof(P) == 0,
                  "constructor parameters of services are std::shared_ptr<T> or vantor::ServiceList<T>");
};

template <class T>
struct ParameterTraits<std::shared_ptr<T>> {
    using ServiceType = T;
    static std::shared_ptr<T> Convert(const std::shared_ptr<void>& argument) {
        return std::static_pointer_cast<T>(argument);
    }
};

template <class T>
struct ParameterTraits<ServiceList<T>> {
    using ServiceType = ServiceList<T>;
    static ServiceList<T> Convert(const std::shared_ptr<void>& argument) {
        return argument == nullptr ? ServiceList<T>{} : *std::static_pointer_cast<ServiceList<T>>(argument);
    }
};

template <class Signature>
struct ConstructorOf;

template <class T, class... Args>
struct ConstructorOf<T(Args...)> {
    using Class = T;
    static std::shared_ptr<void> Invoke(std::span<const std::shared_ptr<void>> arguments) {
        return Call(arguments, std::index_sequence_for<Args...>{});
    }
    template <std::size_t... I>
    static std::shared_ptr<void> Call(std::span<const std::shared_ptr<void>> arguments, std::index_sequence<I...>) {
        return std::make_shared<T>(ParameterTraits<std::decay_t<Args>>::Convert(arguments[I])...);
    }
    static ConstructorInfo Describe() {
        return ConstructorInfo{{&Type::Of<typename ParameterTraits<std::decay_t<Args>>::ServiceType>()...}, &Invoke};
    }
};

template <class T>
concept ListsConstructors = requires { typename T::Constructors; };

template <class T, class List>
struct ConstructorList;

template <class T, class... Signatures>
struct ConstructorList<T, Constructors<Signatures...>> {
    static_assert((std::is_same_v<typename ConstructorOf<Signatures>::Class, T> && ...),
                  "a class lists its own constructors: Constructors<T(...), ...>");
    static std::span<const ConstructorInfo> Get() {
        static const std::vector<ConstructorInfo> constructors{ConstructorOf<Signatures>::Describe()...};
        return constructors;
    }
};

template <class T>
std::span<const ConstructorInfo> ConstructorsOf() {
    if constexpr (ListsConstructors<T>) {
        return ConstructorList<T, typename T::Constructors>::Get();
    } else if constexpr (std::is_class_v<T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        return ConstructorList<T, Constructors<T()>>::Get();
    } else {
        return {};
    }
}

template <class T>
struct ListElement {
    using Type = void;
};

template <class T>
struct ListElement<ServiceList<T>> {
    using Type = T;
};

template <class T>
[[noreturn]] void ThrowPointer(void* object) {
    throw static_cast<T*>(object);
}

template <class T>
IDisposable* AsDisposable(void* object) {
    if constexpr (std::is_base_of_v<IDisposable, T>) {
        return static_cast<T*>(object);
    } else {
        return nullptr;
    }
}

template <class E>
std::shared_ptr<void> MakeList(std::vector<std::shared_ptr<void>>& elements) {
    auto list = std::make_shared<ServiceList<E>>();
    list->reserve(elements.size());
    for (std::shared_ptr<void>& element : elements) {
        list->push_back(std::static_pointer_cast<E>(std::move(element)));
    }
    return list;
}

} // namespace detail

template <class T>
Type Type::Make() {
    Type type;
    type._info = &typeid(T);
    type._constructors = &detail::ConstructorsOf<T>;
    type._throwPointer = &detail::ThrowPointer<T>;
    type._asDisposable = &detail::AsDisposable<T>;
    using Element = typename detail::ListElement<T>::Type;
    if constexpr (!std::is_void_v<Element>) {
        type._elementType = &Type::Of<Element>;
        type._makeList = &detail::MakeList<Element>;
    }
    return type;
}

template <class T>
const Type& Type::Of() {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "service types are named without const or references");
    static const Type type = Make<T>();
    return type;
}

} // namespace vantor
