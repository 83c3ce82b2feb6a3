/*
 * Keeps the player character wandering about the house: a coroutine waits, asks the map for a next
 * point, walks there, turns to the point's rotation and starts over. Initialize has to run first,
 * since it supplies the map and the navigation that the walks depend on. _idleWalkingEnabled says
 * whether wandering is allowed, while _playerIdle holds the routine that does it, be it the idle
 * loop or a forced move that hands over to a new idle loop.
 */
#include "game/maps/home/MapCharactersController.h"

#include "engine/async/Routines.h"
#include "engine/core/Random.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/characters/navigation/NavMeshCharacterAgent.h"
#include "game/characters/navigation/NavigationController.h"
#include "game/maps/home/CharacterRotationHelper.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapPoint.h"
#include "game/maps/home/MapPoints.h"

namespace stowly::home {

namespace {

// A negative speed walks at the character's own speed.
constexpr float OwnSpeed = -1.0f;

} // namespace

void MapCharactersController::Describe(engine::TypeBuilder<MapCharactersController>& type) {
    type.Field("_player", &MapCharactersController::_player);
    type.Field("_walkingDelayMin", &MapCharactersController::_walkingDelayMin);
    type.Field("_walkingDelayMax", &MapCharactersController::_walkingDelayMax);
    type.Field("_customerSnappingOffset", &MapCharactersController::_customerSnappingOffset);
}

// With neither a random nor a default point, or with no player, nobody is moved, yet the idle
// routine is still requested.
void MapCharactersController::Initialize(HomeMap& map, NavigationController* navigationController) {
    _map = engine::Ref<HomeMap>(map);
    _navigationController = engine::Ref<NavigationController>(navigationController);
    MapPoints* points = map.Points();
    MapPoint* point = points != nullptr ? points->GetPlayerRandomPoint(nullptr) : nullptr;
    if (point == nullptr && points != nullptr) {
        point = points->PlayerDefaultPoint();
    }
    if (point != nullptr && _player) {
        engine::Transform& transform = _player->GetTransform();
        transform.SetPosition(point->Position());
        transform.SetRotation(point->Rotation());
        // Puts the agent where the transform was just put, so that the first walk starts from the
        // place where the player is shown.
        if (NavMeshCharacterAgent* agent = _player->CharacterAgent()) {
            agent->Warp(point->Position());
        }
    }
    _characterPoint = engine::Ref<MapPoint>(point);
    _idleWalkingEnabled = true;
    StartPlayerIdle(FirstWalkDelay);
}

void MapCharactersController::HandleDestroyed() {
    _map = {};
    _navigationController = {};
}

void MapCharactersController::PlayIdleWalking() {
    _idleWalkingEnabled = true;
    StartPlayerIdle(RandomPause());
}

// The routine is stopped before the character, so it cannot order another move once the movement
// has been halted.
void MapCharactersController::StopIdleWalking() {
    _idleWalkingEnabled = false;
    StopPlayerIdle();
    if (_player && _navigationController) {
        _navigationController->StopCharacterMovement(*_player);
    }
}

// A call while a routine runs changes nothing: asking for 1 second while 3 are being waited leaves
// the 3. An inactive object starts nothing either, so a later call has to try again.
void MapCharactersController::StartPlayerIdle(float delay) {
    if (engine::Routines::IsRunning(_playerIdle) || !GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    _playerIdle = engine::Routines::Start(*this, IdleRoutine(engine::Ref<MapCharactersController>(*this), delay));
}

void MapCharactersController::StopPlayerIdle() {
    engine::Routines::Stop(_playerIdle);
    _playerIdle = {};
}

// Replaces a running routine instead of yielding to it as StartPlayerIdle does, so two routines
// never send the player to different points.
void MapCharactersController::ForceToMovePlayer() {
    StopPlayerIdle();
    if (!GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    _playerIdle = engine::Routines::Start(*this, ForcedMoveRoutine(engine::Ref<MapCharactersController>(*this)));
}

float MapCharactersController::RandomPause() const {
    return engine::Random::Range(_walkingDelayMin, _walkingDelayMax);
}

engine::Routine MapCharactersController::WalkTo(engine::Ref<MapCharactersController> self,
                                                engine::Ref<MapPoint> point) {
    if (!self || !point || !self->_player || !self->_navigationController) {
        co_return;
    }
    // Set before the walk, so the target already counts as the current point on the way and stays
    // so if the walk is cut short.
    self->_characterPoint = point;
    co_await self->_navigationController->MoveCharacterToRoutine(*self->_player, point->Position(), OwnSpeed);
    // The controller, the point or the player may be gone after the wait, so all three are tested
    // again.
    if (self && point && self->_player) {
        co_await CharacterRotationHelper::RotateCharacterRoutine(*self->_player, point->Rotation());
    }
}

// Static with a Ref taken by value: the coroutine's frame keeps its own copy and can notice, after
// a wait, that the controller was destroyed.
engine::Routine MapCharactersController::IdleRoutine(engine::Ref<MapCharactersController> self, float pause) {
    while (self) {
        while (self && !self->_idleWalkingEnabled) {
            co_await engine::Routines::NextFrame();
        }
        co_await engine::Routines::Seconds(pause);
        if (!self) {
            co_return;
        }
        // If the flag was cleared during the pause, the loop waits for it and then serves the same
        // pause again in full, for example another 2 seconds after a pause of 2.
        if (!self->_idleWalkingEnabled) {
            continue;
        }
        const MapPoints* points = self->_map ? self->_map->Points() : nullptr;
        MapPoint* next = points != nullptr ? points->GetPlayerRandomPoint(self->_characterPoint.Get()) : nullptr;
        // Without a next point the routine ends; a later StartPlayerIdle can start a new one, as
        // none is running then.
        if (next == nullptr) {
            co_return;
        }
        co_await WalkTo(self, engine::Ref<MapPoint>(next));
        if (!self) {
            co_return;
        }
        pause = self->RandomPause();
    }
}

engine::Routine MapCharactersController::ForcedMoveRoutine(engine::Ref<MapCharactersController> self) {
    const MapPoints* points = self && self->_map ? self->_map->Points() : nullptr;
    MapPoint* next = points != nullptr ? points->GetPlayerRandomPoint(self->_characterPoint.Get()) : nullptr;
    if (next == nullptr) {
        co_return;
    }
    co_await WalkTo(self, engine::Ref<MapPoint>(next));
    if (!self) {
        co_return;
    }
    const float pause = self->RandomPause();
    self->_playerIdle = {};
    // Started from inside the forced move, which ends right after; the handle above no longer names it.
    self->_playerIdle = engine::Routines::Start(*self, IdleRoutine(self, pause));
}

} // namespace stowly::home
