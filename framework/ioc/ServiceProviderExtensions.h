#pragma once

#include <memory>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "framework/core/TypeNameHelper.h"
#include "framework/ioc/IServiceProvider.h"

namespace vantor::ioc {

/// The service for T, or null when none is bound.
template <class T>
std::shared_ptr<T> GetService(IServiceProvider& provider) {
    return std::static_pointer_cast<T>(provider.GetService(Type::Of<T>()));
}

/// The service for T; `InvalidOperationError` when none is bound.
template <class T>
std::shared_ptr<T> GetRequiredService(IServiceProvider& provider) {
    std::shared_ptr<T> service = GetService<T>(provider);
    if (service == nullptr) {
        throw engine::InvalidOperationError(
            fmt::format("There is no service of type '{}'.", TypeNameHelper::GetTypeDisplayName<T>()));
    }
    return service;
}

/// Whether `type` is a sequence of services (`ServiceList<E>`), which resolves to every service bound to E.
inline bool IsServiceCollectionType(const Type& type) {
    return type.ElementType() != nullptr;
}

} // namespace vantor::ioc
