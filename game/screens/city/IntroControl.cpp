/*
 * Plays a scripted scene over a canvas: a character walks in from one anchor point, turns, a
 * conversation runs, and the character walks out to the other point. `Initialize` has to come
 * first, as it stores the canvas and hides the object. `Show` then sets the stage and starts
 * `IntroRoutine`, which awaits `ShowPlayer`, the conversation and `HidePlayer` in turn and ends in
 * `Close`. `Close` takes back what `Show` set up and only then runs the caller's callback. Both
 * walks carry the same tween id, made from this object, so one `Kill` stops whichever is running.
 */
#include "game/screens/city/IntroControl.h"

#include "engine/async/Routines.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/hosting/AppHost.h"
#include "game/characters/CharactersLibrary.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/conversations/ConversationsController.h"
#include "game/records/GameSettings.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/input/UserInputServiceExtensions.h"

namespace stowly::city {

namespace {

// Measured in the anchor's local units: under an unrotated anchor with a world scale of 0.5,
// `TransformVector` makes it (0, -150, -150) in the world.
const engine::Vector3 CharacterShift{0.0f, -300.0f, -300.0f};

/// Where a character stands for an anchor point: the shift is in the canvas's own units, so that it keeps its place
/// above the window on a screen of any size.
template <class Point>
engine::Vector3 ShiftedPoint(const Point& point) {
    // Without an anchor the bare shift serves as a world position. If both anchors are unset, the
    // start, centre and end coincide and the character only turns.
    if (!point) {
        return CharacterShift;
    }
    const engine::Transform& transform = point->GetTransform();
    return transform.Position() + transform.TransformVector(CharacterShift);
}
// Added to the canvas's current order, so a canvas at 5 is drawn at 15 during the scene.
constexpr int SortingOrderRaise = 10;

// Checks for the host before asking for the service, so the result can be null and callers have to
// test it.
quillora::IUserInputService* InputService() {
    return vantor::AppHost::Instance() != nullptr ? quillora::UserInputService::Instance() : nullptr;
}

engine::Quaternion Facing(const engine::Vector3& forward) {
    return engine::Quaternion::LookRotation(forward, engine::Vector3::Up());
}

} // namespace

void IntroControl::Describe(engine::TypeBuilder<IntroControl>& type) {
    type.Field("_inPoint", &IntroControl::_inPoint);
    type.Field("_outPoint", &IntroControl::_outPoint);
    type.Field("_conversationsController", &IntroControl::_conversationsController);
    type.Field("_customerScale", &IntroControl::_customerScale);
}

void IntroControl::Initialize(engine::Canvas* canvas) {
    _canvas = engine::Ref<engine::Canvas>(canvas);
    if (home::ConversationsController* conversations = _conversationsController.Get()) {
        conversations->Initialize(canvas, nullptr);
    }
    GetSceneObject().SetActive(false);
}

// False also when a parent is inactive, not only when this object is.
bool IntroControl::IsShown() const {
    return GetSceneObject().ActiveInHierarchy();
}

void IntroControl::Show(std::function<void()> callback) {
    engine::Tweens::Kill(engine::TweenId(this));
    // The flag is set only once a service has taken the handler, so a handler is added once per
    // showing and removed only if it was added.
    if (!_registered) {
        if (quillora::IUserInputService* service = InputService()) {
            quillora::UserInputServiceExtensions::AddBackButtonHandler(*service,
                                                                       engine::Ref<quillora::IBackButtonHandler>(this));
            _registered = true;
        }
    }
    GetSceneObject().SetActive(true);
    if (engine::Canvas* canvas = _canvas.Get()) {
        // Remembered before the raise, because `Close` puts back exactly this value.
        _canvasSortingOrder = canvas->SortingOrder();
        canvas->SetSortingOrder(_canvasSortingOrder + SortingOrderRaise);
    }
    _callback = std::move(callback);
    // The screen may open in this very frame: its canvas must stand before the camera at this screen's size before
    // the points are read, or the player walks where the canvas was.
    engine::Canvas::ForceUpdateCanvases();
    _inPosition = ShiftedPoint(_inPoint);
    _outPosition = ShiftedPoint(_outPoint);
    // Halfway between the two ends: x of -400 and 600 give a stop at 100.
    _centerPosition = (_inPosition + _outPosition) * 0.5f;
    const std::shared_ptr<CharactersLibrary> library = CharactersLibrary::Instance();
    // With no library or no player model the scene still runs: `_customer` stays empty, both walks
    // become empty sequences and the conversation plays alone.
    if (const PredefinedCustomerController* model = library != nullptr ? library->Player() : nullptr) {
        PredefinedCustomerController& player = model->Instantiate(&GetSceneObject());
        _customer = engine::Ref<PredefinedCustomerController>(player);
        player.GetSceneObject().SetLayerRecursively(engine::Layers::UILayer);
        player.GetTransform().SetPosition(_inPosition);
        player.GetTransform().SetLocalScale(engine::Vector3(_customerScale, _customerScale, _customerScale));
        // The character faces right on the way in and again on the way out, whatever the anchors'
        // positions, so `_outPoint` is expected to lie to the right of `_inPoint`.
        player.GetTransform().SetLocalRotation(Facing(engine::Vector3::Right()));
        player.Walk(true);
    }
    engine::Routines::Start(*this, IntroRoutine(engine::Ref<IntroControl>(*this)));
}

engine::Sequence IntroControl::ShowPlayer() {
    engine::Sequence walkIn = engine::Tweens::CreateSequence(*this);
    if (PredefinedCustomerController* player = _customer.Get()) {
        engine::Ref<PredefinedCustomerController> walker = _customer;
        walkIn
            .Append(engine::TransformTweens::Move(player->GetTransform(), _centerPosition, MoveCustomerDuration)
                        .SetEase(engine::Ease::OutSine))
            .AppendCallback([walker] {
                // The callback holds a reference and tests it, since the character may be
                // destroyed before the sequence reaches this step.
                if (walker) {
                    walker->Stay();
                }
            })
            .Append(engine::TransformTweens::LocalRotate(player->GetTransform(), Facing(engine::Vector3::Back()),
                                                         RotateCustomerDuration)
                        .SetEase(engine::Ease::InOutSine));
    }
    // Unscaled time keeps the walk going when the game's time scale is zero.
    walkIn.SetUnscaled(true).SetId(engine::TweenId(this));
    return walkIn;
}

engine::Sequence IntroControl::HidePlayer() {
    engine::Sequence walkOut = engine::Tweens::CreateSequence(*this);
    if (PredefinedCustomerController* player = _customer.Get()) {
        engine::Ref<PredefinedCustomerController> walker = _customer;
        walkOut
            .Append(engine::TransformTweens::LocalRotate(player->GetTransform(), Facing(engine::Vector3::Right()),
                                                         RotateCustomerDuration)
                        .SetEase(engine::Ease::InOutSine))
            .AppendCallback([walker] {
                if (walker) {
                    walker->Walk();
                }
            })
            .Append(engine::TransformTweens::Move(player->GetTransform(), _outPosition, MoveCustomerDuration)
                        .SetEase(engine::Ease::InSine));
    }
    walkOut.SetUnscaled(true).SetId(engine::TweenId(this));
    return walkOut;
}

// Takes a reference instead of relying on `this`: the object may be destroyed while the routine is
// suspended, so `self` is tested again after every await before it is used.
engine::Routine IntroControl::IntroRoutine(engine::Ref<IntroControl> self) {
    co_await engine::Routines::Seconds(WalkInDelay);
    if (!self) {
        co_return;
    }
    co_await engine::Routines::Finish(self->ShowPlayer());
    if (!self) {
        co_return;
    }
    // Without a conversations controller the character turns round and leaves straight after
    // walking in.
    if (home::ConversationsController* conversations = self->_conversationsController.Get()) {
        co_await engine::Routines::Finish(engine::Routines::Start(
            *self,
            conversations->ShowConversation(GameSettings::Instance()->GetCitySettings().IntroConversation(), nullptr)));
    }
    if (!self) {
        co_return;
    }
    co_await engine::Routines::Finish(self->HidePlayer());
    if (self) {
        self->Close();
    }
}

void IntroControl::Close() {
    engine::Tweens::Kill(engine::TweenId(this));
    if (_registered) {
        _registered = false;
        if (quillora::IUserInputService* service = InputService()) {
            quillora::UserInputServiceExtensions::RemoveBackButtonHandler(
                *service, engine::Ref<quillora::IBackButtonHandler>(this));
        }
    }
    GetSceneObject().SetActive(false);
    if (engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetSortingOrder(_canvasSortingOrder);
    }
    if (_customer) {
        engine::SceneObject::Destroy(_customer->GetSceneObject());
    }
    _customer = {};
    // Emptied before the call, so the callback runs at most once and may itself call `Show` with a
    // new one. It comes last, when the canvas order is restored and the character is gone, and
    // nothing here touches the object afterwards.
    auto callback = std::exchange(_callback, {});
    if (callback) {
        callback();
    }
}

// A click on the control has no effect; the scene goes on at its own pace.
void IntroControl::HandlePointerClick(engine::PointerEventData& data) {
    (void)data;
}

// Reached only while the handler is registered, between `Show` and `Close`. The press is answered
// here without ending the scene.
void IntroControl::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
}

// Covers destruction in the middle of the scene. After a normal `Close` the flag is already false
// and the handler is not removed twice. The callback is not run on this path.
void IntroControl::HandleDestroyed() {
    engine::Tweens::Kill(engine::TweenId(this));
    if (_registered) {
        _registered = false;
        if (quillora::IUserInputService* service = InputService()) {
            quillora::UserInputServiceExtensions::RemoveBackButtonHandler(
                *service, engine::Ref<quillora::IBackButtonHandler>(this));
        }
    }
}

} // namespace stowly::city
