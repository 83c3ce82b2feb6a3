/*
 * Keeps items in a fixed list of slots. A search picks a slot by mesh or by distance and wraps it
 * in a snap result without changing anything; occupying and freeing later read the slot's index
 * back from that result. The item reference in a slot is the sole record that it is taken, so
 * searches, the effect and completion all derive from it. The slot list has to be filled before
 * any of this works, which happens on creation.
 */
#include "game/items/places/ContainerShelf.h"

#include <algorithm>
#include <limits>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/items/extensions/StackableStuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/GridShelf.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/level/Level.h"

namespace stowly {
namespace {

// Slot 3 becomes (3, 3)-(3, 3). The methods below read the index back from bl.wi alone.
CellsArea SlotArea(int index) {
    return {{index, index}, {index, index}};
}

} // namespace

void ContainerShelf::Content::Describe(engine::TypeBuilder<Content>& type) {
    type.Field("meshNameHash", &Content::meshNameHash);
    type.Field("transfrom", &Content::transfrom);
    type.Field("currentStuff", &Content::currentStuff);
}

bool ContainerShelf::Content::IsValidForStuff(const Stuff& stuff, bool checkScale) const {
    // The mesh is compared first, so a slot without a transform can still be valid as long as
    // scale is not checked.
    if (!HashedString::IsEqual(&stuff.MeshNameHash(), &meshNameHash)) {
        return false;
    }
    if (!checkScale) {
        return true;
    }
    // The differences of all three axes add up: 0.005 on one axis passes, while 0.006 on each axis
    // gives a distance of about 0.0104 and fails. A slot without a transform matches no scale.
    return transfrom &&
           engine::Vector3::Distance(transfrom->LossyScale(), stuff.GetTransform().LossyScale()) < ScaleTolerance;
}

void ContainerShelf::Describe(engine::TypeBuilder<ContainerShelf>& type) {
    type.Base<AbstractShelf>();
    type.Field("contents", &ContainerShelf::contents);
    type.Field("FX", &ContainerShelf::FX);
    type.Field("StuffCountToPlayFx", &ContainerShelf::StuffCountToPlayFx);
    type.Field("StuffIdxToPlayFx", &ContainerShelf::StuffIdxToPlayFx);
    type.Field("AllowUserChoice", &ContainerShelf::AllowUserChoice);
    type.Field("RespectContentScale", &ContainerShelf::RespectContentScale);
    type.Field("UserCanDragContent", &ContainerShelf::UserCanDragContent);
}

void ContainerShelf::HandleCreated() {
    if (auto* collider = GetComponent<engine::Collider>()) {
        collider->SetIsTrigger(true);
    }
    SaveCamera();
    SetShelfLayer();
    SaveCurrentRoom();
    // Authored slots win; the children are scanned only when none were authored.
    if (contents.empty()) {
        FillShelfContent();
    }
    // A negative count stands for the whole container, so this must follow the filling above. With
    // six slots it becomes 6; taken before the scan it would be 0, and the first item would start
    // the effect.
    if (StuffCountToPlayFx < 0) {
        StuffCountToPlayFx = static_cast<int>(contents.size());
    }
    // PlayFxIfFilled leaves a playing effect alone, so one that is already running is stopped here
    // first.
    if (engine::ParticleSystem* fx = FX.Get()) {
        fx->Stop();
    }
}

void ContainerShelf::FillShelfContent() {
    // The new slots start without items, so calling this on a filled container forgets what it
    // held.
    contents.clear();
    const engine::SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        // A grid shelf's mesh marks the volume of a surface and not the shape of an item, so it
        // makes no slot.
        if (child.GetComponent<engine::MeshFilter>() == nullptr || child.GetComponent<GridShelf>() != nullptr) {
            continue;
        }
        std::string meshName = Utils::GetMeshName(&child);
        if (meshName.empty()) {
            continue;
        }
        Content slot;
        slot.meshNameHash = HashedString(std::move(meshName));
        slot.transfrom = &child.GetTransform();
        // Indices count accepted children only: if children 0 and 2 qualify, they become slots 0
        // and 1.
        contents.push_back(std::move(slot));
    }
}

// The item's mesh plays no part here, so with AllowUserChoice an item can land in a slot shaped
// for another. The pointer goes into the slot list and is good only until the list is refilled.
ContainerShelf::Content* ContainerShelf::GetClosestFreeContent(const engine::Vector3& pos, int& contentIdx) {
    contentIdx = -1;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const Content& slot = contents[i];
        if (!slot.IsFree() || !slot.transfrom) {
            continue;
        }
        // Squared distances sort in the same order as real ones, so no root is needed.
        const float distance = (slot.transfrom->Position() - pos).SqrMagnitude();
        if (distance < best) {
            best = distance;
            contentIdx = static_cast<int>(i);
        }
    }
    return contentIdx >= 0 ? &contents[static_cast<std::size_t>(contentIdx)] : nullptr;
}

// If slots 0 and 1 both fit and another item sits in 0, the answer is 1; once 1 is taken as well,
// it is 0. A caller that wants to place the item must therefore still check who holds the slot, as
// CreateSnapResultFromContent does.
ContainerShelf::Content* ContainerShelf::GetContentForStuff(const Stuff& stuff, int& idx) {
    idx = -1;
    int takenIdx = -1;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const Content& slot = contents[i];
        if (!slot.IsValidForStuff(stuff, RespectContentScale)) {
            continue;
        }
        if (slot.IsFree() || slot.currentStuff.Get() == &stuff) {
            idx = static_cast<int>(i);
            return &contents[i];
        }
        if (takenIdx < 0) {
            takenIdx = static_cast<int>(i);
        }
    }
    idx = takenIdx;
    return takenIdx >= 0 ? &contents[static_cast<std::size_t>(takenIdx)] : nullptr;
}

std::shared_ptr<SnapResult> ContainerShelf::CreateSnapResultFromContent(Content* content, int contentIdx, Stuff& stuff,
                                                                        const SnapSettings&) {
    // The rotation list is read with front() below, so an item without rotations has to leave
    // here.
    if (content == nullptr || !content->transfrom || stuff.PossibleRotations().empty()) {
        return nullptr;
    }
    // The item's own slot is let through, so an item can snap again to where it already sits.
    if (!content->IsFree() && content->currentStuff.Get() != &stuff) {
        return nullptr;
    }
    const engine::Transform& at = *content->transfrom;
    auto result = std::make_shared<SnapResult>();
    result->shelf = static_cast<IShelf*>(this);
    result->rotation = stuff.PossibleRotations().front();
    // The offset is taken off so that the item's centre, not its origin, meets the slot: with the
    // slot at x = 5 and an offset of 0.5 the item goes to 4.5, while the hint stays at 5.
    result->snapPosition = at.Position() - stuff.GetCenterOffset();
    result->positionForHint = at.Position();
    result->snapRotation = at.EulerAngles();
    result->cellsArea = SlotArea(contentIdx);
    // The player chose the position, but the angles come from the slot shaped for this item when
    // that one is free or its own. Otherwise the chosen slot's angles stand.
    if (AllowUserChoice) {
        int ownIdx = -1;
        const Content* own = GetContentForStuff(stuff, ownIdx);
        if (own != nullptr && own->transfrom && (own->IsFree() || own->currentStuff.Get() == &stuff)) {
            result->snapRotation = own->transfrom->EulerAngles();
        }
    }
    return result;
}

std::shared_ptr<SnapResult> ContainerShelf::LookForSnap(const engine::Vector3& pos, Stuff& stuff,
                                                        SnapSettings& settings) {
    if (settings.RespectLockDoors && LockedByDoors()) {
        return nullptr;
    }
    // A slot refers to a single item, so a stack of two or more is refused; a stack of one passes.
    if (const auto* stack = stuff.GetExtension<StackableStuff>(); stack != nullptr && stack->StackSize() > 1) {
        return nullptr;
    }
    int index = -1;
    // When no slot is found the index is -1, but the null content ends the next call before the
    // index is used.
    Content* content = AllowUserChoice ? GetClosestFreeContent(pos, index) : GetContentForStuff(stuff, index);
    return CreateSnapResultFromContent(content, index, stuff, settings);
}

// Guards the indexing in OccupyCells and FreeCells.
bool ContainerShelf::ContainsArea(const CellsArea& area) const {
    return !contents.empty() && area.bl.wi >= 0 && static_cast<std::size_t>(area.bl.wi) < contents.size();
}

void ContainerShelf::OccupyCells(const SnapResult& result, Stuff* stuff) {
    if (!ContainsArea(result.cellsArea)) {
        return;
    }
    // The reference is replaced whatever it was; keeping items out of taken slots is the work of
    // the search. A null item empties the slot.
    contents[static_cast<std::size_t>(result.cellsArea.bl.wi)].currentStuff = stuff;
    if (stuff != nullptr) {
        // Holding an item that does not belong here would leave the player no way to fix the room.
        const bool holds = !AllowUserChoice && (Level::Current() == nullptr || !UserCanDragContent);
        // UserCanDragContent counts only while a level is current; without one, a valid item is
        // held regardless of it.
        if (holds && IsValidShelfForStuff(*stuff, &result)) {
            stuff->DisableStuffDrag();
        }
        if (auto* stack = stuff->GetExtension<StackableStuff>()) {
            stack->DisallowStack();
        }
    }
    // Must come after the slot is written, because it counts the slots.
    PlayFxIfFilled();
}

void ContainerShelf::FreeCells(const SnapResult& result, Stuff* stuff) {
    if (!ContainsArea(result.cellsArea)) {
        return;
    }
    contents[static_cast<std::size_t>(result.cellsArea.bl.wi)].currentStuff = nullptr;
    // Without an item the slot is still emptied, but no drag is restored; TryToFreeArea in
    // GridShelf calls it that way.
    if (stuff != nullptr) {
        stuff->EnableStuffDrag();
    }
}

bool ContainerShelf::HoldsItems() const {
    return std::any_of(contents.begin(), contents.end(), [](const Content& slot) { return !slot.IsFree(); });
}

void ContainerShelf::PlayFxIfFilled() {
    engine::ParticleSystem* fx = FX.Get();
    if (fx == nullptr || fx->IsPlaying()) {
        return;
    }
    // A negative index, the default, switches this rule off.
    const bool slotFilled = StuffIdxToPlayFx >= 0 && static_cast<std::size_t>(StuffIdxToPlayFx) < contents.size() &&
                            !contents[static_cast<std::size_t>(StuffIdxToPlayFx)].IsFree();
    const auto filled = std::count_if(contents.begin(), contents.end(), [](const Content& c) { return !c.IsFree(); });
    // Either rule is enough. HoldsItems matters when the count is 0, which an empty container
    // would otherwise meet. Any item counts, whether or not it belongs here.
    if (slotFilled || (HoldsItems() && filled >= StuffCountToPlayFx)) {
        fx->Play();
    }
}

bool ContainerShelf::CanReceiveStuff(Stuff& stuff) {
    int idx = -1;
    return GetContentForStuff(stuff, idx) != nullptr;
}

bool ContainerShelf::SuitableForStuff(Stuff& stuff) const {
    return std::any_of(contents.begin(), contents.end(),
                       [&](const Content& slot) { return slot.IsValidForStuff(stuff, RespectContentScale); });
}

// The item's list judges the container as a whole, so the snap is not looked at. An item without a
// list is never valid and therefore never held by OccupyCells.
bool ContainerShelf::IsValidShelfForStuff(Stuff& stuff, const SnapResult*) {
    const StuffTargetPlaces* targets = stuff.TargetPlaces();
    return targets != nullptr && targets->IsValidPlace(*this, stuff);
}

std::shared_ptr<SnapResult> ContainerShelf::FindHintSnapping(Stuff& stuff, bool, bool) {
    if (!CanReceiveStuff(stuff)) {
        return nullptr;
    }
    // The item's present position matters only with AllowUserChoice, where the nearest free slot
    // is taken. Otherwise a fitting slot held by another item passes the test above and still ends
    // in null here.
    return LookForSnap(stuff.GetTransform().Position(), stuff, *SnapSettings::LookForHint());
}

bool ContainerShelf::IsCompleted() const {
    // A container without slots counts as completed.
    return std::all_of(contents.begin(), contents.end(), [](const Content& slot) { return !slot.IsFree(); });
}

} // namespace stowly
