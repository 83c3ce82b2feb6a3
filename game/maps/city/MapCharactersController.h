#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}
namespace stowly {
class NavigationController;
}

namespace stowly::city {

class CityMap;
class MapPoint;

/// The city's passers-by: for each pair of way points, walkers set out from the first and walk on the navigation
/// mesh to the second, one every few seconds, each vanishing on arrival. Waits are in game time.
class MapCharactersController final : public engine::Component {
public:
    /// "_charactersScale" (1), "_charactersSpeed" (1), "_walkDelay" ((1, 2) s).
    static void Describe(engine::TypeBuilder<MapCharactersController>& type);

    void Initialize(CityMap& map, NavigationController* navigationController);
    /// Starts one passer routine per pair of way points. Once running, the passers set out again whenever the town
    /// comes back after being hidden.
    void RunPassers();

protected:
    void HandleEnabled() override;
    /// Routines stop with the object: the passers on their way are taken off the streets rather than left standing.
    void HandleDisabled() override;

private:
    void StartPasserRoutines();

    static engine::Routine PasserRoutine(engine::Ref<MapCharactersController> self, engine::Ref<MapPoint> from,
                                         engine::Ref<MapPoint> to);
    static engine::Routine WalkerRoutine(engine::Ref<MapCharactersController> self, engine::Ref<MapPoint> from,
                                         engine::Ref<MapPoint> to);

    float _charactersScale = 1.0f;
    float _charactersSpeed = 1.0f;
    engine::Vector2 _walkDelay{1.0f, 2.0f};
    engine::Ref<CityMap> _map;
    engine::Ref<NavigationController> _navigationController;
    bool _running = false;
};

} // namespace stowly::city
