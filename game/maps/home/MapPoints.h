#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

class HomeMap;
class MapPoint;

/// The player's marked spots in the house: the default and entrance points, and the idle points, which are the
/// customer points of the objects of open rooms that allow the player to idle there.
class MapPoints final : public engine::Component {
public:
    /// "_playerDefaultPoint", "_entrancePoint".
    static void Describe(engine::TypeBuilder<MapPoints>& type);

    /// Called by the map's set-up.
    void Initialize(HomeMap& map);

    MapPoint* PlayerDefaultPoint() const { return _playerDefaultPoint.Get(); }
    MapPoint* EntrancePoint() const { return _entrancePoint.Get(); }
    /// The idle points, in zone and object order.
    std::vector<MapPoint*> GetPlayerPoints() const;
    /// One idle point other than `currentPoint`, drawn uniformly; null when there is none.
    MapPoint* GetPlayerRandomPoint(const MapPoint* currentPoint) const;

protected:
    void HandleDestroyed() override;

private:
    engine::Ref<MapPoint> _playerDefaultPoint;
    engine::Ref<MapPoint> _entrancePoint;
    engine::Ref<HomeMap> _map;
};

} // namespace stowly::home
