/*
 * Runs one popup from opening to answer. Initialize has to come first, since it reads the shade's
 * alpha and wires both cards. Show then picks a card, fades the shade in, spawns the customer and
 * opens the card, keeping the order, the callback, the canvas's sorting order and the two standing
 * points for the closing. The start button, the close button, a tap beside the card and the back
 * button all lead to Close, which starts the closing tweens and lets Finish run when the deciding
 * one ends. Finish unregisters the back button handler and hands the result to the callback.
 */
#include "game/screens/city/StartLevelControl.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/hosting/AppHost.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/maps/city/Order.h"
#include "game/screens/city/StartLevelWindow.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/input/UserInputServiceExtensions.h"

namespace stowly::city {

namespace {

/// Characters on the interface stand this far below and in front of their anchor point.
const engine::Vector3 CharacterShift{0.0f, -300.0f, -300.0f};

/// Where a character stands for an anchor point: the shift is in the canvas's own units, so that it keeps its place
/// above the window on a screen of any size.
template <class Point>
engine::Vector3 ShiftedPoint(const Point& point) {
    // Without an anchor the shift itself serves as the world position, so callers need no check of
    // their own.
    if (!point) {
        return CharacterShift;
    }
    // Under an unrotated canvas scaled by 0.5 the shift of (0, -300, -300) becomes (0, -150, -150)
    // in world units.
    const engine::Transform& transform = point->GetTransform();
    return transform.Position() + transform.TransformVector(CharacterShift);
}

/// The band at the top of the screen that the currency counters take; a customer stands below it.
constexpr float TopBandUnits = 180.0f;

// Null when there is no app host, which is asked first; each caller then skips its registration or
// removal.
quillora::IUserInputService* InputService() {
    return vantor::AppHost::Instance() != nullptr ? quillora::UserInputService::Instance() : nullptr;
}

engine::Quaternion Facing(const engine::Vector3& forward) {
    return engine::Quaternion::LookRotation(forward, engine::Vector3::Up());
}

} // namespace

// Only the authored fields are registered; the order, the callback and the canvas are set at run
// time by Initialize and Show.
void StartLevelControl::Describe(engine::TypeBuilder<StartLevelControl>& type) {
    type.Field("_shade", &StartLevelControl::_shade);
    type.Field("_customerFromPoint", &StartLevelControl::_customerFromPoint);
    type.Field("_customerToPoint", &StartLevelControl::_customerToPoint);
    type.Field("_customerScale", &StartLevelControl::_customerScale);
    type.Field("_defaultWindow", &StartLevelControl::_defaultWindow);
    type.Field("_vipWindow", &StartLevelControl::_vipWindow);
}

void StartLevelControl::Initialize(engine::Canvas* canvas) {
    _canvas = engine::Ref<engine::Canvas>(canvas);
    // The authored alpha has to be read here, because Show overwrites it with 0 before fading back
    // up to this value.
    if (_shade) {
        _shadeAlpha = _shade->GetColor().a;
    }
    // The handlers hold a reference that they test on each call, so a click that outlives the
    // control does nothing.
    engine::Ref<StartLevelControl> self(*this);
    for (StartLevelWindow* window : {_defaultWindow.Get(), _vipWindow.Get()}) {
        if (window != nullptr) {
            window->Initialize(
                [self] {
                    if (self) {
                        self->OnStartButtonClicked();
                    }
                },
                [self] {
                    if (self) {
                        self->OnCloseButtonClicked();
                    }
                });
        }
    }
    GetSceneObject().SetActive(false);
}

// The active flag alone is not enough: after an accepted order the object is still active, but
// Finish has reset `_order`.
bool StartLevelControl::IsShown() const {
    return GetSceneObject().ActiveInHierarchy() && _order != nullptr;
}

void StartLevelControl::Show(std::shared_ptr<Order> order, std::function<void(std::shared_ptr<Order>)> callback) {
    // Tweens of an earlier opening or closing carry the same id; left running, they would write
    // the shade's alpha and the customer's transform against the new ones.
    engine::Tweens::Kill(engine::TweenId(this));
    // A second Show before Finish does not add the handler twice. Without a service the flag stays
    // false, so the next Show tries again.
    if (!_registered) {
        if (quillora::IUserInputService* service = InputService()) {
            quillora::UserInputServiceExtensions::AddBackButtonHandler(*service,
                                                                       engine::Ref<quillora::IBackButtonHandler>(this));
            _registered = true;
        }
    }
    GetSceneObject().SetActive(true);
    if (engine::Canvas* canvas = _canvas.Get()) {
        // The order is saved before it is raised: a canvas at 5 goes to 15, and a dismissal puts 5
        // back.
        _canvasSortingOrder = canvas->SortingOrder();
        canvas->SetSortingOrder(_canvasSortingOrder + SortingOrderRaise);
    }
    _order = std::move(order);
    _callback = std::move(callback);
    // A missing order falls back to the default card, which then is not opened below.
    _window = _order != nullptr && _order->IsVip() ? _vipWindow : _defaultWindow;
    if (engine::Image* shade = _shade.Get()) {
        engine::Color color = shade->GetColor();
        color.a = 0.0f;
        shade->SetColor(color);
        engine::Ref<engine::Image> target(shade);
        engine::Tweens::To(
            *this, [target] { return target ? target->GetColor().a : 0.0f; },
            [target](float alpha) {
                if (target) {
                    engine::Color c = target->GetColor();
                    c.a = alpha;
                    target->SetColor(c);
                }
            },
            _shadeAlpha, ShadeInSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetUnscaled(true)
            .SetId(engine::TweenId(this));
    }
    // Both points must be set before SpawnCustomer, which places and moves the figure by them;
    // Close later walks it back to `_fromPoint`.
    _fromPoint = ShiftedPoint(_customerFromPoint);
    _toPoint = ShiftedPoint(_customerToPoint);
    SpawnCustomer();
    if (_window && _order != nullptr) {
        _window->Show(*_order);
    }
}

// The result is the smaller of the authored scale and room / height. With a top edge at 960 and
// feet at 300 the room is 960 - 180 - 300 = 480: a figure 600 tall gets 0.8 where 1 is authored,
// while one 400 tall could take 1.2 and keeps 1.
float StartLevelControl::FittedCustomerScale(float height) const {
    // On a short screen the card leaves less room above it than a customer of the authored scale needs: the customer
    // shrinks to stand whole between the card and the counters.
    const auto* rect = GetSceneObject().GetComponent<engine::RectTransform>();
    // A height of zero or less would make the division below meaningless, so the authored scale
    // stands.
    if (rect == nullptr || height <= 0.0f) {
        return _customerScale;
    }
    // `_toPoint` is a world position; it is brought into the control's own space, where the rect's
    // top edge and the band are measured.
    const float feet = GetTransform().InverseTransformPoint(_toPoint).y;
    const float room = rect->GetRect().YMax() - TopBandUnits - feet;
    return room > 0.0f ? std::min(_customerScale, room / height) : _customerScale;
}

void StartLevelControl::SpawnCustomer() {
    const PredefinedCustomerController* model = _order != nullptr ? _order->Customer() : nullptr;
    // An order without a customer model still opens the popup, just without a figure.
    if (model == nullptr) {
        return;
    }
    PredefinedCustomerController& customer = model->Instantiate(&GetSceneObject());
    _customer = engine::Ref<PredefinedCustomerController>(customer);
    customer.GetSceneObject().SetLayerRecursively(engine::Layers::UILayer);
    engine::Transform& transform = customer.GetTransform();
    transform.SetPosition(_fromPoint);
    const float scale = FittedCustomerScale(customer.AgentHeight());
    transform.SetLocalScale(engine::Vector3(scale, scale, scale));
    // The figure faces right on the way in and left on the way out, as Close turns it.
    transform.SetLocalRotation(Facing(engine::Vector3::Right()));
    customer.Walk(true);
    engine::Ref<PredefinedCustomerController> walker = _customer;
    engine::Sequence walkIn = engine::Tweens::CreateSequence(*this);
    // The steps run one after another: 0.5 s of walking, the change to standing, then 0.4 s of
    // turning, 0.9 s in all.
    walkIn
        .Append(engine::TransformTweens::Move(transform, _toPoint, MoveCustomerDuration).SetEase(engine::Ease::OutSine))
        .AppendCallback([walker] {
            if (walker) {
                walker->Stay();
            }
        })
        .Append(engine::TransformTweens::LocalRotate(transform, Facing(engine::Vector3::Back()), RotateCustomerDuration)
                    .SetEase(engine::Ease::InOutSine));
    walkIn.SetUnscaled(true).SetId(engine::TweenId(this));
}

// Gate for the buttons, the outside tap and the back button. Hide clears the card's flag, so a
// second press during the closing does not start another one. Close itself does not ask.
bool StartLevelControl::WindowInteractable() const {
    return _window && _window->Interactable();
}

void StartLevelControl::Close(std::shared_ptr<Order> order) {
    // Stops a walk-in or fade still in progress, so that the closing tweens start from wherever
    // the figure and the shade are now.
    engine::Tweens::Kill(engine::TweenId(this));
    const bool dismissed = order == nullptr;
    engine::Ref<StartLevelControl> self(*this);
    engine::Tween end;
    if (dismissed && _customer) {
        engine::Transform& transform = _customer->GetTransform();
        engine::Ref<PredefinedCustomerController> walker = _customer;
        engine::Sequence walkOut = engine::Tweens::CreateSequence(*this);
        walkOut
            .Append(
                engine::TransformTweens::LocalRotate(transform, Facing(engine::Vector3::Left()), RotateCustomerDuration)
                    .SetEase(engine::Ease::InOutSine))
            .AppendCallback([walker] {
                if (walker) {
                    walker->Walk();
                }
            })
            .Append(engine::TransformTweens::Move(transform, _fromPoint, MoveCustomerDuration)
                        .SetEase(engine::Ease::InSine));
        walkOut.SetUnscaled(true).SetId(engine::TweenId(this));
        end = walkOut;
    }
    if (engine::Image* shade = _shade.Get()) {
        engine::Ref<engine::Image> target(shade);
        engine::Tweens::To(
            *this, [target] { return target ? target->GetColor().a : 0.0f; },
            [target](float alpha) {
                if (target) {
                    engine::Color c = target->GetColor();
                    c.a = alpha;
                    target->SetColor(c);
                }
            },
            0.0f, ShadeOutSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetUnscaled(true)
            .SetId(engine::TweenId(this));
    }
    // The card is hidden in both cases, even when the walk-out decides the end.
    engine::Tween hidden = _window ? _window->Hide(order.get()) : engine::Tween();
    // A dismissal with a customer waits for the walk-out, 0.4 + 0.5 = 0.9 s, which outlasts the
    // card's 0.3 s and the shade's 0.5 s. An accepted order, or a dismissal without a customer,
    // ends with the card.
    if (!dismissed || !end.IsActive()) {
        end = hidden;
    }
    // The lambda holds its own share of the order, which keeps it alive until the callback has it.
    auto finish = [self, order, dismissed] {
        if (self) {
            self->Finish(order, dismissed);
        }
    };
    // With no tween to wait for, Finish and the callback run before Close returns.
    if (end.IsActive()) {
        end.OnComplete(finish);
    } else {
        finish();
    }
}

void StartLevelControl::Finish(std::shared_ptr<Order> order, bool dismissed) {
    // Only a dismissal takes the scene down. After an accepted order the object stays active, with
    // the customer in place and the canvas still raised.
    if (dismissed) {
        GetSceneObject().SetActive(false);
        if (_customer) {
            engine::SceneObject::Destroy(_customer->GetSceneObject());
        }
        _customer = {};
        if (engine::Canvas* canvas = _canvas.Get()) {
            canvas->SetSortingOrder(_canvasSortingOrder);
        }
    }
    if (_registered) {
        // Clearing the flag keeps HandleDestroyed from removing the handler a second time.
        _registered = false;
        if (quillora::IUserInputService* service = InputService()) {
            quillora::UserInputServiceExtensions::RemoveBackButtonHandler(
                *service, engine::Ref<quillora::IBackButtonHandler>(this));
        }
    }
    _order.reset();
    // The callback is moved out before it is called, so it may call Show again and its new order
    // and callback are not wiped afterwards.
    auto callback = std::exchange(_callback, {});
    if (callback) {
        callback(std::move(order));
    }
}

// Also reached from the VIP card's paid start, which runs the same start action.
void StartLevelControl::OnStartButtonClicked() {
    if (WindowInteractable()) {
        Close(_order);
    }
}

void StartLevelControl::OnCloseButtonClicked() {
    if (WindowInteractable()) {
        Close(nullptr);
    }
}

void StartLevelControl::HandlePointerClick(engine::PointerEventData& data) {
    if (!WindowInteractable()) {
        return;
    }
    const engine::RectTransform* rect = _window->RectTransform();
    // Without a canvas the hit test gets a null camera.
    const engine::ICanvasCamera* camera = _canvas ? _canvas->WorldCamera() : nullptr;
    // A tap inside the card's rect is left alone, so touching the card between its buttons does
    // not dismiss it.
    if (rect != nullptr && !engine::RectTransform::ContainsScreenPoint(*rect, data.position, camera)) {
        Close(nullptr);
    }
}

void StartLevelControl::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    // Set before the check, so the press is swallowed even while the card is still opening or
    // already closing.
    args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
    if (WindowInteractable()) {
        Close(nullptr);
    }
}

void StartLevelControl::HandleDestroyed() {
    engine::Tweens::Kill(engine::TweenId(this));
    // The control can be destroyed while open, before Finish has removed the handler, so it is
    // removed here.
    if (_registered) {
        _registered = false;
        if (quillora::IUserInputService* service = InputService()) {
            quillora::UserInputServiceExtensions::RemoveBackButtonHandler(
                *service, engine::Ref<quillora::IBackButtonHandler>(this));
        }
    }
}

} // namespace stowly::city
