/*
 * Collects the spots where the player may idle and picks one at random. The list is gathered from
 * the map's zones on each call, so a newly opened room counts at once, and before `Initialize` or
 * after destruction it is empty.
 */
#include "game/maps/home/MapPoints.h"

#include "engine/core/Random.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapPoint.h"
#include "game/maps/home/MapZone.h"

namespace stowly::home {

void MapPoints::Describe(engine::TypeBuilder<MapPoints>& type) {
    type.Field("_playerDefaultPoint", &MapPoints::_playerDefaultPoint);
    type.Field("_entrancePoint", &MapPoints::_entrancePoint);
}

void MapPoints::Initialize(HomeMap& map) {
    _map = engine::Ref<HomeMap>(map);
}

void MapPoints::HandleDestroyed() {
    _map = {};
}

std::vector<MapPoint*> MapPoints::GetPlayerPoints() const {
    std::vector<MapPoint*> points;
    if (!_map) {
        return points;
    }
    for (const engine::Ref<MapZone>& zone : _map->MapZones()) {
        if (!zone || !zone->IsActive()) {
            continue;
        }
        for (const engine::Ref<MapObject>& object : zone->MapObjects()) {
            MapPoint* point = object ? object->CustomerPoint() : nullptr;
            if (point != nullptr && point->AllowPlayerIdle()) {
                points.push_back(point);
            }
        }
    }
    return points;
}

MapPoint* MapPoints::GetPlayerRandomPoint(const MapPoint* currentPoint) const {
    std::vector<MapPoint*> points = GetPlayerPoints();
    // Taking the current point out first keeps the draw even among the rest. A null `currentPoint`
    // removes nothing, as the list holds no nulls.
    std::erase(points, currentPoint);
    if (points.empty()) {
        return nullptr;
    }
    // The index has to stay below the size, so this relies on `Range` leaving out its upper bound:
    // three points give 0, 1 or 2.
    return points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
}

} // namespace stowly::home
