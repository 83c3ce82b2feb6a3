/*
 * Sends cars along a straight lane from `_from` to `_to`. `Initialize` must supply the controller
 * first, since cars are borrowed from it and handed back at the lane's end. Each update advances
 * the spawn timer, then moves the cars listed in `_entities`.
 */
#include "game/maps/city/CarLinearWay.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/maps/city/Car.h"
#include "game/maps/city/CarsController.h"

namespace stowly::city {

void CarLinearWay::Describe(engine::TypeBuilder<CarLinearWay>& type) {
    type.Field("_from", &CarLinearWay::_from);
    type.Field("_to", &CarLinearWay::_to);
    type.Field("_spawnPeriodRange", &CarLinearWay::_spawnPeriodRange);
    type.Field("_speed", &CarLinearWay::_speed);
}

void CarLinearWay::Initialize(CarsController& controller) {
    _controller = engine::Ref<CarsController>(controller);
}

void CarLinearWay::Play() {
    GetSceneObject().SetActive(true);
}

void CarLinearWay::Stop() {
    // The cars under way and the spawn timer are kept, not returned or reset.
    GetSceneObject().SetActive(false);
}

void CarLinearWay::HandleUpdate() {
    if (!_controller) {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    _spawnTime += deltaTime;
    if (_spawnTime > _spawnPeriod) {
        SpawnCar();
    }
    DriveCars(deltaTime);
}

void CarLinearWay::SpawnCar() {
    _spawnTime = 0.0f;
    _spawnPeriod = engine::Random::Range(_spawnPeriodRange.x, _spawnPeriodRange.y);
    // A range of (0, 0) would otherwise spawn a car on nearly every frame.
    if (_spawnPeriod <= 0.0f) {
        _spawnPeriod = FallbackSpawnPeriod;
    }
    Car* car = _controller->GetRandomCar(GetTransform());
    // The timer has already restarted, so the next try waits a full period.
    if (car == nullptr) {
        return;
    }
    car->SetAnchoredPosition(_from);
    car->SetDirection(_to - _from);
    _entities.push_back(Entity{engine::Ref<Car>(car), 0.0f});
}

void CarLinearWay::DriveCars(float deltaTime) {
    const engine::Vector3 lane = _to - _from;
    const float length = lane.Magnitude();
    // Runs backwards because erasing shifts only later entries, which are already done.
    for (std::size_t i = _entities.size(); i-- > 0;) {
        Entity& entity = _entities[i];
        const float distance = entity.Distance + _speed * deltaTime;
        Car* car = entity.Car.Get();
        // On a lane of length 20 with speed 5 and frames of 0.1 s, a car at 19.4 moves to 19.9;
        // the next step gives 20.4 and returns it.
        if (car != nullptr && distance < length) {
            car->SetAnchoredPosition(_from + lane * engine::Clamp01(distance / length));
            entity.Distance = distance;
            continue;
        }
        if (car != nullptr) {
            _controller->ReturnCar(*car);
        }
        _entities.erase(_entities.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace stowly::city
