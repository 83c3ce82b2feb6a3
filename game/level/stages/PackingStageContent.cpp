/*
 * Claims shelf areas, prepares items, measures progress and releases it all for an owner that
 * passes in its callbacks and counts. The methods store nothing, and their loops pass over targets
 * that are gone. Release ends the claims and subscriptions made by the first two methods, so it
 * needs the same owner.
 */
#include "game/level/stages/PackingStageContent.h"

#include "engine/scene/Component.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/placement/PhysicsHelper.h"
#include "game/level/furniture/RemovableFurniture.h"
#include "game/level/stages/PackBox.h"
#include "game/level/stages/StageHelpers.h"

namespace stowly {

void PackingStageContent::OccupyShelfAreas(const engine::Component& owner, std::function<void()> onBoxPacked) const {
    for (PackBox* box : StageHelpers::Live(PackBoxes)) {
        box->OccupyShelfArea();
        box->Packed.Subscribe(owner, [onBoxPacked](PackBox&) { onBoxPacked(); });
    }
    for (RemovableFurniture* removable : StageHelpers::Live(Removables)) {
        removable->OccupyShelfArea();
    }
}

void PackingStageContent::ReadyStuffForPacking(const engine::Component& owner,
                                               std::function<void(Stuff&, bool)> onSnapped) const {
    for (Stuff* stuff : StageHelpers::Live(Stuffs)) {
        stuff->RestoreStartLevelRotation();
        stuff->SearchSnapSettings().NotOverlapLayerMask = PhysicsHelper::PackStuffOverlapCheckLayerMask();
        stuff->SearchSnapSettings().StuffVisibilityTolerance = 0;
        stuff->Snapped.Subscribe(owner, onSnapped);
    }
}

// A box counts once for itself and once per waiting item. With two boxes and eight items, after
// one box has left and five items wait for the other, open is 6 and the result 1 - 6 / 10 = 0.4.
float PackingStageContent::PackingProgress() const {
    const std::vector<PackBox*> boxes = StageHelpers::Live(PackBoxes);
    float open = 0.0f;
    for (const PackBox* box : boxes) {
        open += static_cast<float>(box->TargetStuff().size()) + (box->IsPackedAndRemoved ? 0.0f : 1.0f);
    }
    // Stuffs.size() counts handles, so items destroyed meanwhile stay in the total.
    const float total = static_cast<float>(boxes.size() + Stuffs.size());
    return total > 0.0f ? 1.0f - open / total : 1.0f;
}

float PackingStageContent::RemovalProgress(int removed) const {
    // The empty list is answered separately, which avoids a division by zero.
    const std::size_t count = Removables.size();
    return count > 0 ? static_cast<float>(removed) / static_cast<float>(count) : 1.0f;
}

void PackingStageContent::Release(const engine::Component& owner) const {
    for (PackBox* box : StageHelpers::Live(PackBoxes)) {
        box->FreeShelfArea();
        box->Packed.UnsubscribeAll(owner);
    }
    for (RemovableFurniture* removable : StageHelpers::Live(Removables)) {
        removable->FreeShelfArea();
        removable->DisableTaps();
        removable->Removed.UnsubscribeAll(owner);
    }
    for (Stuff* stuff : StageHelpers::Live(Stuffs)) {
        stuff->Snapped.UnsubscribeAll(owner);
    }
}

} // namespace stowly
