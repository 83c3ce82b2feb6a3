#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

/// A marked spot of the house: where a character stands and which way it faces there.
class MapPoint final : public engine::Component {
public:
    /// "_allowPlayerIdle".
    static void Describe(engine::TypeBuilder<MapPoint>& type);

    engine::Vector3 Position() const;
    /// The point's local rotation.
    engine::Quaternion Rotation() const;
    /// The point's forward axis in world space.
    engine::Vector3 Direction() const;
    /// Whether the player may idle here.
    bool AllowPlayerIdle() const { return _allowPlayerIdle; }

private:
    bool _allowPlayerIdle = false;
};

} // namespace stowly::home
