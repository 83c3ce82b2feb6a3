#pragma once

#include <optional>
#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

/// The saved state of one purchasable object of the home map.
struct MapObjectData {
    /// Stored as "SelectedSkinId" (null until a skin is chosen) and "IsUnlocked".
    static void Describe(engine::TypeBuilder<MapObjectData>& type);

    /// Whether a skin is chosen: the id is present and not empty.
    bool HasSelectedSkin() const { return SelectedSkinId.has_value() && !SelectedSkinId->empty(); }

    std::optional<std::string> SelectedSkinId;
    bool IsUnlocked = false; // the pin was paid
};

} // namespace stowly::home
