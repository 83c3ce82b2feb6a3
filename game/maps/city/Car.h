#pragma once

#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::city {

/// A car of the city's traffic: a point of the model (its anchor) follows a lane, turned along its direction.
class Car final : public engine::Component {
public:
    /// "_anchor" (local), "_forwardVector" (the model's forward axis, +z).
    static void Describe(engine::TypeBuilder<Car>& type);

    /// The local position plus the anchor scaled by the local scale; setting it moves the car so that the anchor
    /// lands there.
    engine::Vector3 AnchoredPosition() const;
    void SetAnchoredPosition(const engine::Vector3& value);
    /// The direction of travel; setting it turns the model's forward axis onto it.
    const engine::Vector3& Direction() const { return _direction; }
    void SetDirection(const engine::Vector3& direction);

private:
    engine::Vector3 _anchor;
    engine::Vector3 _forwardVector{0.0f, 0.0f, 1.0f};
    engine::Vector3 _direction{0.0f, 0.0f, 1.0f};
};

} // namespace stowly::city
