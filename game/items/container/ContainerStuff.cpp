/*
 * Turns the child meshes of an item into slots, each open to an item with the same mesh name.
 * LookForSnap stores the slot's index in the cell area of its result, and OccupyCells and
 * FreeCells read it back to fill or empty that slot. The order of contents therefore has to stay
 * fixed while a snap is in use. The item on the same object supplies the validity and target room
 * of the place, and its drag and snap events keep footprint and room up to date.
 */
#include "game/items/container/ContainerStuff.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/items/extensions/StackableStuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/placement/PhysicsHelper.h"
#include "game/items/placement/Utils.h"
#include "game/level/Level.h"

namespace stowly {
namespace {

// A slot is written as an area of one cell with the index in every coordinate: slot 3 becomes {{3,
// 3}, {3, 3}}. Reading it back needs just bl.wi.
CellsArea SlotArea(int index) {
    return {{index, index}, {index, index}};
}

// An item with the extension but a stack size of 1 counts as single.
bool CarriesStack(const Stuff& stuff) {
    const auto* stack = stuff.GetExtension<StackableStuff>();
    return stack != nullptr && stack->StackSize() > 1;
}

} // namespace

void ContainerStuff::Content::Describe(engine::TypeBuilder<Content>& type) {
    type.Field("occupiedStuff", &Content::occupiedStuff);
    type.Field("meshNameHash", &Content::meshNameHash);
    type.Field("transfrom", &Content::transfrom);
    type.Field("isVisible", &Content::isVisible);
}

void ContainerStuff::Describe(engine::TypeBuilder<ContainerStuff>& type) {
    type.Base<AbstractTargetPlace>();
    type.Field("SingleContentMode", &ContainerStuff::SingleContentMode);
    type.Field("ExpandBoundsWithContent", &ContainerStuff::ExpandBoundsWithContent);
    type.Field("contents", &ContainerStuff::contents);
}

void ContainerStuff::HandleCreated() {
    SaveCurrentRoom();
    SaveCamera();
    // Slots that are already filled in are kept, as baking starts by clearing the list.
    if (contents.empty()) {
        BakeContentData();
    }
    if (Stuff* stuff = BaseStuff()) {
        stuff->DragStarted.Subscribe(*this, &ContainerStuff::OnDragStarted);
        stuff->Snapped.Subscribe(*this, &ContainerStuff::OnSnapped);
    }
    _defaultRotation = GetTransform().EulerAngles();
}

// Looks at direct children and skips those without a mesh filter or a mesh name. Slot numbers can
// thus differ from child numbers: if child 0 has no mesh, child 1 becomes slot 0.
void ContainerStuff::BakeContentData() {
    contents.clear();
    const engine::SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        const std::string meshName = Utils::GetMeshName(&child);
        if (child.GetComponent<engine::MeshFilter>() == nullptr || meshName.empty()) {
            continue;
        }
        Content slot;
        slot.meshNameHash = HashedString(meshName);
        slot.transfrom = &child.GetTransform();
        contents.push_back(std::move(slot));
    }
}

Stuff* ContainerStuff::BaseStuff() const {
    // Looked up on first use and again whenever the cached reference is empty.
    if (!_cachedBaseStuff) {
        _cachedBaseStuff = GetSceneObject().GetComponent<Stuff>();
    }
    return _cachedBaseStuff.Get();
}

// Returns the first fitting slot and its index, or null and -1. The pointer leads into contents
// and is valid until that list changes. In SingleContentMode one filled slot, whichever item is in
// it, refuses the request.
ContainerStuff::Content* ContainerStuff::GetFreeContentForStuff(const Stuff& stuff, int& index) {
    index = -1;
    if (SingleContentMode) {
        for (const Content& slot : contents) {
            if (slot.occupiedStuff) {
                return nullptr;
            }
        }
    }
    for (std::size_t i = 0; i < contents.size(); ++i) {
        Content& slot = contents[i];
        // A slot held by the asking item counts as free, so the item can be offered its own slot
        // again.
        const bool freeOrOwn = !slot.occupiedStuff || slot.occupiedStuff.Get() == &stuff;
        if (freeOrOwn && HashedString::IsEqual(&slot.meshNameHash, &stuff.MeshNameHash())) {
            index = static_cast<int>(i);
            return &slot;
        }
    }
    return nullptr;
}

bool ContainerStuff::CanReceiveStuff(Stuff& stuff) {
    int index = -1;
    return GetFreeContentForStuff(stuff, index) != nullptr;
}

// The hit point is ignored: the mesh name alone decides the slot, wherever on the container the
// finger points.
std::shared_ptr<SnapResult> ContainerStuff::LookForSnap(const engine::Vector3&, Stuff& stuff, SnapSettings& settings) {
    int index = -1;
    Content* slot = GetFreeContentForStuff(stuff, index);
    if (slot == nullptr || !slot->transfrom || stuff.PossibleRotations().empty()) {
        return nullptr;
    }
    // isVisible is as fresh as the last CalculateCellsConstrains call; callers that don't set
    // RespectVisibility get hidden slots too.
    if (settings.RespectVisibility && !slot->isVisible) {
        return nullptr;
    }
    const Stuff* self = BaseStuff();
    // Neither a stack of items nor a container that is itself part of a stack can be combined
    // here.
    if (CarriesStack(stuff) || (self != nullptr && CarriesStack(*self))) {
        return nullptr;
    }
    const engine::Transform& at = *slot->transfrom;
    auto result = std::make_shared<SnapResult>();
    result->shelf = static_cast<IShelf*>(this);
    // The first rotation decides which view is shown; the real turn comes from the slot's
    // transform in the next line.
    result->rotation = stuff.PossibleRotations().front();
    result->snapRotation = at.EulerAngles();
    // Stuff::PlaceAtSnap adds the offset again. A slot at (1, 0, 0) and an offset of (0, -0.5, 0)
    // give (1, 0.5, 0), and the item lands back on (1, 0, 0).
    result->snapPosition = at.Position() - stuff.GetCenterOffset();
    result->positionForHint = at.Position();
    result->cellsArea = SlotArea(index);
    return result;
}

// Guards the index before it is used: with three slots, 0 to 2 pass, while -1 and 3 are refused.
bool ContainerStuff::ContainsArea(const CellsArea& area) const {
    return area.bl.wi >= 0 && static_cast<std::size_t>(area.bl.wi) < contents.size();
}

void ContainerStuff::OccupyCells(const SnapResult& result, Stuff* stuff) {
    if (!ContainsArea(result.cellsArea)) {
        return;
    }
    contents[static_cast<std::size_t>(result.cellsArea.bl.wi)].occupiedStuff = stuff;
    // A null item just empties the slot; the steps below need a real one.
    if (stuff == nullptr) {
        return;
    }
    if (Level::Current() != nullptr) {
        stuff->SetDraggedWithRootStuff(true);
    }
    if (auto* stack = stuff->GetExtension<StackableStuff>()) {
        stack->DisallowStack();
    }
    if (Stuff* self = BaseStuff()) {
        if (auto* stack = self->GetExtension<StackableStuff>()) {
            stack->DisallowStack();
        }
    }
}

void ContainerStuff::FreeCells(const SnapResult& result, Stuff*) {
    if (ContainsArea(result.cellsArea)) {
        contents[static_cast<std::size_t>(result.cellsArea.bl.wi)].occupiedStuff = nullptr;
    }
}

// An item inside is well placed exactly when the container itself is.
bool ContainerStuff::IsValidShelfForStuff(Stuff&, const SnapResult*) {
    Stuff* self = BaseStuff();
    return self != nullptr && self->CalculateIsOnValidPlace();
}

Room* ContainerStuff::GetTargetRoom() const {
    const Stuff* self = BaseStuff();
    return self != nullptr ? self->DetermineTargetRoom() : nullptr;
}

std::shared_ptr<SnapResult> ContainerStuff::FindHintSnapping(Stuff& stuff, bool, bool) {
    if (!CanReceiveStuff(stuff)) {
        return nullptr;
    }
    return LookForSnap(GetTransform().Position(), stuff, *SnapSettings::LookForHint());
}

void ContainerStuff::CalculateCellsConstrains(bool, bool) {
    for (Content& slot : contents) {
        // A slot whose transform is gone counts as hidden.
        slot.isVisible =
            slot.transfrom && PhysicsHelper::IsPointVisibleToUser(slot.transfrom->Position(), ToCameraDirection());
    }
}

void ContainerStuff::OnSnapped(Stuff&, bool) {
    // StopDrag has already reparented the item when it raises this event, so the new room can be
    // found.
    SaveCurrentRoom();
}

void ContainerStuff::OnDragStarted(Stuff& stuff) {
    const auto& snap = stuff.CurrentSnap();
    // The footprint matters just for a container picked up from a floor place; the rotation is
    // checked here because ExpandFootprint reads it unguarded.
    if (!ExpandBoundsWithContent || !snap || !snap->rotation ||
        snap->rotation->orientation != ShelfOrientation::Floor) {
        return;
    }
    ExpandFootprint(stuff);
}

// Enlarges the item's bounds by everything in its slots and writes the size into its first two
// rotations, so later searches reckon with contents that stick out.
void ContainerStuff::ExpandFootprint(Stuff& stuff) {
    engine::Bounds bounds = stuff.GetVisibleBounds();
    for (const Content& slot : contents) {
        if (const Stuff* held = slot.occupiedStuff.Get()) {
            bounds.Encapsulate(held->GetVisibleBounds());
        }
    }
    const auto& poses = stuff.PossibleRotations();
    // Two poses are needed, as the size is stored once as measured and once turned.
    if (poses.size() < 2) {
        return;
    }
    const engine::Vector3 size = bounds.Size();
    // A quarter turn about the up axis swaps width and depth: (2, 1, 1) becomes (1, 1, 2).
    const engine::Vector3 turned{size.z, size.y, size.x};
    // The bounds were measured in the present pose, so that pose gets the size as it is and the
    // other one gets it turned.
    const bool inFirstPose = stuff.CurrentSnap()->rotation == poses[0];
    poses[0]->SetFullSize(inFirstPose ? size : turned);
    poses[1]->SetFullSize(inFirstPose ? turned : size);
}

} // namespace stowly
