/*
 * Waits for one chosen item to come out of a box, then draws a hint from it to a place that
 * accepts it. `ShouldBeShown` subscribes to the box; the handler ignores other items, unsubscribes
 * on the match, asks the item's target places for a valid snap and gives the place behind it to a
 * fresh copy of the hint template.
 */
#include "game/tutorials/Tutorial_Hint.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/IShelf.h"
#include "game/items/places/StuffHint.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/level/boxes/Box.h"

namespace stowly {

void Tutorial_Hint::Describe(engine::TypeBuilder<Tutorial_Hint>& type) {
    type.Base<AbstractTutorial>();
    type.Field("box", &Tutorial_Hint::box);
    type.Field("tutorialStuff", &Tutorial_Hint::tutorialStuff);
    type.Field("_hint", &Tutorial_Hint::_hint);
}

void Tutorial_Hint::SetTutorialStuff(Stuff* stuff) {
    tutorialStuff = stuff;
}

void Tutorial_Hint::ShouldBeShown() {
    if (Box* target = box.Get()) {
        // Unsubscribing first keeps a repeated start from leaving the handler on the event twice.
        target->StuffShown.Unsubscribe(*this, &Tutorial_Hint::OnStuffShown);
        target->StuffShown.Subscribe(*this, &Tutorial_Hint::OnStuffShown);
    }
}

void Tutorial_Hint::OnStuffShown(Box& shownFrom, Stuff& stuff) {
    if (!tutorialStuff.Is(&stuff)) {
        return;
    }
    // One shot: the subscription is dropped before the checks below, so a missing place or
    // template is not tried again.
    shownFrom.StuffShown.Unsubscribe(*this, &Tutorial_Hint::OnStuffShown);
    StuffTargetPlaces* places = stuff.TargetPlaces();
    if (places == nullptr) {
        return;
    }
    const std::shared_ptr<SnapResult> snap = places->FindValidSnap(stuff, nullptr, false, true);
    if (snap == nullptr || !snap->shelf) {
        return;
    }
    // The snap names a shelf, while the hint needs the target place, so that is looked up on the
    // shelf's own object.
    AbstractTargetPlace* place = snap->shelf->GetTransform().GetSceneObject().GetComponent<AbstractTargetPlace>();
    if (place == nullptr) {
        return;
    }
    const auto hintTemplate = engine::Resources::LoadTemplate(StuffHint::TemplateName);
    if (hintTemplate == nullptr) {
        return;
    }
    engine::SceneObject& copy = hintTemplate->Instantiate(&GetSceneObject());
    if (StuffHint* hint = copy.GetComponent<StuffHint>()) {
        hint->ShowHint(stuff, *place, nullptr, nullptr);
        _hint = hint;
    }
}

} // namespace stowly
