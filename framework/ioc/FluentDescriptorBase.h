#pragma once

#include <vector>

#include "framework/ioc/IServiceContainer.h"
#include "framework/ioc/IServiceDescriptor.h"

namespace vantor::ioc {

/// What every fluent registration collects before it hands itself to its container. Descriptors are short-lived
/// values, written and applied in one statement.
class FluentDescriptorBase : public IServiceDescriptor {
public:
    explicit FluentDescriptorBase(IServiceContainer& container) : _container(&container) {}

    ServiceLifetime Lifetime() const override { return _lifetime; }
    const Type* ImplementationType() const override { return _implementationType; }
    std::vector<ServiceBinding> Bindings() const override { return _bindings; }
    ServiceObject ImplementationInstance() const override { return _implementationInstance; }
    ImplementationFactory GetImplementationFactory() const override { return _implementationFactory; }

    /// Completes the descriptor (fills in what the kind of descriptor implies).
    virtual void Build() = 0;
    /// Builds, then registers the descriptor in its container; errors as `IServiceContainer::AddService`.
    virtual void Apply();

protected:
    IServiceContainer* _container;
    std::vector<ServiceBinding> _bindings;
    ServiceLifetime _lifetime = ServiceLifetime::Singleton;
    const Type* _implementationType = nullptr;
    ServiceObject _implementationInstance;
    ImplementationFactory _implementationFactory;
};

/// The chaining operations that every fluent descriptor offers; `Self` is the descriptor's class, which provides
/// `template <class TAbstraction> static Upcast UpcastTo()`.
template <class Self>
class IFluentGeneral : public FluentDescriptorBase {
public:
    using FluentDescriptorBase::FluentDescriptorBase;

    Self& SetLifetime(ServiceLifetime lifetime) {
        _lifetime = lifetime;
        return static_cast<Self&>(*this);
    }
    /// Adds a binding to `TAbstraction`; nothing is checked until the registration is applied.
    template <class TAbstraction>
    Self& BindTo(ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) {
        _bindings.push_back(
            ServiceBinding{&Type::Of<TAbstraction>(), bindingOptions, Self::template UpcastTo<TAbstraction>()});
        return static_cast<Self&>(*this);
    }
    /// A binding that reserves `TAbstraction` for this service alone; it must be free.
    template <class TAbstraction>
    Self& ExclusivelyBindTo() {
        return BindTo<TAbstraction>(ServiceBindingOptions::Exclusive);
    }
    /// `SetLifetime(Singleton)`, then `Apply()`: how registrations end.
    void AsSingleton() {
        SetLifetime(ServiceLifetime::Singleton);
        Apply();
    }
};

} // namespace vantor::ioc
