#pragma once

#include "framework/core/Type.h"
#include "framework/ioc/ServiceLifetime.h"

namespace vantor::ioc {

/// Views an object (whose static type is `objectType`) as the binding's abstraction; null when it is not one.
using Upcast = void* (*)(void* object, const vantor::Type& objectType);

/// One abstraction that a service is bound to, and how to view the service's object as that abstraction (one
/// object bound to several interfaces sits at a different address behind each of them).
struct ServiceBinding {
    const vantor::Type* Type = nullptr;
    ServiceBindingOptions Options = ServiceBindingOptions::None;
    Upcast upcast = nullptr;

    /// The conversion of a pointer to T, known when the binding is written.
    template <class T, class TAbstraction>
    static void* StaticUpcast(void* object, const vantor::Type&) {
        return static_cast<TAbstraction*>(static_cast<T*>(object));
    }
    /// The conversion of a pointer whose type is known only at run time: through the language's own matching of a
    /// thrown pointer against a handler for a base. Slower; used by the untyped descriptor alone.
    template <class TAbstraction>
    static void* DynamicUpcast(void* object, const vantor::Type& objectType) {
        if (&objectType == &vantor::Type::Of<TAbstraction>()) {
            return object;
        }
        try {
            objectType.ThrowPointer(object);
        } catch (TAbstraction* abstraction) {
            return abstraction;
        } catch (...) {
        }
        return nullptr;
    }
};

} // namespace vantor::ioc
