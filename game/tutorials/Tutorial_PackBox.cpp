/*
 * Walks through a list of items and hints each on its way to the pack box. `ShouldBeShown` either
 * switches the tutorial off or starts the first step; `ShowNextStuff` advances the shared index
 * and shows one hint, and `HandleUpdate` polls the hinted item and calls it again once that item
 * is packed. The walk ends in `Hide`, which clears the overlay and deactivates the tutorial's own
 * object.
 */
#include "game/tutorials/Tutorial_PackBox.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/places/StuffHint.h"
#include "game/level/stages/PackBox.h"
#include "game/records/GameSaveData.h"
#include "game/tutorials/SlideTutorialExtensions.h"
#include "game/tutorials/TutorialOverlay.h"

namespace stowly {

namespace {

/// A player with more completed levels than this has packed before and needs no leading.
constexpr int LevelsBeforeTutorialIsSkipped = 1;

// An item that no longer exists counts as packed too, so a destroyed item cannot hold up the walk.
bool IsPacked(const engine::Ref<Stuff>& stuff) {
    const Stuff* item = stuff.Get();
    return item == nullptr || !item->GetSceneObject().ActiveInHierarchy();
}

} // namespace

void Tutorial_PackBox::Describe(engine::TypeBuilder<Tutorial_PackBox>& type) {
    type.Base<AbstractTutorial>();
    type.Field("box", &Tutorial_PackBox::box);
    type.Field("tutorialStuff", &Tutorial_PackBox::tutorialStuff);
    type.Field("handOffset", &Tutorial_PackBox::handOffset);
    type.Field("boxHandOffset", &Tutorial_PackBox::boxHandOffset);
    type.Field("_shown", &Tutorial_PackBox::_shown);
    type.Field("_currentStuffIndex", &Tutorial_PackBox::_currentStuffIndex);
    type.Field("ShownHand", &Tutorial_PackBox::ShownHand);
}

void Tutorial_PackBox::SetBox(PackBox* target) {
    box = target;
}

void Tutorial_PackBox::SetTutorialStuff(const std::vector<Stuff*>& stuff) {
    tutorialStuff.assign(stuff.begin(), stuff.end());
}

void Tutorial_PackBox::ShouldBeShown() {
    const GameSaveData* save = GameSaveData::Instance();
    // With the limit at 1, a save with 0 or 1 completed levels still gets the tutorial and one
    // with 2 does not. Without a save it runs as well.
    if (save != nullptr && save->CompletedLevelsCount() > LevelsBeforeTutorialIsSkipped) {
        Hide();
        return;
    }
    ShowNextStuff();
}

bool Tutorial_PackBox::AllTutorialStuffIsPacked() const {
    for (const engine::Ref<Stuff>& stuff : tutorialStuff) {
        if (!IsPacked(stuff)) {
            return false;
        }
    }
    return true;
}

void Tutorial_PackBox::ShowNextStuff() {
    // The size is cast before the subtraction, so an empty list gives -1 instead of wrapping
    // around. With three items the index runs from -1 through 0, 1 and 2, and the call made at 2
    // hides; with none, the first call hides, as -1 >= -1.
    if (_currentStuffIndex >= static_cast<int>(tutorialStuff.size()) - 1) {
        Hide();
        return;
    }
    ++_currentStuffIndex;
    Stuff* stuff = tutorialStuff[static_cast<std::size_t>(_currentStuffIndex)].Get();
    PackBox* target = box.Get();
    const auto hintTemplate = engine::Resources::LoadTemplate(StuffHint::TemplateName);
    if (stuff == nullptr || target == nullptr || hintTemplate == nullptr) {
        return; // nothing to point at; the next frame moves on once the item is gone
    }
    // The result may be null and is passed on as a raw pointer; this local keeps it alive during
    // the `ShowHint` call.
    const std::shared_ptr<SnapResult> snap = target->FindHintSnapping(*stuff, false, false);
    engine::SceneObject& copy = hintTemplate->Instantiate(&GetSceneObject());
    if (StuffHint* hint = copy.GetComponent<StuffHint>()) {
        hint->ShowHint(*stuff, *target, snap.get(), nullptr);
        _hints.emplace_back(hint);
        if (ShownHand) {
            // Clears what the overlay showed for the item before, so the hand starts afresh on
            // this pair.
            TutorialOverlay::HideAll();
            if (SlideTutorial* slide = TutorialOverlay::Slide()) {
                SlideTutorialExtensions::ShowBindedToObjectPair(*slide, &stuff->GetTransform(), handOffset,
                                                                &target->GetTransform(), boxHandOffset, 0.0f);
            }
        }
        _shown = true;
    }
}

void Tutorial_PackBox::HandleUpdate() {
    if (!_shown || _currentStuffIndex < 0 || _currentStuffIndex >= static_cast<int>(tutorialStuff.size())) {
        return;
    }
    // The index still names the hinted item here; `ShowNextStuff` moves it on, so one frame
    // advances by at most one item.
    if (IsPacked(tutorialStuff[static_cast<std::size_t>(_currentStuffIndex)])) {
        ShowNextStuff();
    }
}

void Tutorial_PackBox::Hide() {
    TutorialOverlay::HideAll();
    GetSceneObject().SetActive(false);
}

} // namespace stowly
