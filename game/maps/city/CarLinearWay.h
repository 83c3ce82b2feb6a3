#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::city {

class Car;
class CarsController;

/// One straight lane of traffic: while active it spawns a car from the pool every so often at `_from` and drives
/// each towards `_to` at `_speed`, handing it back at the end. A stopped lane keeps its cars where they are.
class CarLinearWay final : public engine::Component {
public:
    /// Spawn period when the drawn one is not positive.
    static constexpr float FallbackSpawnPeriod = 5.0f;

    /// "_from", "_to" (lane-local), "_spawnPeriodRange" ((1, 3) s), "_speed" (2 units per second).
    static void Describe(engine::TypeBuilder<CarLinearWay>& type);

    void Initialize(CarsController& controller);
    /// Activates the lane.
    void Play();
    /// Deactivates the lane.
    void Stop();
    /// Cars on the way.
    std::size_t CarCount() const { return _entities.size(); }

protected:
    void HandleUpdate() override;

private:
    struct Entity {
        engine::Ref<Car> Car;
        float Distance = 0.0f;
    };

    void SpawnCar();
    void DriveCars(float deltaTime);

    engine::Vector3 _from;
    engine::Vector3 _to;
    engine::Vector2 _spawnPeriodRange{1.0f, 3.0f};
    float _speed = 2.0f;
    engine::Ref<CarsController> _controller;
    std::vector<Entity> _entities;
    float _spawnTime = 0.0f;
    float _spawnPeriod = 0.0f;
};

} // namespace stowly::city
