/*
 * Shows the tapping hand at its own position once a given item has come out of its box, and ends
 * as soon as a door in the level reports a change. ShouldBeShown subscribes to the item and to the
 * doors found under the level; the item's event brings up the hand, and the first door event
 * removes it and switches the object off.
 */
#include "game/tutorials/Tutorial_Drawer.h"

#include "engine/scene/Transform.h"
#include "game/items/Stuff.h"
#include "game/items/doors/Door.h"
#include "game/level/ISaveable.h"
#include "game/level/Level.h"
#include "game/tutorials/ClickTutorialExtensions.h"
#include "game/tutorials/TutorialOverlay.h"
#include "toolkit/extensions/SceneObjectExtensions.h"

namespace stowly {

namespace {

/// A door tells that it moved through its save notification; a door that keeps no record cannot be heard.
ISaveable* SaveableOf(Door* door) {
    // A null door gives null here too, so one check in the caller covers both a door that is gone
    // and one without ISaveable.
    return dynamic_cast<ISaveable*>(door);
}

} // namespace

void Tutorial_Drawer::Describe(engine::TypeBuilder<Tutorial_Drawer>& type) {
    type.Base<AbstractTutorial>();
    type.Field("tutorialStuff", &Tutorial_Drawer::tutorialStuff);
    type.Field("_allDoors", &Tutorial_Drawer::_allDoors);
    type.Field("_shouldShowTutorial", &Tutorial_Drawer::_shouldShowTutorial);
}

// Only stores the item; the subscription is made in ShouldBeShown, so set it before that call.
void Tutorial_Drawer::SetTutorialStuff(Stuff* stuff) {
    tutorialStuff = stuff;
}

void Tutorial_Drawer::ShouldBeShown() {
    if (Stuff* stuff = tutorialStuff.Get()) {
        stuff->ShownFromBox.Unsubscribe(*this, &Tutorial_Drawer::OnStuffShownFromBox);
        stuff->ShownFromBox.Subscribe(*this, &Tutorial_Drawer::OnStuffShownFromBox);
    }
    const Level* level = GetComponentInParent<Level>(true);
    if (level == nullptr) {
        return;
    }
    // Empties the list before it is refilled: without this, a second call with 3 doors would leave
    // 6 entries and subscribe to each door again.
    UnsubscribeDoors();
    std::vector<Door*> doors;
    level->GetComponentsInChildren<Door>(doors, false);
    for (Door* door : doors) {
        _allDoors.emplace_back(door);
        if (ISaveable* saveable = SaveableOf(door)) {
            saveable->ShouldSave.Subscribe(*this, &Tutorial_Drawer::OnDoorChanged);
        }
    }
}

void Tutorial_Drawer::CallWithDelay(float delay, std::function<void()> action) {
    zorn::extensions::SceneObjectExtensions::Delayed(*this, std::move(action), delay);
}

void Tutorial_Drawer::OnStuffShownFromBox(Stuff& stuff) {
    stuff.ShownFromBox.Unsubscribe(*this, &Tutorial_Drawer::OnStuffShownFromBox);
    // A door that moved before the item came out has cleared this flag, and then the hand is not
    // shown.
    if (!_shouldShowTutorial) {
        return;
    }
    TutorialOverlay::HideAll();
    if (ClickTutorial* hand = TutorialOverlay::Click()) {
        ClickTutorialExtensions::ShowBindedToWorldPosition(*hand, GetTransform().Position(), 0.0f);
    }
}

void Tutorial_Drawer::OnDoorChanged(ISaveable&) {
    // One door is enough to end the tutorial; dropping the subscriptions first keeps further door
    // changes from running this again.
    UnsubscribeDoors();
    _shouldShowTutorial = false;
    TutorialOverlay::HideAll();
    GetSceneObject().SetActive(false);
}

void Tutorial_Drawer::UnsubscribeDoors() {
    for (const engine::Ref<Door>& door : _allDoors) {
        // A door destroyed in the meantime yields null and is skipped; its entry still goes with
        // the clear below.
        if (ISaveable* saveable = SaveableOf(door.Get())) {
            saveable->ShouldSave.Unsubscribe(*this, &Tutorial_Drawer::OnDoorChanged);
        }
    }
    _allDoors.clear();
}

} // namespace stowly
