#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "framework/hosting/AppHost.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/singletons/PolymorphicSingletonUtils.h"

namespace quillora {

/// Base of a plain class whose one instance can come from several sources. The accessors are generic over the
/// requested type `TInstance` (T or derived from it), share one cache per T, fill it only while it is empty, and
/// give the cached object when it is a `TInstance`, else null. Main thread only.
template <class T>
class PolymorphicSingleton {
protected:
    /// Fills an empty cache with a new `TInstance`.
    template <class TInstance = T>
        requires std::is_base_of_v<T, TInstance>
    static std::shared_ptr<TInstance> GetInstance() {
        if (Cache() == nullptr) {
            Cache() = std::make_shared<TInstance>();
        }
        return std::dynamic_pointer_cast<TInstance>(Cache());
    }

    /// Fills an empty cache with what `fabric` returns; unless `allowNull`, a null result throws
    /// `vantor::NullReferenceError` (and the cache stays empty).
    template <class TInstance = T>
        requires std::is_base_of_v<T, TInstance>
    static std::shared_ptr<TInstance> GetInstance(const std::function<std::shared_ptr<TInstance>()>& fabric,
                                                  bool allowNull) {
        if (Cache() == nullptr) {
            Cache() = fabric ? fabric() : nullptr;
            if (Cache() == nullptr && !allowNull) {
                PolymorphicSingletonUtils::ThrowFailedToCreate(typeid(TInstance));
            }
        }
        return std::dynamic_pointer_cast<TInstance>(Cache());
    }

    /// Fills an empty cache with the service bound to T in the attached host's container, when there is one.
    /// Throws `vantor::NullReferenceError` with no host attached.
    template <class TInstance = T>
        requires std::is_base_of_v<T, TInstance>
    static std::shared_ptr<TInstance> GetInstanceFromServiceContainer(bool allowNull) {
        if (Cache() == nullptr) {
            Cache() = vantor::ioc::GetService<T>(vantor::AppHost::ServiceContainer());
            PolymorphicSingletonUtils::AssertInstanceExists(Cache(), allowNull);
        }
        return std::dynamic_pointer_cast<TInstance>(Cache());
    }

    static std::shared_ptr<T>& Cache() {
        static std::shared_ptr<T> cache;
        return cache;
    }
};

} // namespace quillora
