#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly::city {

class Car;
class CarLinearWay;

/// The city's traffic: its lanes and a pool of cars per template, so that cars are reused rather than made anew.
class CarsController final : public engine::Component {
public:
    /// "_carsScale", "_templates" (cars in the scene, kept inactive as models), "_ways".
    static void Describe(engine::TypeBuilder<CarsController>& type);

    /// Hands every lane this controller and stops it.
    void Initialize();
    /// Runs every lane.
    void Play();
    /// Stops every lane.
    void Stop();
    /// A car of a template drawn at random under `parent`: the last idle one of that template, else a new copy;
    /// active, at the cars' scale. Null without templates.
    Car* GetRandomCar(engine::Transform& parent);
    /// Back into the pool, inactive under the controller; a car that came from no template is destroyed.
    void ReturnCar(Car& car);

private:
    engine::Vector3 _carsScale{1.0f, 1.0f, 1.0f};
    std::vector<engine::Ref<Car>> _templates;
    std::vector<engine::Ref<CarLinearWay>> _ways;
    /// Instance to index in `_templates`, by lifetime slot of the instance, in the order taken.
    std::vector<std::pair<engine::Ref<Car>, std::size_t>> _takenInstances;
    std::map<std::size_t, std::vector<engine::Ref<Car>>> _pooledInstances;
};

} // namespace stowly::city
