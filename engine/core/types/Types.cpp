/*
 * Keeps one process-wide table of described types, searchable by name or by C++ type and listable
 * in registration order. Adding a type runs its checks before changing anything, so a refused
 * registration leaves the table and the description as they were. The table holds plain pointers
 * and doesn't own the descriptions, which must stay alive while lookups run.
 */
#include "engine/core/types/Types.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

struct Registry {
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, const TypeDescription*, std::less<>> byName;
    std::map<std::type_index, const TypeDescription*> byType;
    std::vector<const TypeDescription*> all;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void Types::Add(TypeDescription& description, std::string name) {
    Registry& registry = TheRegistry();
    if (name.empty()) {
        throw InvalidOperationError("A type needs a name to be registered.");
    }
    if (auto found = registry.byName.find(name); found != registry.byName.end()) {
        // Repeating the same pair has to return here, before the check below that refuses a
        // description already named.
        if (found->second == &description) {
            return;
        }
        throw InvalidOperationError(fmt::format("Another type is already registered as \"{}\".", name));
    }
    if (!description._name.empty()) {
        throw InvalidOperationError(
            fmt::format("The type \"{}\" can't be registered again as \"{}\".", description._name, name));
    }
    // Copied, because the next line moves `name` into the map.
    description._name = name;
    registry.byName.emplace(std::move(name), &description);
    registry.byType.emplace(description.Type(), &description);
    registry.all.push_back(&description);
}

const TypeDescription* Types::Find(std::string_view name) {
    const Registry& registry = TheRegistry();
    const auto found = registry.byName.find(name);
    return found != registry.byName.end() ? found->second : nullptr;
}

const TypeDescription* Types::Find(std::type_index type) {
    const Registry& registry = TheRegistry();
    const auto found = registry.byType.find(type);
    return found != registry.byType.end() ? found->second : nullptr;
}

const std::vector<const TypeDescription*>& Types::All() {
    return TheRegistry().all;
}

const TypeDescription* FindRegisteredType(std::type_index type) {
    return Types::Find(type);
}

const TypeDescription* FindRegisteredType(std::string_view name) {
    return Types::Find(name);
}

} // namespace engine
