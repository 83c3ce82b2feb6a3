#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

/// The saved state of one zone of the home map.
struct MapZoneData {
    /// Stored as "IsActive" and "StoryProgressionValue".
    static void Describe(engine::TypeBuilder<MapZoneData>& type);

    bool IsActive = false;
    int StoryProgressionValue = 0; // index of the zone's next story step
};

} // namespace stowly::home
