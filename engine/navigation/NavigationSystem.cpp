/*
 * Keeps the lists of navigation objects in one shared instance and, through its frame callback,
 * brings the baked tiles up to date before the agents walk. Each obstacle and link record
 * remembers the box it covered at the last look; `ApplyChanges` compares that with the present box
 * and rebuilds the tiles under both. Removing an obstacle or link nulls its record instead of
 * erasing it, so that the next comparison still knows which box to heal. `CurrentCarves` and
 * `CurrentLinks` supply those rebuilds with the full present state.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

/// The box (x and z) that a carve or a link covered when the surface last saw it.
struct Footprint {
    Vector3 min;
    Vector3 max;
    bool operator==(const Footprint&) const = default;
};

struct ObstacleRecord {
    NavMeshObstacle* obstacle;
    // Empty for a record just added, or when the obstacle was not carving at the last look.
    std::optional<Footprint> baked;
};

struct LinkRecord {
    OffMeshLink* link;
    std::optional<Footprint> baked;
};

// Needs at least one footprint point, since the box starts at the first. The heights come from
// `yMin` and `yMax` and replace those gathered from the points.
Footprint FootprintOf(const NavMeshCarve& carve) {
    Footprint box{carve.footprint.front(), carve.footprint.front()};
    for (const Vector3& point : carve.footprint) {
        box.min = Vector3::Min(box.min, point);
        box.max = Vector3::Max(box.max, point);
    }
    box.min.y = carve.yMin;
    box.max.y = carve.yMax;
    return box;
}

// The first four corners become the outline while the height range runs over all eight, so the
// order in which `GetWorldCorners` fills the array matters.
NavMeshCarve CarveOf(const NavMeshObstacle& obstacle) {
    Vector3 corners[8];
    obstacle.GetWorldCorners(corners);
    NavMeshCarve carve;
    carve.footprint.assign(corners, corners + 4);
    carve.yMin = corners[0].y;
    carve.yMax = corners[0].y;
    for (const Vector3& corner : corners) {
        carve.yMin = std::min(carve.yMin, corner.y);
        carve.yMax = std::max(carve.yMax, corner.y);
    }
    return carve;
}

std::optional<Footprint> CurrentFootprint(const NavMeshObstacle& obstacle) {
    if (!obstacle.IsCarvingNow()) {
        return std::nullopt;
    }
    return FootprintOf(CarveOf(obstacle));
}

std::optional<Footprint> CurrentFootprint(const OffMeshLink& link) {
    if (!link.IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const Vector3 start = link.StartPosition();
    const Vector3 end = link.EndPosition();
    const Vector3 reach(link.Radius(), link.Radius(), link.Radius());
    // A link from x 0 to x 4 with radius 0.5 covers x -0.5 to 4.5; y and z widen the same way.
    return Footprint{Vector3::Min(start, end) - reach, Vector3::Max(start, end) + reach};
}

class NavigationFrameSystem final : public FrameSystem {
public:
    static NavigationFrameSystem& Instance() {
        static NavigationFrameSystem system;
        return system;
    }

    std::vector<NavMeshSurface*> surfaces;
    std::vector<ObstacleRecord> obstacles;
    std::vector<LinkRecord> links;
    std::vector<NavMeshAgent*> agents;

    void Run(FrameStep) override {
        // Tiles come first, so that the agents step over the surface as it stands this frame.
        NavigationSystem::ApplyChanges();
        NavMeshAgent::StepAll(Time::DeltaTime());
    }

private:
    // Runs on the first use of `Instance`, which is when the frame loop learns of this system.
    NavigationFrameSystem() { FrameLoop::Add(FrameStep::Update, NavigationSystem::UpdateOrder, *this); }
};

NavigationFrameSystem& World() {
    return NavigationFrameSystem::Instance();
}

} // namespace

void NavigationSystem::AddSurface(NavMeshSurface& surface) {
    auto& surfaces = World().surfaces;
    if (std::find(surfaces.begin(), surfaces.end(), &surface) == surfaces.end()) {
        surfaces.push_back(&surface);
    }
}

void NavigationSystem::RemoveSurface(NavMeshSurface& surface) {
    std::erase(World().surfaces, &surface);
}

NavMeshSurface* NavigationSystem::ActiveSurface() {
    for (NavMeshSurface* surface : World().surfaces) {
        if (surface->HasData()) {
            return surface;
        }
    }
    return nullptr;
}

NavMeshSurfaceData* NavigationSystem::ActiveData() {
    NavMeshSurface* surface = ActiveSurface();
    return surface != nullptr ? surface->Data() : nullptr;
}

void NavigationSystem::AddObstacle(NavMeshObstacle& obstacle) {
    // The empty box makes the next `ApplyChanges` treat a carving obstacle as new and rebuild
    // under it.
    World().obstacles.push_back({&obstacle, std::nullopt});
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    auto& records = World().obstacles;
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (it->obstacle == &obstacle) {
            // Its last cut is healed at the next rebuild: keep the footprint under a null record.
            it->obstacle = nullptr;
            return;
        }
    }
}

void NavigationSystem::AddLink(OffMeshLink& link) {
    World().links.push_back({&link, std::nullopt});
}

// A second call for the same link finds no match and does nothing, which lets `OffMeshLink` call
// this both when disabled and when destroyed.
void NavigationSystem::RemoveLink(OffMeshLink& link) {
    for (LinkRecord& record : World().links) {
        if (record.link == &link) {
            record.link = nullptr;
            return;
        }
    }
}

void NavigationSystem::AddAgent(NavMeshAgent& agent) {
    auto& agents = World().agents;
    if (std::find(agents.begin(), agents.end(), &agent) == agents.end()) {
        agents.push_back(&agent);
    }
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
    std::erase(World().agents, &agent);
}

std::vector<NavMeshAgent*> NavigationSystem::Agents() {
    // Returns a copy of the list, so a caller's loop is not upset when agents are added or removed
    // meanwhile.
    return World().agents;
}

std::vector<NavMeshCarve> NavigationSystem::CurrentCarves() {
    std::vector<NavMeshCarve> carves;
    for (const ObstacleRecord& record : World().obstacles) {
        if (record.obstacle != nullptr && record.obstacle->IsCarvingNow()) {
            carves.push_back(CarveOf(*record.obstacle));
        }
    }
    return carves;
}

std::vector<NavMeshLinkInput> NavigationSystem::CurrentLinks() {
    std::vector<NavMeshLinkInput> inputs;
    for (const LinkRecord& record : World().links) {
        if (record.link != nullptr && record.link->IsActiveAndEnabled()) {
            inputs.push_back({record.link->StartPosition(), record.link->EndPosition(), record.link->Radius(),
                              record.link->BiDirectional()});
        }
    }
    return inputs;
}

void NavigationSystem::MarkBaked() {
    auto& world = World();
    // Null records go first, because the loops below dereference every pointer.
    std::erase_if(world.obstacles, [](const ObstacleRecord& record) { return record.obstacle == nullptr; });
    std::erase_if(world.links, [](const LinkRecord& record) { return record.link == nullptr; });
    for (ObstacleRecord& record : world.obstacles) {
        record.baked = CurrentFootprint(*record.obstacle);
    }
    for (LinkRecord& record : world.links) {
        record.baked = CurrentFootprint(*record.link);
    }
}

void NavigationSystem::ApplyChanges() {
    auto& world = World();
    // Obstacles that move between frames change nothing but their transform, so every frame compares.
    std::vector<Footprint> dirty;
    // An obstacle that went from x 0..2 to x 5..7 adds both boxes: the old one to be healed, the
    // new one to be cut. One that just appeared or vanished adds a single box, and one that was
    // and stays empty adds none.
    auto compare = [&dirty](std::optional<Footprint>& baked, std::optional<Footprint> now) {
        if (baked != now) {
            if (baked) {
                dirty.push_back(*baked);
            }
            if (now) {
                dirty.push_back(*now);
            }
            baked = now;
        }
    };
    for (ObstacleRecord& record : world.obstacles) {
        compare(record.baked, record.obstacle != nullptr ? CurrentFootprint(*record.obstacle) : std::nullopt);
    }
    for (LinkRecord& record : world.links) {
        compare(record.baked, record.link != nullptr ? CurrentFootprint(*record.link) : std::nullopt);
    }
    // Only now may null records go: the comparison above has taken their last boxes, without which
    // the old cuts would stay in the tiles.
    std::erase_if(world.obstacles, [](const ObstacleRecord& record) { return record.obstacle == nullptr; });
    std::erase_if(world.links, [](const LinkRecord& record) { return record.link == nullptr; });
    if (dirty.empty()) {
        return;
    }
    // The whole current set is passed, not just what changed, since a dirty box may also overlap
    // obstacles and links that stayed put.
    const std::vector<NavMeshCarve> carves = CurrentCarves();
    const std::vector<NavMeshLinkInput> links = CurrentLinks();
    for (NavMeshSurface* surface : world.surfaces) {
        if (NavMeshSurfaceData* data = surface->Data()) {
            for (const Footprint& box : dirty) {
                data->RebuildTiles(box.min, box.max, carves, links);
            }
        }
    }
}

} // namespace engine
