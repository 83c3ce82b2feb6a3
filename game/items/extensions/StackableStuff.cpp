/*
 * Makes an item act as a shelf for others of its type. `Init` builds a grid from the item's
 * bounds; `CanReceiveStuff` filters candidates, `LookForSnap` finds a spot on that grid, and
 * `OccupyCells` and `FreeCells` record what stands there. The stack itself is not stored as a
 * list: it is read from the parent and child links of the scene, and the cached size and overlap
 * height are recounted after drags, snaps and cell changes.
 */
#include "game/items/extensions/StackableStuff.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/AbstractShelf.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/GridShelf.h"

namespace stowly {
namespace {

constexpr float StackCellSize = AbstractShelf::CellSize;
constexpr float NoShelfAboveHeight = GridShelf::DefaultMaxHeight;

/// The stackable on the first child of `object` that carries one.
StackableStuff* FirstChildStackable(const engine::SceneObject& object) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto* found = object.Child(i).GetComponent<StackableStuff>()) {
            return found;
        }
    }
    return nullptr;
}

// Gives -1 when the item is not snapped or its snap carries no rotation.
int CurrentPoseIndex(const Stuff& stuff) {
    const auto& snap = stuff.CurrentSnap();
    return snap && snap->rotation ? snap->rotation->index : -1;
}

} // namespace

void StackableStuff::Describe(engine::TypeBuilder<StackableStuff>& type) {
    type.Field("_maxStackSize", &StackableStuff::_maxStackSize);
    type.Field("StackableType", &StackableStuff::StackableType);
    type.Field("StackToCenter", &StackableStuff::StackToCenter);
    type.Field("YOffset", &StackableStuff::YOffset);
}

void StackableStuff::Init(Stuff& baseStuff) {
    // The direction is read once here, so later camera turns do not reach it. Without a main
    // camera the fallback direction is used, and without either the field keeps its default value.
    if (const engine::Camera* camera = engine::Camera::Main()) {
        _toCameraDirection = -camera->GetTransform().Forward();
    } else if (const auto forward = AbstractTargetPlace::FallbackCameraForward(GetSceneObject())) {
        _toCameraDirection = -*forward;
    }
    AbstractStuffExtension::Init(baseStuff);
    baseStuff.DragStarted.Subscribe(*this, &StackableStuff::OnDragStarted);
    baseStuff.Snapped.Subscribe(*this, &StackableStuff::OnSnapped);

    engine::Bounds local = Utils::GetLocalShapeBounds(GetSceneObject()).value_or(engine::Bounds());
    engine::Transform& transform = baseStuff.GetTransform();
    const engine::Quaternion rotation = transform.Rotation();
    // The bounds are measured with the rotation cleared, because a turned item would report a
    // larger axis-aligned box than its own footprint. The saved rotation goes back before the grid
    // is built.
    transform.SetRotation(engine::Quaternion::Identity());
    const engine::Vector3 viewSize =
        Utils::RoundSizeForGrid(baseStuff.GetVisibleBounds().Size(), StackCellSize, true, false, true);
    const engine::Vector3 scale = transform.LocalScale();
    // The visible size is in world units while the grid takes local bounds, hence the division: a
    // width of 0.6 at scale 2 becomes 0.3.
    local.SetSize({viewSize.x / scale.x, viewSize.y / scale.y, viewSize.z / scale.z});
    local = Utils::RoundBoundsForGrid(local, StackCellSize, true, false, true);
    transform.SetRotation(rotation);
    _grid = std::make_unique<SnappingGrid>(transform, local.Min(), local.Max(), engine::Vector3::Up(), StackCellSize,
                                           ShelfOrientation::None, StuffOrientation::Auto, GridSizeRoundType::Round);
}

StackableStuff* StackableStuff::Above() const {
    return FirstChildStackable(GetSceneObject());
}

StackableStuff* StackableStuff::Below() const {
    const engine::SceneObject* parent = GetSceneObject().Parent();
    return parent != nullptr ? parent->GetComponent<StackableStuff>() : nullptr;
}

// Looks at occupied cells, not at child objects, so the answer changes with `OccupyCells` and
// `FreeCells`.
bool StackableStuff::HasLoad() const {
    return _grid && _grid->HasOccupiedCells();
}

bool StackableStuff::CanReceiveStuff(Stuff& stuff) {
    const auto* other = stuff.GetExtension<StackableStuff>();
    const Stuff* base = BaseStuff();
    if (other == nullptr || base == nullptr || !_grid) {
        return false;
    }
    if (!base->IsSnapped() || base->IsSideOriented()) {
        return false;
    }
    if (other->StackableType != StackableType) {
        return false;
    }
    // Both sides count whole stacks, not single items: with a maximum of 8, a stack of 3 accepts a
    // stack of 5 but refuses one of 6.
    if (_stackSize + other->StackSize() > static_cast<float>(_maxStackSize)) {
        return false;
    }
    if (StackToCenter && HasLoad()) {
        return false;
    }
    return _grid->CanReceiveStuff(stuff);
}

std::shared_ptr<SnapResult> StackableStuff::LookForSnap(const engine::Vector3& pos, Stuff& stuff,
                                                        SnapSettings& settings) {
    Stuff* base = BaseStuff();
    if (base == nullptr || !_grid) {
        return nullptr;
    }
    const int poseIndex = CurrentPoseIndex(*base);
    settings.StuffPriorityRotationIndex = poseIndex;
    settings.SetDirectionToCamera(_toCameraDirection);
    const GridShelf* shelfAbove = GetSceneObject().GetComponentInParent<GridShelf>(true);
    // The stack up to and including this item has already used part of the height: under a limit
    // of 2, a stack 0.5 high leaves 1.5 for the dragged piece. All settings must be filled in
    // before the grid search below reads them.
    settings.MaxAllowedHeight =
        (shelfAbove != nullptr ? shelfAbove->MaxHeight : NoShelfAboveHeight) - GetBottomStackHeight();
    std::shared_ptr<SnapResult> result = _grid->LookForSnap(pos, stuff, settings);
    if (!result) {
        return nullptr;
    }
    // The grid did the search, but this item is the place, so the result has to name it.
    result->shelf = static_cast<IShelf*>(this);
    // With the same pose, the angles are copied from this item so that the piece lines up exactly
    // with the one beneath.
    if (result->rotation && result->rotation->index == poseIndex) {
        result->snapRotation = base->GetTransform().EulerAngles();
    }
    // Centring overrides the cell the grid found. The piece claims the whole grid, which makes
    // `HasLoad` true and closes this item to a second piece. With a `YOffset` of 0.1, a piece 0.5
    // high is raised by 0.05.
    if (StackToCenter && result->rotation) {
        const engine::Vector3 selfSize = result->rotation->selfSize;
        result->snapPosition = _grid->GetObjectPositionOnTopOfGrid(_grid->GetCenterPosition(), selfSize * 0.5f) +
                               engine::Vector3::Up() * (YOffset * selfSize.y);
        result->cellsArea = _grid->AllCellsArea();
    }
    return result;
}

void StackableStuff::OccupyCells(const SnapResult& result, Stuff*) {
    if (_grid) {
        _grid->OccupyCells(result.cellsArea, result.rotation && result.rotation->IsSideOriented());
    }
    CalculateStackSize();
}

void StackableStuff::FreeCells(const SnapResult& result, Stuff*) {
    if (_grid) {
        _grid->FreeCells(result.cellsArea);
    }
    CalculateStackSize();
}

bool StackableStuff::IsValidShelfForStuff(Stuff&, const SnapResult*) {
    Stuff* base = BaseStuff();
    return base != nullptr && base->CalculateIsOnValidPlace();
}

bool StackableStuff::ContainsArea(const CellsArea& area) const {
    return _grid && _grid->ContainsArea(area);
}

// This item is counted only in the downward walk; the upward one starts at `Above()`. From the
// middle of three items that gives 2 + 1 = 3.
int StackableStuff::GetCurrentStackSize() const {
    int count = 0;
    for (const StackableStuff* s = this; s != nullptr; s = s->Below()) {
        ++count;
    }
    for (const StackableStuff* s = Above(); s != nullptr; s = s->Above()) {
        ++count;
    }
    return count;
}

void StackableStuff::CalculateStackSize() {
    _stackSize = static_cast<float>(GetCurrentStackSize());
    if (Stuff* base = BaseStuff()) {
        base->SearchSnapSettings().OverlapCheckHeight = GetSelfPlusUpperStackHeight();
    }
}

// Returns true when the item is missing. Callers test it first in an `||`, which keeps them from
// dereferencing a null `BaseStuff()`.
bool StackableStuff::ReportMissingStuff() const {
    if (BaseStuff() != nullptr) {
        return false;
    }
    engine::Log::Error("base stuff is null {}", GetSceneObject().Name());
    return true;
}

namespace {

/// The y size of the union of the snapping bounds of the chain from `first`, walking by `next`.
template <class Next>
float ChainHeight(const StackableStuff* first, Next next) {
    // Starts empty rather than as a default box, which would pull the origin into the union.
    // Overlapping items are not counted twice: two plates 0.1 high that nest by 0.06 measure 0.14.
    // Links without an item are skipped.
    std::optional<engine::Bounds> united;
    for (const StackableStuff* s = first; s != nullptr; s = next(*s)) {
        if (Stuff* stuff = s->BaseStuff()) {
            const engine::Bounds b = stuff->GetSnappingBounds();
            if (united) {
                united->Encapsulate(b);
            } else {
                united = b;
            }
        }
    }
    return united ? united->Size().y : 0.0f;
}

} // namespace

float StackableStuff::GetSelfPlusUpperStackHeight() const {
    if (ReportMissingStuff() || BaseStuff()->IsSideOriented()) {
        return -1;
    }
    return ChainHeight(this, [](const StackableStuff& s) { return s.Above(); });
}

float StackableStuff::GetUpperStackHeightWithoutSelf() const {
    if (ReportMissingStuff() || BaseStuff()->IsSideOriented()) {
        return -1;
    }
    return ChainHeight(Above(), [](const StackableStuff& s) { return s.Above(); });
}

float StackableStuff::GetBottomStackHeight() const {
    if (ReportMissingStuff() || BaseStuff()->IsSideOriented()) {
        return -1;
    }
    return GetSelfPlusLowerStackHeight();
}

// Has no check of its own, so an item on its side gets its measured height here, not -1.
float StackableStuff::GetSelfPlusLowerStackHeight() const {
    return ChainHeight(this, [](const StackableStuff& s) { return s.Below(); });
}

void StackableStuff::OnDragStarted(Stuff& stuff) {
    // All poses are enabled first and the side ones then removed; in reverse order a loaded item
    // could be laid on its side with its load.
    stuff.EnableAllPossibleRotations(true);
    if (HasLoad()) {
        stuff.DisablePossibleSideRotations();
    }
    CalculateStackSize();
}

void StackableStuff::OnSnapped(Stuff&, bool) {
    // The items carried along have a new chain below them too, so each one up to the top recounts.
    for (StackableStuff* s = this; s != nullptr; s = s->Above()) {
        s->CalculateStackSize();
    }
}

} // namespace stowly
