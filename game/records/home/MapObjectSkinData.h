#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

/// The saved state of one skin of a home object.
struct MapObjectSkinData {
    /// Stored as "IsPurchased".
    static void Describe(engine::TypeBuilder<MapObjectSkinData>& type);

    bool IsPurchased = false;
};

} // namespace stowly::home
