/*
 * Hands cars out to lanes and takes them back, so that a finished car can be driven again instead
 * of being copied anew. GetRandomCar notes each car in `_takenInstances` with its template's
 * index, and ReturnCar uses that note to file it under the same index in `_pooledInstances`.
 * Initialize leaves the lanes stopped, so traffic waits for Play.
 */
#include "game/maps/city/CarsController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/maps/city/Car.h"
#include "game/maps/city/CarLinearWay.h"

namespace stowly::city {

void CarsController::Describe(engine::TypeBuilder<CarsController>& type) {
    type.Field("_carsScale", &CarsController::_carsScale);
    type.Field("_templates", &CarsController::_templates);
    type.Field("_ways", &CarsController::_ways);
}

void CarsController::Initialize() {
    for (const engine::Ref<CarLinearWay>& way : _ways) {
        if (way) {
            way->Initialize(*this);
            way->Stop();
        }
    }
}

void CarsController::Play() {
    for (const engine::Ref<CarLinearWay>& way : _ways) {
        if (way) {
            way->Play();
        }
    }
}

void CarsController::Stop() {
    for (const engine::Ref<CarLinearWay>& way : _ways) {
        if (way) {
            way->Stop();
        }
    }
}

Car* CarsController::GetRandomCar(engine::Transform& parent) {
    if (_templates.empty()) {
        return nullptr;
    }
    // Using the result as an index relies on the integer Range leaving out its upper bound: three
    // templates give 0, 1 or 2.
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_templates.size())));
    Car* model = _templates[index].Get();
    // An emptied template slot is not redrawn, so callers can get null even while other templates
    // are usable.
    if (model == nullptr) {
        return nullptr;
    }
    Car* car = nullptr;
    std::vector<engine::Ref<Car>>& idle = _pooledInstances[index];
    // Pooled references may have died since they were stored; those are dropped until a live car
    // turns up or the list runs out.
    while (car == nullptr && !idle.empty()) {
        car = idle.back().Get();
        idle.pop_back();
    }
    if (car != nullptr) {
        car->GetSceneObject().SetParent(&parent.GetSceneObject(), false);
    } else {
        engine::SceneObject& copy = engine::SceneObject::Instantiate(model->GetSceneObject(), &parent.GetSceneObject());
        car = copy.GetComponent<Car>();
    }
    car->GetSceneObject().SetActive(true);
    car->GetTransform().SetLocalScale(_carsScale);
    _takenInstances.emplace_back(engine::Ref<Car>(car), index);
    return car;
}

void CarsController::ReturnCar(Car& car) {
    const auto taken = std::find_if(_takenInstances.begin(), _takenInstances.end(),
                                    [&car](const auto& entry) { return entry.first.Get() == &car; });
    if (taken == _takenInstances.end()) {
        engine::SceneObject::Destroy(car.GetSceneObject());
        return;
    }
    // The index is copied first because erasing invalidates `taken`.
    const std::size_t index = taken->second;
    _takenInstances.erase(taken);
    _pooledInstances[index].emplace_back(car);
    car.GetSceneObject().SetActive(false);
    car.GetSceneObject().SetParent(&GetSceneObject(), false);
}

} // namespace stowly::city
