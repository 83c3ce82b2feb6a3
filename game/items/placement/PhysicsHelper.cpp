/*
 * Builds the game's layer masks once, hands them out by purpose, and tests whether points of a
 * flat rectangle have a clear line towards the camera. The visibility overloads end in one
 * unlimited raycast, apart from the one that takes the caller's own check. The masks come from
 * layer names, so GameLayers::Define has to run before the first mask request or visibility
 * raycast. The collider and hit arrays are shared by every user.
 */
#include "game/items/placement/PhysicsHelper.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "game/items/placement/GameLayers.h"

namespace stowly {
namespace {

using engine::Layers;
using L = GameLayers;

// All masks are computed together when the one instance is made; a layer named later does not
// enter them.
struct Masks {
    std::uint32_t stuffLookForShelf = Layers::Mask(L::Shelf, L::Stuff, L::Box);
    std::uint32_t isPointVisible = Layers::Mask(L::Default, L::DynamicObjects, L::Box, L::Furniture);
    std::uint32_t stuffOverlapCheck = Layers::Mask(L::Default, L::DynamicObjects, L::Furniture);
    // The plain overlap mask plus Stuff, so here other items count as obstacles too.
    std::uint32_t packStuffOverlapCheck = Layers::Mask(L::Default, L::DynamicObjects, L::Furniture, L::Stuff);
    std::uint32_t inactiveCells = Layers::Mask(L::Default, L::DynamicObjects, L::Box, L::Furniture);
    std::uint32_t lookForBoxPlace = Layers::Mask(L::Shelf);
    std::uint32_t lookForStuffAnySnap = Layers::Mask(L::Shelf);
    std::uint32_t inputLookForStuff = engine::Physics::AllLayers;
    std::uint32_t inputLookForStuffInRadius = Layers::Mask(L::Stuff);
    // Inverted: everything except Shelf and Furniture can be hit, including layers that have no
    // name.
    std::uint32_t inputLookForTappable = ~Layers::Mask(L::Shelf, L::Furniture);
    std::uint32_t inputLookForRoomButton = Layers::Mask(L::RoomButtons);
    std::uint32_t doorsWithDoors = Layers::Mask(L::Stuff, L::DynamicObjects, L::Box);
    std::uint32_t doorsWithoutDoors = Layers::Mask(L::Stuff, L::Box);
};

const Masks& GetMasks() {
    // A function-local static puts the name lookups off until the first call. A namespace-level
    // object would be built during static initialisation, before start-up code could name the
    // layers.
    static const Masks masks;
    return masks;
}

// Centre first, then the four corners, in units of the shrunk half area.
constexpr std::array<engine::Vector3, 5> CheckVisibilityPoints{engine::Vector3{0, 0, 0}, engine::Vector3{1, 0, 1},
                                                               engine::Vector3{1, 0, -1}, engine::Vector3{-1, 0, 1},
                                                               engine::Vector3{-1, 0, -1}};

// The sizes act as half extents, since they are measured from the centre along world x and z; the
// height stays that of the centre. Tolerance pulls the corners inwards: with sizeX 0.5 and
// tolerance 0.9, a corner lies 0.45 from the centre on x.
engine::Vector3 CheckPoint(const engine::Vector3& center, float sizeX, float sizeZ, float tolerance, int index) {
    const engine::Vector3& p = CheckVisibilityPoints[static_cast<std::size_t>(index)];
    return center + engine::Vector3(sizeX * tolerance * p.x, 0, sizeZ * tolerance * p.z);
}

// True means that nothing was hit. The ray has a direction but no end point, so a masked collider
// at any distance along it blocks the view. `hitPoint` is written only when the ray is blocked.
bool PhysicsVisibility(const engine::Ray& ray, engine::Vector3& hitPoint) {
    const auto hit = engine::Physics::Raycast(ray, engine::Physics::Unlimited, GetMasks().isPointVisible);
    if (hit) {
        hitPoint = hit->point;
    }
    return !hit.has_value();
}

// Casts in table order and stops once enough points are clear. With `needed` 3 and the centre,
// first and third corners clear, it returns true at the third corner and never casts the fourth. A
// `needed` above 5 can't be met and gives false.
template <class Check>
bool CountVisiblePoints(const engine::Vector3& center, float sizeX, float sizeZ, const engine::Vector3& toCamera,
                        float tolerance, int needed, Check&& check) {
    int visible = 0;
    for (int i = 0; i < static_cast<int>(CheckVisibilityPoints.size()); ++i) {
        // Scratch output that the check requires; the count ignores it.
        engine::Vector3 hit;
        if (check(engine::Ray(CheckPoint(center, sizeX, sizeZ, tolerance, i), toCamera), hit)) {
            ++visible;
        }
        // The first condition makes a `needed` of zero or less still ask for one clear point.
        if (visible > 0 && visible >= needed) {
            return true;
        }
    }
    return false;
}

} // namespace

std::uint32_t PhysicsHelper::StuffLookForShelfMask() {
    return GetMasks().stuffLookForShelf;
}
std::uint32_t PhysicsHelper::IsPointVisibleLayerMask() {
    return GetMasks().isPointVisible;
}
std::uint32_t PhysicsHelper::StuffOverlapCheckLayerMask() {
    return GetMasks().stuffOverlapCheck;
}
std::uint32_t PhysicsHelper::PackStuffOverlapCheckLayerMask() {
    return GetMasks().packStuffOverlapCheck;
}
std::uint32_t PhysicsHelper::InactiveCellsMask() {
    return GetMasks().inactiveCells;
}
std::uint32_t PhysicsHelper::LookForBoxPlaceMask() {
    return GetMasks().lookForBoxPlace;
}
std::uint32_t PhysicsHelper::LookForStuffAnySnap() {
    return GetMasks().lookForStuffAnySnap;
}
std::uint32_t PhysicsHelper::Input_LookForStuffMask() {
    return GetMasks().inputLookForStuff;
}
std::uint32_t PhysicsHelper::Input_LookForStuffInRadiusMask() {
    return GetMasks().inputLookForStuffInRadius;
}
std::uint32_t PhysicsHelper::Input_LookForTappableMask() {
    return GetMasks().inputLookForTappable;
}
std::uint32_t PhysicsHelper::Input_LookForRoomButtonMask() {
    return GetMasks().inputLookForRoomButton;
}
std::uint32_t PhysicsHelper::Doors_CollisionsWithDoorsMask() {
    return GetMasks().doorsWithDoors;
}
std::uint32_t PhysicsHelper::Doors_CollisionsWithoutDoorsMask() {
    return GetMasks().doorsWithoutDoors;
}

// One array for the whole program: the next query that fills it overwrites the earlier results, so
// read them before starting another.
std::array<engine::Collider*, PhysicsHelper::RequestCollidersCount>& PhysicsHelper::RequestColliders() {
    static std::array<engine::Collider*, RequestCollidersCount> colliders{};
    return colliders;
}

// Shared in the same way as the collider array.
std::array<engine::RaycastHit, PhysicsHelper::RequestHitsCount>& PhysicsHelper::RequestHits() {
    static std::array<engine::RaycastHit, RequestHitsCount> hits{};
    return hits;
}

bool PhysicsHelper::IsPointVisibleToUser(const engine::Ray& ray) {
    engine::Vector3 hit;
    return PhysicsVisibility(ray, hit);
}

// `hit` keeps its old value when the point is visible, so read it only after a false result.
bool PhysicsHelper::IsPointVisibleToUser(const engine::Ray& ray, engine::Vector3& hit) {
    return PhysicsVisibility(ray, hit);
}

bool PhysicsHelper::IsPointVisibleToUser(const engine::Vector3& pos, const engine::Vector3& toCameraDirection) {
    return IsPointVisibleToUser(engine::Ray(pos, toCameraDirection));
}

bool PhysicsHelper::IsPointVisibleToUser(const engine::Vector3& pos, const engine::Vector3& toCameraDirection,
                                         engine::Vector3& hit) {
    return IsPointVisibleToUser(engine::Ray(pos, toCameraDirection), hit);
}

bool PhysicsHelper::IsVisibleToUser(const engine::Vector3& checkCenter, float size_x, float size_z,
                                    const engine::Vector3& toCameraDirection, float tolerance,
                                    int shouldBeVisiblePointsCount) {
    return CountVisiblePoints(checkCenter, size_x, size_z, toCameraDirection, tolerance, shouldBeVisiblePointsCount,
                              PhysicsVisibility);
}

// `check` replaces the physics raycast: it gets each sample ray and returns true for a clear one.
// The sampling points and the early stop stay the same.
bool PhysicsHelper::IsVisibleToUser(const engine::Vector3& checkCenter, float size_x, float size_z,
                                    const engine::Vector3& toCameraDirection, float tolerance,
                                    int shouldBeVisiblePointsCount, const VisibilityCheck& check) {
    return CountVisiblePoints(checkCenter, size_x, size_z, toCameraDirection, tolerance, shouldBeVisiblePointsCount,
                              check);
}

// One clear point is enough here, and the blocked ones are reported. On false, `hitPoints` holds
// all five origins with what stopped them; on true, only those tried before the clear one. If the
// centre is blocked and the first corner is clear, it holds one entry.
bool PhysicsHelper::IsVisibleToUser(const engine::Vector3& worldSnapPos, const engine::Vector3& size,
                                    const engine::Vector3& toCameraDirection, float tolerance,
                                    std::vector<RayHit>& hitPoints) {
    // Callers may pass the same vector again; entries from an earlier call must not mix with
    // these.
    hitPoints.clear();
    for (int i = 0; i < static_cast<int>(CheckVisibilityPoints.size()); ++i) {
        const engine::Vector3 origin = CheckPoint(worldSnapPos, size.x, size.z, tolerance, i);
        engine::Vector3 hit;
        if (PhysicsVisibility(engine::Ray(origin, toCameraDirection), hit)) {
            return true;
        }
        hitPoints.push_back({origin, hit});
    }
    return false;
}

} // namespace stowly
