#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// The saved place of one moving box: its world position when the level was saved.
struct BoxData {
    /// Stored as "worldPos".
    static void Describe(engine::TypeBuilder<BoxData>& type);

    engine::Vector3 worldPos;
};

} // namespace stowly
