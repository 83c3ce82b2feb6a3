#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::city {

/// A way point of the city: where a passer-by sets out or heads to.
class MapPoint final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MapPoint>& type);

    engine::Vector3 Position() const;
    engine::Quaternion Rotation() const;
    /// The point's forward axis in world space.
    engine::Vector3 Direction() const;
    /// Active in the hierarchy.
    bool IsActive() const;
};

} // namespace stowly::city
