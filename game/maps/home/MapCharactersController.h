#pragma once

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}
namespace stowly {
class NavigationController;
class PredefinedCustomerController;
} // namespace stowly

namespace stowly::home {

class HomeMap;
class MapPoint;

/// The player character of the house: placed at a random idle point when the house opens, then, while idle walking
/// is allowed, walking from idle point to idle point with random pauses (game time). Holds at most one idle or
/// forced-move routine. Stopping idle walking also ends a walk in progress, so that a scripted walk never drives the
/// agent at the same time. Main thread only.
class MapCharactersController final : public engine::Component {
public:
    /// Seconds before the first idle walk.
    static constexpr float FirstWalkDelay = 3.0f;

    /// "_player", "_walkingDelayMin" (1 s), "_walkingDelayMax" (2 s), "_customerSnappingOffset" ((4, 0, 4)).
    static void Describe(engine::TypeBuilder<MapCharactersController>& type);

    /// Places the player at a random idle point (the default point when there is none) and starts idling. Called by
    /// the map's set-up.
    void Initialize(HomeMap& map, NavigationController* navigationController);

    PredefinedCustomerController* Player() const { return _player.Get(); }
    /// Added to a character's position when the camera snaps to or follows it.
    const engine::Vector3& CustomerSnappingOffset() const { return _customerSnappingOffset; }
    bool IdleWalkingEnabled() const { return _idleWalkingEnabled; }
    /// The point the player stands at or walks to.
    MapPoint* CharacterPoint() const { return _characterPoint.Get(); }

    /// Allows idle walking again; restarts the idle routine when a stop ended it.
    void PlayIdleWalking();
    /// Forbids idle walking and ends a walk or turn in progress where the player stands.
    void StopIdleWalking();
    /// Starts the idle routine with a first pause of `delay` seconds, only when none is held.
    void StartPlayerIdle(float delay);
    /// Stops the held routine and forgets it.
    void StopPlayerIdle();
    /// Sends the player to another idle point now, whatever the idle flag says, then idles on.
    void ForceToMovePlayer();

protected:
    void HandleDestroyed() override;

private:
    static engine::Routine IdleRoutine(engine::Ref<MapCharactersController> self, float pause);
    static engine::Routine ForcedMoveRoutine(engine::Ref<MapCharactersController> self);
    static engine::Routine WalkTo(engine::Ref<MapCharactersController> self, engine::Ref<MapPoint> point);
    float RandomPause() const;

    engine::Ref<PredefinedCustomerController> _player;
    float _walkingDelayMin = 1.0f;
    float _walkingDelayMax = 2.0f;
    engine::Vector3 _customerSnappingOffset{4.0f, 0.0f, 4.0f};
    engine::Ref<HomeMap> _map;
    engine::Ref<NavigationController> _navigationController;
    engine::Ref<MapPoint> _characterPoint;
    bool _idleWalkingEnabled = false;
    engine::RoutineHandle _playerIdle;
};

} // namespace stowly::home
