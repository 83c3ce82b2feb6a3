/*
 * Builds an item's views and poses when it is created, restores and saves its place, judges
 * whether that place is valid, and switches what the player sees of it. Creation measures the item
 * in one pose after another and stores the results as a list; snaps and saved records refer to a
 * pose through that list. The current snap is the shared state: saving reads it, loading rebuilds
 * it and hands it to StopDrag, validation asks its shelf, and leaving the level frees its cells
 * and clears it. References to the shelf, views, extensions and former parent are checked before
 * most uses, because those objects can be gone while the item lives on.
 */
#include "game/items/Stuff.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/IShelf.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/level/Room.h"
#include "game/level/boxes/Box.h"
#include "game/level/stages/PackBox.h"
#include "game/records/GameSettings.h"
#include "game/records/level/LevelData.h"

namespace stowly {
namespace {

constexpr float QuarterTurn = 90.0f;
/// Degrees between Euler triples within which two items count as turned alike.
constexpr float SamePoseTolerance = 5.0f;

} // namespace

// Shared by all items. LoadFromSaveData does not set it, so the code that replays the records has
// to raise and lower it around the whole run.
bool Stuff::LoadingFromSaveIsInProgress = false;
bool Stuff::DoNotIntialise = false;

// The strings are the names the fields are registered under, separate from the C++ identifiers:
// renaming a member does not change its registered name. State worked out at run time, such as the
// poses, views and current snap, is not registered.
void Stuff::Describe(engine::TypeBuilder<Stuff>& type) {
    type.Field("ForWall", &Stuff::ForWall);
    type.Field("AllowSideRotation", &Stuff::AllowSideRotation);
    type.Field("UseFingerOffset", &Stuff::UseFingerOffset);
    type.Field("UseBounce", &Stuff::UseBounce);
    type.Field("SearchShelfRaycastOffsetsHorizontalView", &Stuff::SearchShelfRaycastOffsetsHorizontalView);
    type.Field("SearchShelfRaycastOffsetsVerticalView", &Stuff::SearchShelfRaycastOffsetsVerticalView);
    type.Field("_defaultRotation", &Stuff::_defaultRotation);
    type.Field("_guidString", &Stuff::_guidString);
    type.Field("EnableExtensionValidations", &Stuff::EnableExtensionValidations);
    type.Field("AlwaysCanBeDragged", &Stuff::AlwaysCanBeDragged);
    type.Field("DisableDrag", &Stuff::DisableDrag);
    type.Field("PremiumStuff", &Stuff::PremiumStuff);
    type.Field("SearchSnapSettings", &Stuff::_searchSnapSettings);
    type.Field("_alwaysValidMode", &Stuff::_alwaysValidMode);
    type.Field("_invalidStateCanBeShown", &Stuff::_invalidStateCanBeShown);
}

Stuff* Stuff::TryGetStuffFromTransform(const engine::Transform* t) {
    if (t == nullptr) {
        return nullptr;
    }
    // The lookup climbs one level only. A disabled item on the object itself still ends the
    // search, so the result is null even if the parent carries an enabled one.
    const engine::SceneObject& object = t->GetSceneObject();
    Stuff* found = object.GetComponent<Stuff>();
    if (found == nullptr && object.Parent() != nullptr) {
        found = object.Parent()->GetComponent<Stuff>();
    }
    return found != nullptr && found->Enabled() ? found : nullptr;
}

// Creation ------------------------------------------------------------------------------------------------------

void Stuff::HandleCreated() {
    // A skipped item has no views, poses, extensions or target places: GetVisibleBounds then
    // answers with a point and GetSnappingBounds throws.
    if (DoNotIntialise) {
        return;
    }
    engine::Transform& transform = GetTransform();
    // The authored transform has to be read before the default rotation overwrites it;
    // RestoreStartLevelRotation and RestoreStartLevelPosition depend on these values.
    _startLevelRotation = transform.Rotation();
    _startLevelPosition = transform.Position();
    ApplyDefaultRotation();
    _meshNameHash = HashedString(Utils::GetMeshName(&GetSceneObject()));
    _defaultScale = transform.LocalScale();
    // The order matters from here on. Poses take their sizes from the views, so the views come
    // first. Extensions may clear the pose list or add to it, so they run once the standard poses
    // exist; the other way round, CalculatePossibleRotations would wipe their poses.
    SetUpViews();
    CalculatePossibleRotations();
    InitExtensions();
    _targetPlaces = &Utils::GetOrAddComponent<StuffTargetPlaces>(GetSceneObject());
}

void Stuff::SetUpViews() {
    // The vertical view is authored on a child; the default one is made here, on the item's own object.
    _verticalView = GetSceneObject().GetComponentInChildren<StuffView>(true);
    // The search also finds an inactive child, so the view is switched on here; from then on
    // SetVisibleView decides which of the two views shows.
    if (StuffView* vertical = _verticalView.Get()) {
        vertical->GetSceneObject().SetActive(true);
    }
    // Added after the search above, so that search cannot return this view as the vertical one.
    _defaultView = &GetSceneObject().AddComponent<StuffView>();
    SetVisibleView(true);
}

void Stuff::AddPose(ShelfOrientation orientation, ShelfOrientation sideOrientation, StuffView* sizeView) {
    // The index is the list size before the push, which keeps a pose's index equal to its place in
    // the list. LoadFromSaveData and RotateToPossibleRotation index the list directly and rely on
    // this.
    const int index = static_cast<int>(_possibleRotations.size());
    // The bounds are world bounds, so the size belongs to the rotation the item has at this
    // moment. The caller must turn the item first and add the pose afterwards.
    const engine::Vector3 size = sizeView != nullptr ? sizeView->Bounds().Size() : engine::Vector3::Zero();
    _possibleRotations.push_back(
        std::make_shared<PossibleRotation>(index, orientation, GetTransform().EulerAngles(), size, sideOrientation));
}

// Works by really turning the item and measuring it, then puts it back to the default rotation.
// Take an item of 2 x 1 x 3 whose default rotation is zero, without a vertical view: pose 0 is 2 x
// 1 x 3 and pose 1 is 3 x 1 x 2. The side poses are 3 x 2 x 1 (Wall_XY) and 1 x 2 x 3 (Wall_ZY).
// Saved records hold pose indices, so changing the order of these steps changes what existing
// records mean.
void Stuff::CalculatePossibleRotations() {
    engine::Transform& transform = GetTransform();
    StuffView* defaultView = _defaultView.Get();
    StuffView* sideView = _verticalView ? _verticalView.Get() : defaultView;
    _possibleRotations.clear();
    AddPose(ShelfOrientation::Floor, ShelfOrientation::None, defaultView);
    transform.Rotate({0, -QuarterTurn, 0}, true);
    AddPose(ShelfOrientation::Floor, ShelfOrientation::None, defaultView);
    if (AllowSideRotation) {
        // Pose 1 left the item turned by a quarter, so the side poses start again from the default
        // rotation. The roll comes before the yaw; both are about world axes, and swapping them
        // would give another pose.
        ApplyDefaultRotation();
        transform.Rotate({0, 0, QuarterTurn}, true);
        transform.Rotate({0, -QuarterTurn, 0}, true);
        AddPose(ShelfOrientation::Floor, ShelfOrientation::Wall_XY, sideView);
        transform.Rotate({0, -QuarterTurn, 0}, true);
        AddPose(ShelfOrientation::Floor, ShelfOrientation::Wall_ZY, sideView);
    }
    if (ForWall) {
        ApplyDefaultRotation();
        // The wall pose has no fixed index: it is 2 without the side poses and 4 with them.
        AddPose(ShelfOrientation::Wall, ShelfOrientation::None, sideView);
    }
    ApplyDefaultRotation();
}

void Stuff::InitExtensions() {
    std::vector<AbstractStuffExtension*> found;
    GetSceneObject().GetComponents<AbstractStuffExtension>(found);
    for (AbstractStuffExtension* extension : found) {
        // Init runs before the extension is registered, so inside it GetExtension finds only
        // extensions handled earlier in this loop.
        extension->Init(*this);
        // The key is the object's real class, not AbstractStuffExtension. GetExtension compares it
        // exactly, so asking for a base class of an extension finds nothing. That exact match is
        // also what makes its static_cast correct.
        const std::type_index type(typeid(*extension));
        auto same = std::find_if(_extensions.begin(), _extensions.end(),
                                 [&type](const ExtensionEntry& entry) { return entry.type == type; });
        // One entry is kept per class: a second extension of the same class replaces the first,
        // though both have been initialised.
        if (same != _extensions.end()) {
            same->extension = extension;
        } else {
            _extensions.push_back({type, extension});
        }
    }
}

// Identity and saving -------------------------------------------------------------------------------------------

void Stuff::InitID() {
    _id = Utils::GetObjectPath(GetSceneObject());
}

std::optional<std::string> Stuff::ParentID() const {
    const engine::SceneObject* parent = GetSceneObject().Parent();
    if (parent == nullptr) {
        return std::nullopt;
    }
    // Only the direct parent is asked. An item below a plain grouping object gets no parent ID,
    // even if a level object stands higher up.
    if (const auto* levelObject = parent->GetComponent<ILevelObjectID>()) {
        return levelObject->ID();
    }
    return std::nullopt;
}

std::string Stuff::GetParentBeforeDragID() const {
    if (const engine::SceneObject* parent = _parentBeforeDrag.Get()) {
        if (const auto* levelObject = parent->GetComponent<ILevelObjectID>()) {
            return levelObject->ID();
        }
    }
    return {};
}

void Stuff::SaveToSaveData(LevelData& data) {
    // The pose and cells of the record come from the snap, so without one the save data stays
    // untouched, including an older record under this ID.
    if (!_currentSnap) {
        engine::Log::Warning("An item without a place has nothing to save: {}", _id);
        return;
    }
    const engine::Transform& transform = GetTransform();
    StuffData record;
    // An empty parent ID is still written, but SavedPlace finds no place for it when the record is
    // loaded.
    record.parentID = ParentID().value_or(std::string());
    // Position, rotation and scale are local to the parent, so the item returns to the right spot
    // even if the parent has moved in the meantime.
    record.pos = transform.LocalPosition();
    record.centerOffset = GetCenterOffset();
    record.scale = transform.LocalScale();
    record.locRot = transform.LocalEulerAngles();
    record.area = _currentSnap->cellsArea;
    record.rotationIndex = _currentSnap->rotation ? _currentSnap->rotation->index : StuffData::NoRotation;
    data.Stuff[_id] = record;
}

void Stuff::RemoveFromSaveData(LevelData& data) {
    data.Stuff.erase(_id);
}

namespace {

/// The place on a saved parent, or null when the parent is gone, is no place, or is the item itself or lies below
/// it (a record that would hang the item under its own subtree).
IShelf* SavedPlace(Stuff& stuff, const StuffData& record, const LevelObjectsIndex& levelObjects) {
    if (record.parentID.empty()) {
        return nullptr;
    }
    const auto found = levelObjects.find(record.parentID);
    // The index can still list an object that has since been destroyed, so its lifetime is checked
    // before its transform is touched.
    if (found == levelObjects.end() || found->second == nullptr || !found->second->GetLifetime().IsAlive()) {
        return nullptr;
    }
    const engine::SceneObject& parent = found->second->GetTransform().GetSceneObject();
    if (parent.IsChildOf(stuff.GetSceneObject()) || parent.IsDestroying()) {
        return nullptr;
    }
    // An item can be two places at once (a stack that is also a container): the record belongs to the one whose
    // cells hold its area, preferably one that would take this item at all.
    std::vector<IShelf*> places;
    parent.GetComponents<IShelf>(places);
    IShelf* holdsArea = nullptr;
    for (IShelf* place : places) {
        if (!place->ContainsArea(record.area)) {
            continue;
        }
        if (place->CanReceiveStuff(stuff)) {
            return place;
        }
        // Remembers the first place whose cells hold the area but which refuses the item; it is
        // used only if no later place accepts the item too.
        if (holdsArea == nullptr) {
            holdsArea = place;
        }
    }
    // The last resort is the object's first place, whose cells do not hold the area. A non-null
    // result therefore does not prove that the area fits, which is why SaveDataIsValid tests it
    // again.
    return holdsArea != nullptr ? holdsArea : (places.empty() ? nullptr : places.front());
}

} // namespace

bool Stuff::SaveDataIsValid(const LevelData& data, const LevelObjectsIndex& levelObjects) {
    const auto record = data.Stuff.find(_id);
    if (record == data.Stuff.end()) {
        return true;
    }
    const IShelf* shelf = SavedPlace(*this, record->second, levelObjects);
    return shelf != nullptr && shelf->ContainsArea(record->second.area);
}

void Stuff::LoadFromSaveData(LevelData& data, const LevelObjectsIndex& levelObjects) {
    const auto found = data.Stuff.find(_id);
    if (found == data.Stuff.end()) {
        return;
    }
    // A reference, not a copy: the pose index corrected below is also corrected in the save data.
    StuffData& record = found->second;
    IShelf* shelf = SavedPlace(*this, record, levelObjects);
    if (shelf == nullptr) {
        engine::Log::Error("The saved place of '{}' can't hold it", _id);
        return;
    }
    // The item leaves its moving box before it gets its new parent, and a closed box is opened
    // first without its animation.
    if (Box* box = GetBox()) {
        if (!box->IsOpened()) {
            box->OpenWithoutAnimation();
        }
        box->RemoveStuff(*this);
    }
    engine::Transform& transform = GetTransform();
    // The parent must be set before the local values below, since the record measures them from
    // that parent.
    GetSceneObject().SetParent(&shelf->GetTransform().GetSceneObject(), true);
    GetSceneObject().SetActive(true);
    transform.SetLocalPosition(record.pos);
    transform.SetLocalRotation(engine::Quaternion::Euler(record.locRot));
    transform.SetLocalScale(record.scale);
    // The pose list may be shorter than when the record was written. A saved index of 4 with three
    // poses left becomes 0. The item's actual rotation still comes from the record; the index
    // chooses the pose and, through it, the view.
    if (record.rotationIndex < 0 || record.rotationIndex >= static_cast<int>(_possibleRotations.size())) {
        record.rotationIndex = 0;
    }
    auto snap = std::make_shared<SnapResult>();
    snap->shelf = engine::Ref<IShelf>(shelf);
    snap->rotation = _possibleRotations[static_cast<std::size_t>(record.rotationIndex)];
    // Read back after parent and local rotation are set, because the snap keeps world angles while
    // the record keeps local ones.
    snap->snapRotation = transform.EulerAngles();
    snap->cellsArea = record.area;
    // The drop puts the shown view's centre on the snap position, so measure that view (not the default one whose
    // offset the record keeps): the item then ends exactly where it was saved, whichever view its pose shows.
    SetVisibleView(!snap->rotation->IsVertical());
    // The offset runs from the visual centre to the pivot, so subtracting it from the pivot gives
    // the centre. With the pivot at (2, 1, 0) and an offset of (0, -0.5, 0), the centre is (2,
    // 1.5, 0).
    snap->snapPosition = transform.Position() - _currentView->OffsetToCenter();
    _currentSnap = std::move(snap);
    // StopDrag drops the item on the current snap, so the snap has to be complete and stored
    // before this call. The null arguments and false mark a placement by code.
    StopDrag(nullptr, nullptr, false);
    // A stage validates only what shows; an item restored in a room not on screen knows its place all the same.
    CalculateIsOnValidPlace();
}

const engine::Guid& Stuff::GetGuid() {
    // Parsed once and kept; a later change of the string would not show here. If parsing throws,
    // nothing is stored and the next call tries again.
    if (!_guid) {
        _guid = engine::Guid::Parse(_guidString);
    }
    return *_guid;
}

std::string Stuff::AnalyticsId() const {
    return std::string(GetSceneObject().Name());
}

// Poses ---------------------------------------------------------------------------------------------------------

void Stuff::DisablePossibleSideRotations() {
    // Only switches poses off and never on again, so calls add up: this one followed by
    // DisablePossibleNotSideRotations leaves no pose enabled. EnableAllPossibleRotations(true)
    // undoes both.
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

bool Stuff::IsSideOriented() const {
    return _currentSnap && _currentSnap->rotation && _currentSnap->rotation->IsSideOriented();
}

ShelfOrientation Stuff::GetCurrentSideOrientation() const {
    // Unlike IsSideOriented, which answers false here, this has no value that could stand for a
    // missing pose, so callers should check for a snap first.
    if (!_currentSnap || !_currentSnap->rotation) {
        throw engine::InvalidOperationError("The item has no current snap.");
    }
    return _currentSnap->rotation->sideOrientation;
}

void Stuff::ApplyDefaultRotation() {
    GetTransform().SetRotation(engine::Quaternion::Euler(_defaultRotation));
}

void Stuff::RestoreStartLevelRotation() {
    GetTransform().SetRotation(_startLevelRotation);
}

void Stuff::RestoreStartLevelPosition() {
    GetTransform().SetPosition(_startLevelPosition);
}

void Stuff::ApplyDefaultScale() {
    GetTransform().SetLocalScale(_defaultScale);
}

void Stuff::SaveCurrentTransform() {
    // There is a single slot, so a second save overwrites the first. The scale is local but the
    // rotation is world, so a change of parent in between does not alter the direction the item is
    // turned back to.
    _savedLocalScale = GetTransform().LocalScale();
    _savedRotation = GetTransform().Rotation();
}

void Stuff::LoadSavedTransform() {
    GetTransform().SetLocalScale(_savedLocalScale);
    GetTransform().SetRotation(_savedRotation);
}

void Stuff::MoveToTheSamePlace(Stuff& other) {
    const engine::Bounds otherBounds = other.GetVisibleBounds();
    const engine::Bounds ownBounds = GetVisibleBounds();
    const engine::Vector3 otherAngles = other.GetTransform().EulerAngles();
    int poseIndex = 0;
    for (const auto& pose : _possibleRotations) {
        // The first pose within the tolerance wins, even if a later one is nearer. With the other
        // item at (0, 268, 0), a pose at (0, 270, 0) is 2 away and matches.
        if (engine::Vector3::Distance(pose->angles, otherAngles) < SamePoseTolerance) {
            poseIndex = pose->index;
            break;
        }
    }
    RotateToPossibleRotation(poseIndex);
    // Read after the turn, because the offset is in world axes and changes with the rotation.
    const engine::Vector3 offset = GetCenterOffset();
    engine::Vector3 position = otherBounds.Center() + offset;
    if (!ForWall) {
        const engine::Vector3 up = engine::Vector3::Up();
        // Goes down to the bottom of the other item, then up by this item's half height. With the
        // other centre at height 1 and half height 0.5, the bottom is 0.5; an own half height of
        // 0.2 puts this centre at 0.7.
        position = position - up * otherBounds.Extents().y + up * ownBounds.Extents().y;
    }
    GetTransform().SetPosition(position);
}

engine::Bounds Stuff::GetVisibleBounds() const {
    if (StuffView* view = _currentView.Get()) {
        return view->Bounds();
    }
    return {GetTransform().Position(), engine::Vector3::Zero()};
}

engine::Vector3 Stuff::GetCenterOffset() const {
    // Uses the default view even while the vertical one is shown. Code that needs the offset of
    // the shown view must ask the current view, as LoadFromSaveData does.
    if (StuffView* view = _defaultView.Get()) {
        return view->OffsetToCenter();
    }
    return engine::Vector3::Zero();
}

engine::Bounds Stuff::GetSnappingBounds() {
    if (_possibleRotations.empty()) {
        engine::Log::Error("No possible rotations {}", GetSceneObject().Name());
        throw engine::InvalidOperationError("The item has no possible rotations.");
    }
    // The snap shares ownership of its pose, so its pose stays usable even if the list has been
    // rebuilt since.
    const PossibleRotation& pose =
        _currentSnap && _currentSnap->rotation ? *_currentSnap->rotation : *_possibleRotations.front();
    _snappingBounds = engine::Bounds(GetTransform().Position(), pose.selfSize);
    return _snappingBounds;
}

// Validity and display ------------------------------------------------------------------------------------------

bool Stuff::CalculateIsOnValidPlace() {
    IShelf* shelf = _currentSnap ? _currentSnap->shelf.Get() : nullptr;
    // A destroyed shelf counts as no shelf. This test comes first, so even a premium or
    // always-valid item is invalid while it stands nowhere.
    if (shelf == nullptr) {
        _isOnValidPlace = false;
    } else if (PremiumStuff || _alwaysValidMode) {
        _isOnValidPlace = true;
    } else {
        _isOnValidPlace = shelf->IsValidShelfForStuff(*this, _currentSnap.get());
        if (_isOnValidPlace && EnableExtensionValidations) {
            // Extensions can only turn a valid answer into an invalid one; they are not asked when
            // the shelf has already refused.
            for (const ExtensionEntry& entry : _extensions) {
                const AbstractStuffExtension* extension = entry.extension.Get();
                if (extension != nullptr && !extension->IsBaseStuffValid()) {
                    _isOnValidPlace = false;
                }
            }
        }
    }
    return _isOnValidPlace;
}

bool Stuff::IsValidPlaceForAnalytics() const {
    IShelf* shelf = _currentSnap ? _currentSnap->shelf.Get() : nullptr;
    if (shelf == nullptr) {
        return false;
    }
    return PremiumStuff || shelf->IsValidShelfForStuff(const_cast<Stuff&>(*this), _currentSnap.get());
}

void Stuff::ShowAsInvalid() {
    UpdateViewIfNeeded(ViewState::Invalid);
}

void Stuff::ShowAsValid() {
    UpdateViewIfNeeded(ViewState::Normal);
}

Stuff::ViewState Stuff::CurrentViewState() const {
    const StuffView* view = _currentView.Get();
    return view != nullptr ? view->CurrentViewState() : ViewState::Normal;
}

void Stuff::UpdateViewIfNeeded(ViewState state) {
    if (StuffView* view = _currentView.Get()) {
        view->UpdateViewIfNeeded(state);
    }
}

bool Stuff::IsVisibleByAnyCamera() const {
    StuffView* view = _currentView.Get();
    return view != nullptr && view->IsVisibleByAnyCamera();
}

// Boxes and views -----------------------------------------------------------------------------------------------

void Stuff::JustShownFromBox() {
    if (StuffView* view = _currentView.Get()) {
        view->EnlargeTouchCollider();
    }
    for (const ExtensionEntry& entry : _extensions) {
        if (AbstractStuffExtension* extension = entry.extension.Get()) {
            extension->JustShown();
        }
    }
    ShownFromBox.Raise(*this);
}

void Stuff::SnappedForTheFirstTime() {
    // JustShownFromBox enlarges only the view that is current at that time. The item may show its
    // other view by now, so both are reset.
    if (StuffView* view = _defaultView.Get()) {
        view->ReturnToNormalTouchColliderSize();
    }
    if (StuffView* view = _verticalView.Get()) {
        view->ReturnToNormalTouchColliderSize();
    }
}

void Stuff::BounceAnimationTo(const engine::Vector3& afterBounceScale, std::function<void()> onComplete) {
    // The callback is dropped as well, so a caller must not hang required work on it for items
    // that do not bounce.
    if (!UseBounce) {
        return;
    }
    const auto settings = GameSettings::Instance();
    // Bounces of one item share an ID made from its address. Ending the running one first keeps
    // two tweens from pulling at the same scale.
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(this)));
    engine::Transform& transform = GetTransform();
    // With a bounce scale of 1.2 and a target of (1, 1, 1), the item jumps to 1.2 and eases back
    // to 1.
    transform.SetLocalScale(afterBounceScale * settings->StuffBounceScale());
    engine::Tween bounce = engine::TransformTweens::Scale(transform, afterBounceScale, settings->StuffBounceTime());
    bounce.SetEase(settings->StuffBounceEasing()).SetId(engine::TweenId(static_cast<const void*>(this)));
    if (onComplete) {
        bounce.OnComplete(std::move(onComplete));
    }
}

void Stuff::SetVisibleView(bool horizontal) {
    StuffView* defaultView = _defaultView.Get();
    StuffView* vertical = _verticalView.Get();
    // Without a vertical view the argument has no effect: the default view stays visible and
    // current in any pose.
    if (vertical != nullptr) {
        if (defaultView != nullptr) {
            defaultView->SetVisibility(horizontal);
        }
        vertical->SetVisibility(!horizontal);
        _currentView = horizontal ? _defaultView : _verticalView;
        return;
    }
    if (defaultView != nullptr) {
        defaultView->SetVisibility(true);
    }
    _currentView = _defaultView;
}

void Stuff::SetLayer(std::string_view layer) {
    if (StuffView* view = _defaultView.Get()) {
        view->SetLayer(layer);
    }
    if (StuffView* view = _verticalView.Get()) {
        view->SetLayer(layer);
    }
}

void Stuff::ExcludeFromLevel() {
    GetSceneObject().SetActive(false);
}

void Stuff::SetBox(Box* box) {
    _box = box;
}

void Stuff::SetPackBox(PackBox* box) {
    _packBox = box;
}

// Level ---------------------------------------------------------------------------------------------------------

void Stuff::RemoveFromLevel() {
    // The cells are freed while the snap still exists, since the snap says which cells they are.
    // The event comes last, so its listeners already see an item without a place.
    if (_currentSnap) {
        if (IShelf* shelf = _currentSnap->shelf.Get()) {
            shelf->FreeCells(*_currentSnap, this);
        }
    }
    _currentSnap.reset();
    ShouldRemoveFromSave.Raise(*this);
}

void Stuff::InvokeSnappedEvent() {
    Snapped.Raise(*this, true);
}

Room* Stuff::DetermineTargetRoom() const {
    const StuffTargetPlaces* places = _targetPlaces.Get();
    return places != nullptr ? places->DetermineTargetRoom() : nullptr;
}

} // namespace stowly
