/*
 * Walks the player through a box in two stages, driven by the box's events and a check on each
 * update. ShouldBeShown puts up the tapping hand and subscribes; the first tap hides it and
 * schedules its return; the first item out switches to the sliding hand and a hint. HandleUpdate
 * then ties the hand's drawing to the hint's line and calls Finish when the item rests or is gone.
 * The overlay is shared with other tutorials, so the hand's drawing is restored on both Finish and
 * destruction.
 */
#include "game/tutorials/Tutorial_Box.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/IShelf.h"
#include "game/items/places/StuffHint.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/level/boxes/Box.h"
#include "game/tutorials/ClickTutorialExtensions.h"
#include "game/tutorials/SlideTutorialExtensions.h"
#include "game/tutorials/TutorialOverlay.h"
#include "toolkit/extensions/SceneObjectExtensions.h"

namespace stowly {

namespace {

/// Both ends of the slide sit a little above and in front of their objects, so the hand does not hide them.
const engine::Vector3 SlideEndOffset{0.0f, 0.25f, 0.75f};

// A renderer with no points counts as not drawn, even when it is active.
bool LineIsDrawn(const StuffHint& hint) {
    const engine::LineRenderer* line = hint.Line();
    return line != nullptr && line->IsActiveAndEnabled() && !line->Positions().empty();
}

} // namespace

void Tutorial_Box::Describe(engine::TypeBuilder<Tutorial_Box>& type) {
    type.Base<AbstractTutorial>();
    type.Field("box", &Tutorial_Box::box);
    type.Field("_hintStuff", &Tutorial_Box::_hintStuff);
    type.Field("_hint", &Tutorial_Box::_hint);
    type.Field("_boxClicks", &Tutorial_Box::_boxClicks);
}

void Tutorial_Box::ShouldBeShown() {
    _showing = true;
    ShowHandOnBox();
    if (Box* target = box.Get()) {
        // Unsubscribing first keeps a repeated call from adding a second handler; with two, one
        // tap would count as 2 and the hand would not come back after the delay.
        target->Clicked.Unsubscribe(*this, &Tutorial_Box::OnBoxClicked);
        target->StuffShown.Unsubscribe(*this, &Tutorial_Box::OnStuffShown);
        target->Clicked.Subscribe(*this, &Tutorial_Box::OnBoxClicked);
        target->StuffShown.Subscribe(*this, &Tutorial_Box::OnStuffShown);
    }
}

void Tutorial_Box::CallWithDelay(float delay, std::function<void()> action) {
    zorn::extensions::SceneObjectExtensions::Delayed(*this, std::move(action), delay);
}

void Tutorial_Box::ShowHandOnBox() {
    TutorialOverlay::HideAll();
    if (ClickTutorial* hand = TutorialOverlay::Click()) {
        ClickTutorialExtensions::ShowBindedToWorldPosition(*hand, GetTransform().Position(), 0.0f);
    }
}

// Later taps are still counted, since the delayed check reads the count: taps at 0 s and 1.5 s
// make it 2, so at 2 s the hand stays away.
void Tutorial_Box::OnBoxClicked(Box&) {
    ++_boxClicks;
    if (_boxClicks != 1) {
        return;
    }
    TutorialOverlay::HideAll();
    CallWithDelay(HandBackDelay, [this] {
        // A second tap within the delay, or the first item already out, keeps the hand away from the box.
        if (_boxClicks == 1 && !_hintStuff) {
            ShowHandOnBox();
        }
    });
}

void Tutorial_Box::OnStuffShown(Box& shownFrom, Stuff& stuff) {
    shownFrom.StuffShown.Unsubscribe(*this, &Tutorial_Box::OnStuffShown);
    _hintStuff = &stuff;
    // Kept apart from the reference, which turns null when the item is destroyed; HandleUpdate
    // needs this to tell an item that is gone from one that has not come out yet.
    _itemOut = true;
    TutorialOverlay::HideAll();
    StuffTargetPlaces* places = stuff.TargetPlaces();
    if (places == nullptr) {
        return;
    }
    const std::shared_ptr<SnapResult> snap = places->FindValidSnap(stuff, nullptr, false, true);
    AbstractTargetPlace* place = nullptr;
    if (snap != nullptr && snap->shelf) {
        place = snap->shelf->GetTransform().GetSceneObject().GetComponent<AbstractTargetPlace>();
    }
    // Without a place to point at, nothing is shown; the tutorial still ends once the item is placed validly.
    if (place != nullptr) {
        ShowHintFor(stuff, *place, snap.get());
    }
}

// Each early return comes before the sliding hand starts, so the hand is not started without a
// hint.
void Tutorial_Box::ShowHintFor(Stuff& stuff, AbstractTargetPlace& place, const SnapResult* snap) {
    const auto hintTemplate = engine::Resources::LoadTemplate(StuffHint::TemplateName);
    if (hintTemplate == nullptr) {
        return;
    }
    engine::SceneObject& copy = hintTemplate->Instantiate(&GetSceneObject());
    StuffHint* hint = copy.GetComponent<StuffHint>();
    if (hint == nullptr) {
        return;
    }
    if (SlideTutorial* slide = TutorialOverlay::Slide()) {
        SlideTutorialExtensions::ShowBindedToObjectPair(*slide, &stuff.GetTransform(), SlideEndOffset,
                                                        &place.GetTransform(), SlideEndOffset, 0.0f);
    }
    hint->ShowHint(stuff, place, snap, nullptr);
    _hint = hint;
}

void Tutorial_Box::HandleUpdate() {
    Stuff* stuff = _hintStuff.Get();
    if (stuff == nullptr) {
        const Box* target = box.Get();
        // An inactive box counts as gone, but this matters only after ShouldBeShown; until then a
        // box that is still switched off does not end the tutorial.
        const bool boxGone = target == nullptr || !target->GetSceneObject().ActiveInHierarchy();
        if (_itemOut || (_showing && boxGone)) {
            Finish(); // the item or the box is gone: nothing is left to teach
        }
        return;
    }
    const StuffHint* hint = _hint.Get();
    const bool lineDrawn = hint != nullptr && LineIsDrawn(*hint);
    if (hint != nullptr) {
        if (SlideTutorial* slide = TutorialOverlay::Slide()) {
            // Repeated on every update while the hint exists, so the hand follows the line both
            // off and on; the flag records whether the hand was left off here.
            slide->SetHandVisibility(lineDrawn);
            _slideHandDimmed = !lineDrawn;
        }
    }
    // The hint removes itself once the item rests on any valid place, so its absence must end the tutorial too.
    if (!lineDrawn && stuff->IsOnValidPlace() && !stuff->IsDragged()) {
        // An item on a valid place but still being dragged does not count, so the tutorial waits
        // for the release.
        Finish();
    }
}

// Touches the shared hand only if this tutorial turned its drawing off; otherwise the next
// tutorial to use the hand could start a slide that is not drawn.
void Tutorial_Box::RestoreSlideHand() {
    if (!_slideHandDimmed) {
        return;
    }
    _slideHandDimmed = false;
    if (SlideTutorial* slide = TutorialOverlay::Slide()) {
        slide->SetHandVisibility(true);
    }
}

void Tutorial_Box::Finish() {
    // Cleared so that a later HandleDestroyed does not hide an overlay that another tutorial may
    // be using by then.
    _showing = false;
    RestoreSlideHand();
    TutorialOverlay::HideAll();
    GetSceneObject().SetActive(false);
}

void Tutorial_Box::HandleDestroyed() {
    RestoreSlideHand();
    if (_showing) {
        TutorialOverlay::HideAll();
    }
}

} // namespace stowly
