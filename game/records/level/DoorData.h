#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// The saved state of one door: the index of the state it was left in.
struct DoorData {
    /// Stored as "state".
    static void Describe(engine::TypeBuilder<DoorData>& type);

    int state = 0;
};

} // namespace stowly
