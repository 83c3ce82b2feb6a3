/*
 * Links a box drawn in the interface to dragging its items in the room. InitWithContent subscribes
 * to the box, whose items are then enlarged and moved to the interface layer as they appear. A
 * press hands the last shown item to the input controller and listens for the outcome: a failed
 * snap restores its interface look, while a successful one leaves it as it is. The touches blocker
 * is off during the drag and comes back on with either outcome.
 */
#include "game/screens/hud/BoxButton.h"

#include "engine/canvas/PointerEventData.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/input/GameplayTouchesBlocker.h"
#include "game/input/UserInputController.h"
#include "game/items/Stuff.h"
#include "game/level/Level.h"
#include "game/level/boxes/Box.h"

namespace stowly {
namespace {

constexpr const char* InterfaceLayer = "UI";
constexpr const char* StuffLayer = "Stuff";

} // namespace

void BoxButton::Describe(engine::TypeBuilder<BoxButton>&) {}

Box* BoxButton::GetBox() {
    // The lookup runs only while the Ref is empty, so a box that appears later or replaces a
    // destroyed one is still found.
    if (!_box) {
        _box = engine::Ref<Box>(GetComponentInChildren<Box>(true));
    }
    return _box.Get();
}

GameplayTouchesBlocker* BoxButton::GetTouchesBlocker() {
    if (!_touchesBlocker) {
        _touchesBlocker = engine::Ref<GameplayTouchesBlocker>(GetComponentInChildren<GameplayTouchesBlocker>(true));
    }
    return _touchesBlocker.Get();
}

void BoxButton::SetBlockerEnabled(bool enabled) {
    if (GameplayTouchesBlocker* blocker = GetTouchesBlocker()) {
        blocker->SetEnabled(enabled);
    }
}

void BoxButton::InitWithContent(engine::Transform& content) {
    GetSceneObject().SetActive(true);
    Box* box = GetBox();
    if (box == nullptr) {
        return;
    }
    box->contentContainer = engine::Ref<engine::Transform>(content);
    box->StuffStartShowing.Subscribe(*this, &BoxButton::OnStuffStartShowing);
    box->Unpacked.Subscribe(*this, &BoxButton::OnUnpacked);
}

void BoxButton::OnUnpacked(Box&) {
    GetSceneObject().SetActive(false);
}

void BoxButton::OnStuffStartShowing(Box& box, Stuff& stuff) {
    engine::Transform& transform = stuff.GetTransform();
    transform.SetLocalScale(transform.LocalScale() * InterfaceScale);
    stuff.GetSceneObject().SetParent(&box.GetSceneObject(), true);
    transform.SetLocalEulerAngles(stuff.DefaultRotation());
    stuff.SetLayer(InterfaceLayer);
    // Read last, after scaling and reparenting, so it holds the local scale the item has under the
    // box. OnStuffFailedToSnap puts exactly this value back.
    _scaleBeforeDrag = transform.LocalScale();
}

void BoxButton::HandlePointerDown(engine::PointerEventData& data) {
    Box* box = GetBox();
    Stuff* stuff = box != nullptr ? box->LastShownStuff() : nullptr;
    // Decided anew on every press, so the click that ends the same press does not also open the
    // box when an item was taken.
    _disableClick = stuff != nullptr;
    if (stuff == nullptr) {
        return;
    }
    // The item leaves the interface layer for the drag; a failed snap moves it back.
    stuff->SetLayer(StuffLayer);
    stuff->GetTransform().SetEulerAngles(stuff->DefaultRotation());
    stuff->Snapped.Subscribe(*this, &BoxButton::OnStuffSnapped);
    stuff->FailedToSnap.Subscribe(*this, &BoxButton::OnStuffFailedToSnap);
    Level* level = Level::Current();
    if (UserInputController* input = level != nullptr ? level->UserInput() : nullptr) {
        input->EmulateStartDragStuff(*stuff, data.position);
    }
    SetBlockerEnabled(false);
}

void BoxButton::HandlePointerClick(engine::PointerEventData&) {
    if (_disableClick) {
        return;
    }
    if (Box* box = GetBox()) {
        box->OnClick(engine::Vector2(0.0f, 0.0f));
    }
}

void BoxButton::OnStuffFailedToSnap(Stuff& stuff) {
    // The next press subscribes again.
    UnsubscribeFrom(stuff);
    engine::Transform& transform = stuff.GetTransform();
    transform.SetLocalScale(_scaleBeforeDrag);
    transform.SetLocalEulerAngles(stuff.DefaultRotation());
    stuff.SetLayer(InterfaceLayer);
    SetBlockerEnabled(true);
}

void BoxButton::OnStuffSnapped(Stuff& stuff, bool) {
    // Both subscriptions go whichever outcome arrives, otherwise the next press would add a second
    // pair. Scale and layer stay as the drag left them.
    UnsubscribeFrom(stuff);
    SetBlockerEnabled(true);
}

void BoxButton::UnsubscribeFrom(Stuff& stuff) {
    stuff.Snapped.Unsubscribe(*this, &BoxButton::OnStuffSnapped);
    stuff.FailedToSnap.Unsubscribe(*this, &BoxButton::OnStuffFailedToSnap);
}

} // namespace stowly
