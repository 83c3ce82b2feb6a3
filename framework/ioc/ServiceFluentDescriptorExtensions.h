#pragma once

#include <memory>

#include "framework/ioc/EngineFluentDescriptor.h"
#include "framework/ioc/ServiceFluentDescriptor.h"

namespace vantor::ioc {

/// A registration for `container` whose implementation is named as it goes.
inline ServiceFluentDescriptor CreateService(IServiceContainer& container) {
    return ServiceFluentDescriptor(container);
}

/// A registration of the implementation type T.
template <class T>
ServiceFluentDescriptorOf<T> CreateService(IServiceContainer& container) {
    return ServiceFluentDescriptorOf<T>(container);
}

/// A registration of T given as an object that the container shares.
template <class T>
ServiceFluentDescriptorOf<T> CreateService(IServiceContainer& container, std::shared_ptr<T> instance) {
    ServiceFluentDescriptorOf<T> descriptor(container);
    descriptor.SetImplementationInstance(std::move(instance));
    return descriptor;
}

/// A registration of T given as an object that outlives the container.
template <class T>
ServiceFluentDescriptorOf<T> CreateService(IServiceContainer& container, T& instance) {
    ServiceFluentDescriptorOf<T> descriptor(container);
    descriptor.SetImplementationInstance(instance);
    return descriptor;
}

/// A registration of the component service T.
template <class T>
EngineFluentDescriptor<T> CreateEngineService(IServiceContainer& container) {
    return EngineFluentDescriptor<T>(container);
}

/// Whether a service is bound to T.
template <class T>
bool ContainsAbstraction(const IServiceContainer& container) {
    return container.ContainsAbstraction(Type::Of<T>());
}

} // namespace vantor::ioc
