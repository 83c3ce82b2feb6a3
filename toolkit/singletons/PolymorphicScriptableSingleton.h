#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/assets/Resources.h"
#include "engine/core/types/TypeBuilder.h"
#include "framework/hosting/AppHost.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/common/TypeNames.h"
#include "toolkit/singletons/PolymorphicSingletonUtils.h"

namespace quillora {

/// The accessors of a settings asset of base T whose one instance can come from the resources, be made in memory or
/// be handed over. Generic over the requested type `TInstance` (T or derived from it), one cache per T, filled only
/// while it is empty; the cached asset is given when it is a `TInstance`, else null. Unless `allowNull`, an asset
/// that can't be had throws `vantor::NullReferenceError` and nothing is cached. Main thread only.
template <class T>
class PolymorphicScriptableSingleton {
protected:
    /// Fills an empty cache with what `fabric` returns.
    template <class TInstance = T>
        requires std::is_base_of_v<T, TInstance>
    static std::shared_ptr<TInstance> GetInstance(const std::function<std::shared_ptr<TInstance>()>& fabric,
                                                  bool allowNull) {
        if (Cache() == nullptr) {
            Store<TInstance>(fabric ? fabric() : nullptr, allowNull);
        }
        return std::dynamic_pointer_cast<TInstance>(Cache());
    }

    /// Fills an empty cache with the asset named after the short name of `TInstance`; when it is missing and
    /// `allowCreate`, with a new in-memory `TInstance`.
    template <class TInstance = T>
        requires std::is_base_of_v<T, TInstance>
    static std::shared_ptr<TInstance> GetInstance(bool allowCreate, bool allowNull) {
        if (Cache() == nullptr) {
            std::shared_ptr<TInstance> asset = engine::Resources::Load<TInstance>(TypeNames::ShortName<TInstance>());
            if (asset == nullptr && allowCreate) {
                asset = std::make_shared<TInstance>();
            }
            Store<TInstance>(std::move(asset), allowNull);
        }
        return std::dynamic_pointer_cast<TInstance>(Cache());
    }

    /// Fills an empty cache with the asset at `resourcesPath`.
    template <class TInstance = T>
        requires std::is_base_of_v<T, TInstance>
    static std::shared_ptr<TInstance> GetInstanceFromResources(std::string_view resourcesPath, bool allowNull) {
        if (Cache() == nullptr) {
            Store<TInstance>(engine::Resources::Load<TInstance>(resourcesPath), allowNull);
        }
        return std::dynamic_pointer_cast<TInstance>(Cache());
    }

    /// Fills an empty cache with the asset bound to T in the attached host's container, when there is one. Throws
    /// `vantor::NullReferenceError` with no host attached.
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

private:
    template <class TInstance>
    static void Store(std::shared_ptr<TInstance> asset, bool allowNull) {
        PolymorphicSingletonUtils::AssertInstanceExists(asset, allowNull);
        Cache() = std::move(asset);
    }
};

} // namespace quillora
