#pragma once

#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/types/ValueTraits.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/TypeNameHelper.h"
#include "framework/ioc/FluentDescriptorBase.h"

namespace vantor::ioc {

/// A registration of an engine service. A component T: at resolution a new scene object, named after T, gets a T, and
/// unless the service is transient the object survives scene changes; the container holds the component without
/// owning it and refuses to hand it out (with `ObjectDisposedError`) once its object was destroyed. A settings-asset
/// T (a described record): a new in-memory one with its defaults, owned by the container. Any other T resolves to
/// nothing.
template <class T>
class EngineFluentDescriptor final : public IFluentGeneral<EngineFluentDescriptor<T>> {
public:
    explicit EngineFluentDescriptor(IServiceContainer& container)
        : IFluentGeneral<EngineFluentDescriptor<T>>(container) {
        this->_implementationFactory = MakeFactory(ServiceLifetime::Singleton);
    }

    /// An existing component to hand out instead of making one.
    EngineFluentDescriptor& SetImplementationInstance(T& instance) {
        this->_implementationInstance = Guarded(instance);
        return *this;
    }

    void Build() override {
        this->_implementationType = &Type::Of<T>();
        this->_implementationFactory = MakeFactory(this->_lifetime);
    }

    template <class TAbstraction>
    static Upcast UpcastTo() {
        static_assert(std::is_convertible_v<T*, TAbstraction*>, "a service binds only to its public bases");
        return &ServiceBinding::StaticUpcast<T, TAbstraction>;
    }

private:
    static ServiceObject Guarded(T& component) {
        ServiceObject service = ServiceObject::Borrowed(component);
        if constexpr (engine::HasLifetime<T>) {
            service.guard = engine::LifetimeId(component.GetLifetime());
            service.guarded = true;
        }
        return service;
    }

    static ImplementationFactory MakeFactory(ServiceLifetime lifetime) {
        return [lifetime](IServiceProvider&) -> ServiceObject {
            [[maybe_unused]] const bool persistent = lifetime != ServiceLifetime::Transient;
            if constexpr (std::is_base_of_v<engine::Component, T> && std::is_default_constructible_v<T>) {
                engine::SceneObject& object = engine::SceneObject::Create(TypeNameHelper::GetTypeDisplayName<T>(false));
                T& component = object.AddComponent<T>();
                if (persistent) {
                    object.DontDestroyOnLoad();
                }
                return Guarded(component);
            } else if constexpr (engine::DescribedType<T> && std::is_default_constructible_v<T>) {
                return ServiceObject::Owned(std::make_shared<T>());
            } else {
                return {};
            }
        };
    }
};

} // namespace vantor::ioc
