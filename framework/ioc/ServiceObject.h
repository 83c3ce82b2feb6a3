#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "framework/core/Type.h"

namespace vantor::ioc {

/// A service object as the container handles it: a pointer to an object whose static type is `type`, owning it or
/// not (the container holds itself, the host and engine objects without owning them). An object that the engine
/// owns carries its life in `guard`, so that the container refuses to hand it out once it was destroyed.
struct ServiceObject {
    std::shared_ptr<void> pointer;
    const Type* type = nullptr;
    engine::LifetimeId guard;
    bool guarded = false;

    explicit operator bool() const { return pointer != nullptr; }

    /// An owned object.
    template <class T>
    static ServiceObject Owned(std::shared_ptr<T> object) {
        return ServiceObject{std::static_pointer_cast<void>(std::move(object)), &Type::Of<T>()};
    }
    /// An object that someone else owns and keeps alive for as long as the container may hand it out.
    template <class T>
    static ServiceObject Borrowed(T& object) {
        return ServiceObject{std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(&object)),
                             &Type::Of<T>()};
    }
};

} // namespace vantor::ioc
