#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/types/TypeDescription.h"

namespace engine {

class Component;

/// A registered component class seen by the scene: its description and how to make one. Obtained from the type
/// registry; lives for the run.
class ComponentType {
public:
    /// The component type registered under `name`, or null when no type or no component type has that name.
    static const ComponentType* Find(std::string_view name);
    /// The component type of a registered description; null when the description is not of a component.
    static const ComponentType* Of(const TypeDescription& description);

    const std::string& Name() const { return _description.Name(); }
    const TypeDescription& Description() const { return _description; }

    /// A new component with its constructor's values, not yet attached to any object; null for abstract types.
    std::unique_ptr<Component> Create() const;
    /// The component as a pointer to its described class, for the description's field operations.
    void* Data(Component& component) const;
    const void* Data(const Component& component) const { return Data(const_cast<Component&>(component)); }

    explicit ComponentType(const TypeDescription& description) : _description(description) {}

private:
    const TypeDescription& _description;
};

} // namespace engine
