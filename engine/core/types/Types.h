#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/types/TypeBuilder.h"

namespace engine {

/// The registry of described types by name: components that scene files name, records that settings assets and
/// "$type" keys name. Registration is explicit: the application lists its types once at start (app/), before any
/// scene or asset is read. Main thread only.
class Types {
public:
    /// Registers T under `name` ("Lamp", or qualified with dots, "City.MapObject"). Registering a second type under a
    /// taken name, or T under a second name, throws `InvalidOperationError`; the same pair again does nothing.
    template <class T>
    static const TypeDescription& Register(std::string name) {
        const TypeDescription& description = TypeOf<T>();
        Add(const_cast<TypeDescription&>(description), std::move(name));
        return description;
    }

    /// The type registered under `name`, or null.
    static const TypeDescription* Find(std::string_view name);
    /// The registered description of a C++ type, or null.
    static const TypeDescription* Find(std::type_index type);
    /// Every registered type, in registration order.
    static const std::vector<const TypeDescription*>& All();

private:
    static void Add(TypeDescription& description, std::string name);
};

} // namespace engine
