#include "game/items/Stuff.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/StuffTargetPlaces.h"

namespace stowly {
namespace {

constexpr float QuarterTurn = 90.0f;

} // namespace

bool Stuff::DoNotIntialise = false;

void Stuff::Describe(engine::TypeBuilder<Stuff>& type) {
    type.Field("ForWall", &Stuff::ForWall);
    type.Field("AllowSideRotation", &Stuff::AllowSideRotation);
    type.Field("_defaultRotation", &Stuff::_defaultRotation);
    type.Field("SearchSnapSettings", &Stuff::_searchSnapSettings);
}

void Stuff::HandleCreated() {
    if (DoNotIntialise) {
        return;
    }
    engine::Transform& transform = GetTransform();
    _startLevelRotation = transform.Rotation();
    _startLevelPosition = transform.Position();
    ApplyDefaultRotation();
    _defaultScale = transform.LocalScale();
    CalculatePossibleRotations();
    _targetPlaces = &Utils::GetOrAddComponent<StuffTargetPlaces>(GetSceneObject());
}

void Stuff::ApplyDefaultRotation() {
    GetTransform().SetRotation(engine::Quaternion::Euler(_defaultRotation));
}

void Stuff::AddPose(ShelfOrientation orientation, ShelfOrientation sideOrientation) {
    const int index = static_cast<int>(_possibleRotations.size());
    _possibleRotations.push_back(std::make_shared<PossibleRotation>(index, orientation, GetTransform().EulerAngles(),
                                                                    GetVisibleBounds().Size(), sideOrientation));
}

void Stuff::CalculatePossibleRotations() {
    engine::Transform& transform = GetTransform();
    _possibleRotations.clear();
    AddPose(ShelfOrientation::Floor, ShelfOrientation::None);
    transform.Rotate({0, -QuarterTurn, 0}, true);
    AddPose(ShelfOrientation::Floor, ShelfOrientation::None);
    if (AllowSideRotation) {
        ApplyDefaultRotation();
        transform.Rotate({0, 0, QuarterTurn}, true);
        transform.Rotate({0, -QuarterTurn, 0}, true);
        AddPose(ShelfOrientation::Floor, ShelfOrientation::Wall_XY);
        transform.Rotate({0, -QuarterTurn, 0}, true);
        AddPose(ShelfOrientation::Floor, ShelfOrientation::Wall_ZY);
    }
    if (ForWall) {
        ApplyDefaultRotation();
        AddPose(ShelfOrientation::Wall, ShelfOrientation::None);
    }
    ApplyDefaultRotation();
}

void Stuff::DisablePossibleSideRotations() {
    for (const auto& pose : _possibleRotations) {
        if (pose->IsSideOriented()) {
            pose->enabled = false;
        }
    }
}

void Stuff::DisablePossibleNotSideRotations() {
    for (const auto& pose : _possibleRotations) {
        if (!pose->IsSideOriented()) {
            pose->enabled = false;
        }
    }
}

void Stuff::EnableAllPossibleRotations(bool value) {
    for (const auto& pose : _possibleRotations) {
        pose->enabled = value;
    }
}

void Stuff::RotateToPossibleRotation(int index) {
    if (index < 0 || index >= static_cast<int>(_possibleRotations.size())) {
        return;
    }
    GetTransform().SetRotation(engine::Quaternion::Euler(_possibleRotations[static_cast<std::size_t>(index)]->angles));
}

engine::Bounds Stuff::GetVisibleBounds() const {
    if (const auto* box = GetComponent<engine::BoxCollider>()) {
        return box->GetBounds();
    }
    return {GetTransform().Position(), engine::Vector3::Zero()};
}

engine::Vector3 Stuff::GetCenterOffset() const {
    return GetTransform().Position() - GetVisibleBounds().Center();
}

engine::Bounds Stuff::GetSnappingBounds() {
    if (_possibleRotations.empty()) {
        engine::Log::Error("No possible rotations {}", GetSceneObject().Name());
        throw engine::InvalidOperationError("The item has no possible rotations.");
    }
    const PossibleRotation& pose =
        _currentSnap && _currentSnap->rotation ? *_currentSnap->rotation : *_possibleRotations.front();
    _snappingBounds = engine::Bounds(GetTransform().Position(), pose.selfSize);
    return _snappingBounds;
}

} // namespace stowly
