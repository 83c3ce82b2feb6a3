/*
 * Keeps one table of 32 layer names for the whole program, in which an empty string marks an
 * unnamed layer. `Define` rejects a non-empty name that another layer holds, so `NameToLayer`
 * finds at most one match.
 */
#include "engine/scene/Layers.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

struct LayerNames {
    std::array<std::string, Layers::Count> names;

    LayerNames() {
        names[Layers::DefaultLayer] = "Default";
        names[Layers::UILayer] = "UI";
    }
};

LayerNames& Names() {
    static LayerNames names;
    return names;
}

bool IsBuiltIn(int index) {
    return index == Layers::DefaultLayer || index == Layers::UILayer;
}

} // namespace

void Layers::Define(int index, std::string_view name) {
    if (index < 0 || index >= Count) {
        throw ArgumentOutOfRangeError(fmt::format("Layer index {} lies outside 0 to {}.", index, Count - 1));
    }
    std::array<std::string, Count>& names = Names().names;
    // Repeating a definition does nothing, even for a built-in layer: Define(5, "UI") returns
    // here, before the check that would throw.
    if (names[index] == name) {
        return;
    }
    if (IsBuiltIn(index)) {
        throw InvalidOperationError(fmt::format("Layer {} is built in as '{}'.", index, names[index]));
    }
    const int existing = NameToLayer(name);
    // `existing` can't be `index` itself, because an unchanged name has already returned above.
    if (!name.empty() && existing >= 0) {
        throw InvalidOperationError(fmt::format("Layer '{}' is already layer {}.", name, existing));
    }
    names[index] = std::string(name);
}

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) {
        return -1;
    }
    const std::array<std::string, Count>& names = Names().names;
    for (int index = 0; index < Count; ++index) {
        if (names[index] == name) {
            return index;
        }
    }
    return -1;
}

const std::string& Layers::LayerToName(int index) {
    // Static, so the reference returned for an index out of range outlives the call.
    static const std::string none;
    return index >= 0 && index < Count ? Names().names[index] : none;
}

} // namespace engine
