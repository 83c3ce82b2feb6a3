#pragma once

#include <memory>

#include "framework/ioc/FluentDescriptorBase.h"

namespace vantor::ioc {

/// A registration whose implementation is named as it goes: by an instance or by a type. Without a type, the
/// instance's type (as handed in) is the implementation type. Its bindings view the object through the language's
/// run-time conversion to a base, since the implementation may be named after them.
class ServiceFluentDescriptor final : public IFluentGeneral<ServiceFluentDescriptor> {
public:
    using IFluentGeneral::IFluentGeneral;

    /// An object that the container shares ownership of.
    template <class T>
    ServiceFluentDescriptor& SetImplementationInstance(std::shared_ptr<T> instance) {
        _implementationInstance = instance == nullptr ? ServiceObject() : ServiceObject::Owned(std::move(instance));
        return *this;
    }
    /// An object that outlives the container, held without owning it.
    template <class T>
    ServiceFluentDescriptor& SetImplementationInstance(T& instance) {
        _implementationInstance = ServiceObject::Borrowed(instance);
        return *this;
    }
    ServiceFluentDescriptor& SetImplementationType(const Type& type) {
        _implementationType = &type;
        return *this;
    }
    template <class TImplementation>
    ServiceFluentDescriptor& SetImplementationType() {
        return SetImplementationType(Type::Of<TImplementation>());
    }

    void Build() override {
        if (_implementationType == nullptr && _implementationInstance) {
            _implementationType = _implementationInstance.type;
        }
    }

    template <class TAbstraction>
    static Upcast UpcastTo() {
        return &ServiceBinding::DynamicUpcast<TAbstraction>;
    }
};

/// A registration of the implementation type T, made by its constructors or given as an instance (of T or a class
/// derived from it). Bindings are checked when compiled: T must convert to each abstraction.
template <class T>
class ServiceFluentDescriptorOf final : public IFluentGeneral<ServiceFluentDescriptorOf<T>> {
public:
    using IFluentGeneral<ServiceFluentDescriptorOf<T>>::IFluentGeneral;

    /// An object that the container shares ownership of.
    ServiceFluentDescriptorOf& SetImplementationInstance(std::shared_ptr<T> instance) {
        this->_implementationInstance =
            instance == nullptr ? ServiceObject() : ServiceObject::Owned(std::move(instance));
        return *this;
    }
    /// An object that outlives the container, held without owning it.
    ServiceFluentDescriptorOf& SetImplementationInstance(T& instance) {
        this->_implementationInstance = ServiceObject::Borrowed(instance);
        return *this;
    }

    void Build() override { this->_implementationType = &Type::Of<T>(); }

    template <class TAbstraction>
    static Upcast UpcastTo() {
        static_assert(std::is_convertible_v<T*, TAbstraction*>, "a service binds only to its public bases");
        return &ServiceBinding::StaticUpcast<T, TAbstraction>;
    }
};

} // namespace vantor::ioc
