#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/hosting/AppHost.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/common/TypeNames.h"
#include "toolkit/singletons/PolymorphicSingletonUtils.h"
#include "toolkit/singletons/SceneSearch.h"

namespace quillora {

/// Base of a component whose one instance can be found in the scenes, made, copied from a template or handed over.
/// The accessors are generic over the requested type `TInstance` (T or derived from it), share one cache per T, fill
/// it only while it is empty, and give the cached component when it is a `TInstance`, else null. Unless `allowNull`,
/// a component that can't be had throws `vantor::NullReferenceError` and nothing is cached. Main thread only.
template <class T>
class PolymorphicComponentSingleton : public engine::Component {
protected:
    /// Fills an empty cache with what `fabric` returns.
    template <class TInstance = T>
        requires std::is_base_of_v<T, TInstance>
    static TInstance* GetInstance(const std::function<TInstance*()>& fabric, bool allowNull) {
        if (!Cache()) {
            Store<TInstance>(fabric ? fabric() : nullptr, allowNull);
        }
        return Cached<TInstance>();
    }

    /// Fills an empty cache with the first active `TInstance` in the loaded scenes; when there is none and
    /// `allowCreate`, with a new one on a new persistent object named after the type.
    template <class TInstance = T>
        requires std::is_base_of_v<T, TInstance>
    static TInstance* GetInstance(bool allowCreate, bool allowNull) {
        if (!Cache()) {
            TInstance* found = SceneSearch::FindFirstActive<TInstance>();
            if (found == nullptr && allowCreate) {
                engine::SceneObject& object = engine::SceneObject::Create(TypeNames::ShortName<TInstance>());
                found = &object.AddComponent<TInstance>();
                object.DontDestroyOnLoad();
            }
            Store<TInstance>(found, allowNull);
        }
        return Cached<TInstance>();
    }

    /// Fills an empty cache with the first active `TInstance` in the loaded scenes.
    template <class TInstance = T>
        requires std::is_base_of_v<T, TInstance>
    static TInstance* GetInstanceOnScene(bool allowNull) {
        if (!Cache()) {
            Store<TInstance>(SceneSearch::FindFirstActive<TInstance>(), allowNull);
        }
        return Cached<TInstance>();
    }

    /// Fills an empty cache with the `TInstance` at the root of a new copy of the template at `resourcesPath` (the
    /// template itself is never cached). A missing template, or one without a `TInstance` at its root, counts as
    /// absent; such a copy is destroyed again.
    template <class TInstance = T>
        requires std::is_base_of_v<T, TInstance>
    static TInstance* GetInstanceFromResources(std::string_view resourcesPath, bool allowNull) {
        if (!Cache()) {
            TInstance* copy = nullptr;
            if (const auto found = engine::Resources::LoadTemplate(resourcesPath)) {
                engine::SceneObject& root = found->Instantiate();
                copy = root.GetComponent<TInstance>();
                if (copy == nullptr) {
                    engine::SceneObject::Destroy(root);
                }
            }
            Store<TInstance>(copy, allowNull);
        }
        return Cached<TInstance>();
    }

    /// Fills an empty cache with the component bound to T in the attached host's container, when there is one.
    /// Throws `vantor::NullReferenceError` with no host attached.
    template <class TInstance = T>
        requires std::is_base_of_v<T, TInstance>
    static TInstance* GetInstanceFromServiceContainer(bool allowNull) {
        if (!Cache()) {
            const std::shared_ptr<T> service = vantor::ioc::GetService<T>(vantor::AppHost::ServiceContainer());
            Cache() = engine::Ref<T>(service.get());
            PolymorphicSingletonUtils::AssertEngineObjectExists(Cache(), allowNull);
        }
        return Cached<TInstance>();
    }

    /// Clears the cache when it holds this component. Subclasses that override it call this one.
    void HandleDestroyed() override {
        if (Cache().Is(static_cast<T*>(this))) {
            Cache() = {};
        }
    }

    static engine::Ref<T>& Cache() {
        static engine::Ref<T> cache;
        return cache;
    }

private:
    template <class TInstance>
    static void Store(TInstance* instance, bool allowNull) {
        const engine::Ref<TInstance> candidate(instance);
        PolymorphicSingletonUtils::AssertEngineObjectExists(candidate, allowNull);
        Cache() = engine::Ref<T>(candidate);
    }
    template <class TInstance>
    static TInstance* Cached() {
        return Cache().template As<TInstance>().Get();
    }
};

} // namespace quillora
