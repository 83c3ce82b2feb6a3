/*
 * Copies the outcome of a snap, together with the item's own position and centre offset, into
 * described fields.
 */
#include "game/items/PredefinedStuffSnap.h"

#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/places/IShelf.h"

namespace stowly {

void PredefinedStuffSnap::Describe(engine::TypeBuilder<PredefinedStuffSnap>& type) {
    type.Field("shelf", &PredefinedStuffSnap::shelf);
    type.Field("rotationIndex", &PredefinedStuffSnap::rotationIndex);
    type.Field("snapRotation", &PredefinedStuffSnap::snapRotation);
    type.Field("snapPosition", &PredefinedStuffSnap::snapPosition);
    type.Field("snapArea", &PredefinedStuffSnap::snapArea);
    type.Field("centerOffset", &PredefinedStuffSnap::centerOffset);
}

void PredefinedStuffSnap::Fill(Stuff& stuff, const SnapResult& snap) {
    const IShelf* place = snap.shelf.Get();
    // Refers to the shelf's scene object, not to the IShelf; null without a shelf.
    shelf = place != nullptr ? engine::Ref<engine::SceneObject>(&place->GetTransform().GetSceneObject()) : nullptr;
    // -1 stands for a snap without a rotation.
    rotationIndex = snap.rotation ? snap.rotation->index : -1;
    snapRotation = snap.snapRotation;
    // Taken from the item, not from the snap, so it records where the item stands at the call.
    snapPosition = stuff.GetTransform().Position();
    snapArea = snap.cellsArea;
    centerOffset = stuff.GetCenterOffset();
}

} // namespace stowly
