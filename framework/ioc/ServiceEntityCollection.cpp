/*
 * Keeps the entities bound to one abstraction, holding a lone entity in a plain pointer and using
 * the vector only from the second one on. CheckAndAdd tests the exclusivity rules, then returns an
 * extended copy and leaves the original unchanged, so a throw has nothing to undo.
 */
#include "framework/ioc/ServiceEntityCollection.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "framework/core/TypeNameHelper.h"
#include "framework/ioc/ServiceEntity.h"

namespace vantor::ioc {

ServiceEntity* ServiceEntityCollection::Item(std::size_t index) const {
    // An empty list means zero or one entity, so only index 0 can be valid, and only when the
    // single pointer is set.
    if (_list.empty()) {
        if (index != 0 || _single == nullptr) {
            throw engine::ArgumentOutOfRangeError("index");
        }
        return _single;
    }
    if (index >= _list.size()) {
        throw engine::ArgumentOutOfRangeError("index");
    }
    return _list[index];
}

ServiceEntityCollection ServiceEntityCollection::CheckAndAdd(ServiceEntity& entity,
                                                             const ServiceBinding& binding) const {
    // Looking at the last binding's options is enough: an exclusive binding enters only an empty
    // collection and blocks later ones, so it is always the sole entry.
    if (_options == ServiceBindingOptions::Exclusive) {
        throw engine::InvalidOperationError(fmt::format(
            "Unable to make a binding between a service of type '{}' and a service abstraction of type '{}' because "
            "the abstraction is already reserved by another service and marked as exclusive.",
            TypeNameHelper::GetTypeDisplayName(entity.ImplementationType()),
            TypeNameHelper::GetTypeDisplayName(*binding.Type)));
    }
    if (binding.Options == ServiceBindingOptions::Exclusive && !Empty()) {
        throw engine::InvalidOperationError(
            fmt::format("Unable to make an exclusive binding between a service of type '{}' and a service abstraction "
                        "of type '{}' because the abstraction is already reserved by other services.",
                        TypeNameHelper::GetTypeDisplayName(entity.ImplementationType()),
                        TypeNameHelper::GetTypeDisplayName(*binding.Type)));
    }
    ServiceEntityCollection result;
    result._options = binding.Options;
    if (Empty()) {
        result._single = &entity;
        return result;
    }
    // Adding B to a lone A gives the list {A, B} with a null single pointer; adding C then copies
    // that list and gives {A, B, C}.
    result._list = _list.empty() ? std::vector<ServiceEntity*>{_single} : _list;
    result._list.push_back(&entity);
    return result;
}

} // namespace vantor::ioc
