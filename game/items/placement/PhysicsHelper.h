#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
}

namespace stowly {

/// The game's physics layer masks, its shared query buffer and the tests of whether a point or an area can be seen
/// from the camera. The masks are built from the layer names the first time one is read, so `GameLayers::Define`
/// must run before. Main thread only; the buffer is shared by every query that names it.
class PhysicsHelper {
public:
    /// One blocked visibility ray: where it started and what it hit.
    struct RayHit {
        engine::Vector3 origin;
        engine::Vector3 hit;
    };

    /// Whether nothing stands between a point and the camera along a ray; the physics test by default.
    using VisibilityCheck = std::function<bool(const engine::Ray& ray, engine::Vector3& hitPoint)>;

    static constexpr std::size_t RequestCollidersCount = 128;
    static constexpr std::size_t RequestHitsCount = 16;

    static std::uint32_t StuffLookForShelfMask();
    static std::uint32_t IsPointVisibleLayerMask();
    static std::uint32_t StuffOverlapCheckLayerMask();
    static std::uint32_t PackStuffOverlapCheckLayerMask();
    static std::uint32_t InactiveCellsMask();
    static std::uint32_t LookForBoxPlaceMask();
    static std::uint32_t LookForStuffAnySnap();
    static std::uint32_t Input_LookForStuffMask();
    static std::uint32_t Input_LookForStuffInRadiusMask();
    static std::uint32_t Input_LookForTappableMask();
    static std::uint32_t Input_LookForRoomButtonMask();
    static std::uint32_t Doors_CollisionsWithDoorsMask();
    static std::uint32_t Doors_CollisionsWithoutDoorsMask();

    /// The buffer of 128 colliders that the grid, the touch input and the item's place search fill; valid until the
    /// next query that uses it.
    static std::array<engine::Collider*, RequestCollidersCount>& RequestColliders();
    /// A buffer of 16 ray hits for queries that hand back several; valid until the next query that uses it.
    static std::array<engine::RaycastHit, RequestHitsCount>& RequestHits();

    /// True when a ray of unbounded length hits nothing on `IsPointVisibleLayerMask`; `hit` gets the hit point when
    /// one blocks it.
    static bool IsPointVisibleToUser(const engine::Ray& ray);
    static bool IsPointVisibleToUser(const engine::Ray& ray, engine::Vector3& hit);
    /// The same from `pos` towards the camera (`toCameraDirection`, any length).
    static bool IsPointVisibleToUser(const engine::Vector3& pos, const engine::Vector3& toCameraDirection);
    static bool IsPointVisibleToUser(const engine::Vector3& pos, const engine::Vector3& toCameraDirection,
                                     engine::Vector3& hit);

    /// Tries the centre and the four corners of a `size_x` by `size_z` area shrunk by `tolerance`, in that order,
    /// and is true as soon as `shouldBeVisiblePointsCount` of them can see the camera (0 or 1: the first visible);
    /// false when the five are used up, so a count above 5 is never met.
    static bool IsVisibleToUser(const engine::Vector3& checkCenter, float size_x, float size_z,
                                const engine::Vector3& toCameraDirection, float tolerance,
                                int shouldBeVisiblePointsCount);
    /// The same with another test of each ray in place of the physics one.
    static bool IsVisibleToUser(const engine::Vector3& checkCenter, float size_x, float size_z,
                                const engine::Vector3& toCameraDirection, float tolerance,
                                int shouldBeVisiblePointsCount, const VisibilityCheck& check);
    /// True at the first of the five points that sees the camera; `hitPoints` is cleared and gets one entry per
    /// blocked ray before it.
    static bool IsVisibleToUser(const engine::Vector3& worldSnapPos, const engine::Vector3& size,
                                const engine::Vector3& toCameraDirection, float tolerance,
                                std::vector<RayHit>& hitPoints);

private:
    static constexpr std::size_t QueryHitsCount = 10;
    /// Room for the hits of one multi-hit ray query of this helper's own.
    static inline std::array<engine::RaycastHit, QueryHitsCount> _hitsForQuerry{};
};

} // namespace stowly
