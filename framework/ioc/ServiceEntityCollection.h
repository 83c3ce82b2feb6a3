#pragma once

#include <cstddef>
#include <vector>

#include "framework/ioc/ServiceBinding.h"

namespace vantor::ioc {

class ServiceEntity;

/// The services bound to one abstraction, in registration order, and the options of the binding added last. A value:
/// adding makes a new collection, so that a registration can be checked whole before anything is stored.
class ServiceEntityCollection {
public:
    bool Empty() const { return _single == nullptr && _list.empty(); }
    std::size_t Count() const { return _list.empty() ? (_single == nullptr ? 0 : 1) : _list.size(); }
    /// The entity added last; null when empty.
    ServiceEntity* Last() const { return _list.empty() ? _single : _list.back(); }
    /// By registration order; `ArgumentOutOfRangeError` past the end.
    ServiceEntity* Item(std::size_t index) const;
    ServiceBindingOptions Options() const { return _options; }

    /// This collection with `entity` appended under `binding`; `InvalidOperationError` when the abstraction is held
    /// exclusively, or when `binding` is exclusive and the abstraction is taken.
    ServiceEntityCollection CheckAndAdd(ServiceEntity& entity, const ServiceBinding& binding) const;

private:
    ServiceEntity* _single = nullptr;
    std::vector<ServiceEntity*> _list; // two or more, else empty
    ServiceBindingOptions _options = ServiceBindingOptions::None;
};

} // namespace vantor::ioc
