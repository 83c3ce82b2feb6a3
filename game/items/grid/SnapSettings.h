#pragma once

#include <memory>

#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"

namespace stowly {

/// The knobs of one snap search. Settings objects are shared and written by their users: an item's drag, the grid
/// shelf it searches and the stages all write into the item's own instance. Main thread only.
class SnapSettings {
public:
    /// Weights that lower a candidate's distance in the scoring; larger weights decide before distance does.
    class BestSnapWeights {
    public:
        static void Describe(engine::TypeBuilder<BestSnapWeights>& type);

        float StuffOrientationWeight = 5;
        int ApplyStuffPaddingThreshold = 1; // cells
        float StuffPaddingWeight = 1;
        float StuffSideOrientationWeight = 10;
        float StuffCurrentRotationWeight = 0.25f;
        float StuffPriorityRotationIndexWeight = 10;
    };

    static void Describe(engine::TypeBuilder<SnapSettings>& type);

    /// Hints: no visibility test, doors ignored.
    static const std::shared_ptr<SnapSettings>& LookForHint();
    /// The defaults, visibility on.
    static const std::shared_ptr<SnapSettings>& WithRespectVisibility();
    /// Placements by code: no visibility, overlap, door or side-support test; the current pose counts more.
    static const std::shared_ptr<SnapSettings>& LookForPredefinedSnap();

    /// Only the direction of `RayToCamera` is read: from the shelf towards the camera.
    void SetDirectionToCamera(const engine::Vector3& direction) { RayToCamera.SetDirection(direction); }

    bool RespectVisibility = true;
    bool RespectFreeSpace = true;
    float VisibilityCheckOffset = 0; // fraction of half the item's height, floor poses
    int ShouldBeVisiblePointsCount = 1;
    bool RespectNotOverlap = true;
    bool RespectLockDoors = true;
    int NotOverlapLayerMask = -1; // negative: the game's default overlap layers
    int SearchRadius = 2;         // rings of the spiral, ordinary poses
    int SearchMinDistanceCellsCount = 9;
    int SideSnappingSearchRadius = 2;
    int SnapToEdgeDistanceInCells = 0;
    bool ValidateSideSnapping = true;
    int StuffPriorityRotationIndex = -1;
    float StuffVisibilityTolerance = 0.25f;
    bool UseBoundsForChecks = false;
    BestSnapWeights Weights;
    engine::Ray RayToCamera;
    float MaxAllowedHeight = 100; // world units
    float OverlapCheckHeight = -1;
};

} // namespace stowly
