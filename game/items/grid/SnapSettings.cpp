/*
 * Builds the ready-made settings for snap searches and lists the settings fields for the engine's
 * type builder. Each preset starts from the defaults in the class and switches off the tests its
 * searches don't need. The accessors build their object on the first call and hand out the same
 * one afterwards, so a write through the returned pointer reaches every later user of that preset.
 */
#include "game/items/grid/SnapSettings.h"

namespace stowly {
namespace {

std::shared_ptr<SnapSettings> MakeLookForHint() {
    auto settings = std::make_shared<SnapSettings>();
    settings->RespectVisibility = false;
    settings->RespectLockDoors = false;
    return settings;
}

// Free space is still tested, because RespectFreeSpace keeps its default of true. With
// StuffOrientationWeight at 0 the scoring turns to the padding preference instead, and a
// StuffPaddingWeight of 0 makes that add nothing, so the current pose and the side weight decide.
std::shared_ptr<SnapSettings> MakeLookForPredefinedSnap() {
    auto settings = std::make_shared<SnapSettings>();
    settings->RespectVisibility = false;
    settings->RespectNotOverlap = false;
    settings->RespectLockDoors = false;
    settings->ValidateSideSnapping = false;
    settings->Weights.StuffOrientationWeight = 0;
    settings->Weights.StuffCurrentRotationWeight = 1;
    settings->Weights.StuffPaddingWeight = 0;
    settings->Weights.StuffSideOrientationWeight = 10;
    return settings;
}

} // namespace

// The strings are the names the fields are registered under, so renaming a member should leave its
// string alone unless the users of that name change too.
void SnapSettings::BestSnapWeights::Describe(engine::TypeBuilder<BestSnapWeights>& type) {
    type.Field("StuffOrientationWeight", &BestSnapWeights::StuffOrientationWeight);
    type.Field("ApplyStuffPaddingThreshold", &BestSnapWeights::ApplyStuffPaddingThreshold);
    type.Field("StuffPaddingWeight", &BestSnapWeights::StuffPaddingWeight);
    type.Field("StuffSideOrientationWeight", &BestSnapWeights::StuffSideOrientationWeight);
    type.Field("StuffCurrentRotationWeight", &BestSnapWeights::StuffCurrentRotationWeight);
    type.Field("StuffPriorityRotationIndexWeight", &BestSnapWeights::StuffPriorityRotationIndexWeight);
}

// RayToCamera is left out of the list: it is set at run time through SetDirectionToCamera.
void SnapSettings::Describe(engine::TypeBuilder<SnapSettings>& type) {
    type.Field("RespectVisibility", &SnapSettings::RespectVisibility);
    type.Field("RespectFreeSpace", &SnapSettings::RespectFreeSpace);
    type.Field("VisibilityCheckOffset", &SnapSettings::VisibilityCheckOffset);
    type.Field("ShouldBeVisiblePointsCount", &SnapSettings::ShouldBeVisiblePointsCount);
    type.Field("RespectNotOverlap", &SnapSettings::RespectNotOverlap);
    type.Field("RespectLockDoors", &SnapSettings::RespectLockDoors);
    type.Field("NotOverlapLayerMask", &SnapSettings::NotOverlapLayerMask);
    type.Field("SearchRadius", &SnapSettings::SearchRadius);
    type.Field("SearchMinDistanceCellsCount", &SnapSettings::SearchMinDistanceCellsCount);
    type.Field("SideSnappingSearchRadius", &SnapSettings::SideSnappingSearchRadius);
    type.Field("SnapToEdgeDistanceInCells", &SnapSettings::SnapToEdgeDistanceInCells);
    type.Field("ValidateSideSnapping", &SnapSettings::ValidateSideSnapping);
    type.Field("StuffPriorityRotationIndex", &SnapSettings::StuffPriorityRotationIndex);
    type.Field("StuffVisibilityTolerance", &SnapSettings::StuffVisibilityTolerance);
    type.Field("UseBoundsForChecks", &SnapSettings::UseBoundsForChecks);
    type.Field("Weights", &SnapSettings::Weights);
    type.Field("MaxAllowedHeight", &SnapSettings::MaxAllowedHeight);
    type.Field("OverlapCheckHeight", &SnapSettings::OverlapCheckHeight);
}

// The returned reference keeps the pointer from being replaced, but the settings behind it stay
// writable. Copy the object before changing a field for one search.
const std::shared_ptr<SnapSettings>& SnapSettings::LookForHint() {
    static const std::shared_ptr<SnapSettings> settings = MakeLookForHint();
    return settings;
}

const std::shared_ptr<SnapSettings>& SnapSettings::WithRespectVisibility() {
    static const std::shared_ptr<SnapSettings> settings = std::make_shared<SnapSettings>();
    return settings;
}

const std::shared_ptr<SnapSettings>& SnapSettings::LookForPredefinedSnap() {
    static const std::shared_ptr<SnapSettings> settings = MakeLookForPredefinedSnap();
    return settings;
}

} // namespace stowly
