/*
 * Keeps customers walking between paired way points by means of two coroutines.
 * StartPasserRoutines starts one PasserRoutine per pair, which in turn keeps starting
 * WalkerRoutines; each of those creates a character, has the navigation controller move it and
 * destroys it at the end. Initialize must come before RunPassers, as no routine starts without a
 * map. The routines are static and hold references, which they test again after waiting because
 * the objects may be gone by then.
 */
#include "game/maps/city/MapCharactersController.h"

#include <cmath>
#include <vector>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharactersLibrary.h"
#include "game/characters/SkinnedCustomerController.h"
#include "game/characters/navigation/NavMeshCharacterAgent.h"
#include "game/characters/navigation/NavigationController.h"
#include "game/maps/city/CityMap.h"
#include "game/maps/city/MapPoint.h"
#include "game/maps/city/MapPoints.h"

namespace stowly::city {

namespace {

constexpr float MaxFirstWait = 1.0f;
constexpr float WaitBeforeWalking = 1.0f;
// Compared with a squared length, so it stands for a distance of 0.0001 units.
constexpr float FlatDirectionSqr = 1e-8f;

} // namespace

void MapCharactersController::Describe(engine::TypeBuilder<MapCharactersController>& type) {
    type.Field("_charactersScale", &MapCharactersController::_charactersScale);
    type.Field("_charactersSpeed", &MapCharactersController::_charactersSpeed);
    type.Field("_walkDelay", &MapCharactersController::_walkDelay);
}

void MapCharactersController::Initialize(CityMap& map, NavigationController* navigationController) {
    _map = engine::Ref<CityMap>(map);
    _navigationController = engine::Ref<NavigationController>(navigationController);
}

void MapCharactersController::RunPassers() {
    // Set even if the object is inactive and nothing can start now; HandleEnabled then starts the
    // routines once it is shown.
    _running = true;
    StartPasserRoutines();
}

void MapCharactersController::HandleEnabled() {
    if (_running) {
        StartPasserRoutines();
    }
}

void MapCharactersController::HandleDisabled() {
    std::vector<SkinnedCustomerController*> walkers;
    // WalkerRoutine creates its walkers as children of this object, which is how they are found
    // here.
    GetSceneObject().GetComponentsInChildren(walkers, true);
    for (SkinnedCustomerController* walker : walkers) {
        engine::SceneObject::Destroy(walker->GetSceneObject());
    }
}

void MapCharactersController::StartPasserRoutines() {
    const MapPoints* points = _map ? _map->Points() : nullptr;
    if (points == nullptr || !GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    const auto& passers = points->Passers();
    // Way points are paired by position: five points give (0, 1) and (2, 3), and the last is left
    // out. Writing i + 1 < size, not i < size - 1, avoids unsigned wrap-around on an empty list.
    for (std::size_t i = 0; i + 1 < passers.size(); i += 2) {
        engine::Routines::Start(*this,
                                PasserRoutine(engine::Ref<MapCharactersController>(*this), passers[i], passers[i + 1]));
    }
}

engine::Routine MapCharactersController::PasserRoutine(engine::Ref<MapCharactersController> self,
                                                       engine::Ref<MapPoint> from, engine::Ref<MapPoint> to) {
    // The random start keeps the pairs from all sending out their first walker at once.
    co_await engine::Routines::Seconds(engine::Random::Range(0.0f, MaxFirstWait));
    while (self && from && to) {
        // The walk is not awaited, so the next walker may set out while earlier ones are still on
        // their way.
        engine::Routines::Start(*self, WalkerRoutine(self, from, to));
        co_await engine::Routines::Seconds(engine::Random::Range(self->_walkDelay.x, self->_walkDelay.y));
    }
}

engine::Routine MapCharactersController::WalkerRoutine(engine::Ref<MapCharactersController> self,
                                                       engine::Ref<MapPoint> from, engine::Ref<MapPoint> to) {
    const std::shared_ptr<CharactersLibrary> library = CharactersLibrary::Instance();
    const SkinnedCustomerController* model =
        library != nullptr ? library->GetSkinnedCustomer(CustomerGroup::Any) : nullptr;
    // Ends this walker only; the passer routine tries again after its next delay.
    if (model == nullptr) {
        engine::Log::Error("Failed to find a prefab of customer with type");
        co_return;
    }
    SkinnedCustomerController& walker = model->Instantiate(&self->GetSceneObject());
    engine::Ref<SkinnedCustomerController> customer(walker);
    engine::Transform& transform = walker.GetTransform();
    transform.SetLocalScale(engine::Vector3(self->_charactersScale, self->_charactersScale, self->_charactersScale));
    walker.RandomizeLook();
    NavigationController* navigation = self->_navigationController.Get();
    NavMeshCharacterAgent* agent = navigation != nullptr ? navigation->GetAgent(walker, true) : nullptr;
    if (agent != nullptr) {
        navigation->SetupAgent(*agent);
    }
    engine::Vector3 heading = to->Position() - from->Position();
    // Dropping the height difference turns the walker about the vertical axis only, so it stays
    // upright on slopes. Points directly above one another leave no direction, and the rotation is
    // then kept.
    heading.y = 0.0f;
    transform.SetPosition(from->Position());
    if (heading.SqrMagnitude() > FlatDirectionSqr) {
        transform.SetRotation(engine::Quaternion::FromToRotation(transform.Forward(), heading) * transform.Rotation());
    }
    if (agent != nullptr) {
        agent->Warp(from->Position());
    }
    co_await engine::Routines::Seconds(WaitBeforeWalking);
    // From here on the walker is reached through `customer`, since the plain references above may
    // dangle after the wait.
    if (customer && to && self && self->_navigationController) {
        co_await engine::Routines::Finish(engine::Routines::Start(
            *customer,
            self->_navigationController->MoveCharacterToRoutine(*customer, to->Position(), self->_charactersSpeed)));
    }
    // Tested again because HandleDisabled may have destroyed the walker during the walk.
    if (customer) {
        engine::SceneObject::Destroy(customer->GetSceneObject());
    }
}

} // namespace stowly::city
