/*
 * Runs the offer popup above a box: it places the popup, animates its parts in one after another
 * and reports the result of the ticket or video to the caller. ShowForBox records the box together
 * with the level and stage of that moment, and HandleUpdate compares them each frame and hides the
 * popup once they no longer hold. Every way of closing ends in Hide, which clears that record.
 */
#include "game/screens/hud/PremiumBoxPopup.h"

#include <memory>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/cameras/RoomCamera.h"
#include "game/input/ScreenTapDetector.h"
#include "game/level/Level.h"
#include "game/level/boxes/Box.h"
#include "game/level/stages/AbstractStage.h"
#include "game/records/GameSettings.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "ui/controls/QuillButtonVariants.h"

namespace stowly {
namespace {

constexpr const char* PremiumBoxPlacement = "ad_rewarded_premium_box";
// Start delays of the parts, counted in steps of GameSettings' OpenElementDelay. With a step of
// 0.1 s, the icon and text start at 0.2 s, the button at 0.3 s and the close button at 0.4 s.
constexpr float IconDelaySteps = 2.0f;
constexpr float ButtonDelaySteps = 3.0f;
constexpr float CloseDelaySteps = 4.0f;

void PopElement(engine::Transform& transform, float duration, float delay, const engine::TweenId& id) {
    // Set at once and not by the tween, so the part stays invisible during its delay.
    transform.SetLocalScale(engine::Vector3::Zero());
    engine::TransformTweens::Scale(transform, 1.0f, duration).SetEase(engine::Ease::OutBack).SetDelay(delay).SetId(id);
}

} // namespace

void PremiumBoxPopup::Describe(engine::TypeBuilder<PremiumBoxPopup>& type) {
    type.Field("_rectTransform", &PremiumBoxPopup::_rectTransform);
    type.Field("_button", &PremiumBoxPopup::_button);
    type.Field("_icon", &PremiumBoxPopup::_icon);
    type.Field("_text", &PremiumBoxPopup::_text);
    type.Field("_close", &PremiumBoxPopup::_close);
    type.Field("_tapDetector", &PremiumBoxPopup::_tapDetector);
}

void PremiumBoxPopup::HandleCreated() {
    if (_button) {
        _button->SetAdsPlacement(PremiumBoxPlacement);
        _button->SetTicketPlacement(PremiumBoxPlacement);
        _button->TicketAdUseCompleted.Subscribe(*this, &PremiumBoxPopup::OnTicketAdUseCompleted);
    }
    if (_tapDetector) {
        _tapDetector->Tap.Subscribe(*this, &PremiumBoxPopup::Hide);
    }
    if (_close) {
        _close->OnClick.Subscribe(*this, &PremiumBoxPopup::Hide);
    }
}

bool PremiumBoxPopup::IsShown() const {
    return GetSceneObject().ActiveSelf();
}

void PremiumBoxPopup::HandleUpdate() {
    if (!OfferStillHolds()) {
        Hide();
    }
}

// The offer ends when the box is gone or inactive, or, for a popup shown in a level, when that
// level is gone, is completing or has moved to another stage.
bool PremiumBoxPopup::OfferStillHolds() const {
    if (!_box || !_box->GetSceneObject().ActiveInHierarchy()) {
        return false;
    }
    // An empty _level alone could mean either that there was no level at the start or that it has
    // gone since; this flag tells the two apart.
    if (!_shownInLevel) {
        return true;
    }
    const Level* level = _level.Get();
    return level != nullptr && !level->IsCompleting() && level->CurrentStage() == _stage.Get();
}

void PremiumBoxPopup::ShowForBox(Box& box, engine::Canvas& canvas, std::function<void(bool)> onClosed) {
    // The callback, box, level and stage are stored before the object is activated, since
    // HandleUpdate hides a popup that has no box.
    _onClosed = std::move(onClosed);
    _box = engine::Ref<Box>(&box);
    Level* level = Level::Current();
    _shownInLevel = level != nullptr;
    _level = engine::Ref<Level>(level);
    _stage = engine::Ref<AbstractStage>(level != nullptr ? level->CurrentStage() : nullptr);
    GetSceneObject().SetActive(true);
    if (_tapDetector) {
        _tapDetector->GetSceneObject().SetActive(true);
    }
    if (_button) {
        _button->Initialize("", "");
    }
    PlaceAbove(box, canvas);
    PopIn();
}

// Leaves the popup where it is when the room camera, the canvas rectangle or the popup's own
// rectangle is missing.
void PremiumBoxPopup::PlaceAbove(Box& box, engine::Canvas& canvas) {
    Level* level = Level::Current();
    RoomCamera* roomCamera = level != nullptr ? level->GetRoomCamera() : nullptr;
    engine::Camera* camera = roomCamera != nullptr ? roomCamera->RealCamera() : nullptr;
    engine::RectTransform* surface = canvas.GetComponent<engine::RectTransform>();
    if (camera == nullptr || surface == nullptr || !_rectTransform) {
        return;
    }
    const engine::Bounds bounds = box.GetVisibleBounds();
    // The centre plus half the height is the box's top edge: a centre at y 2 with a half height of
    // 0.5 gives 2.5, and HeightAboveBox is added to that.
    const engine::Vector3 anchor = bounds.Center() + engine::Vector3(0.0f, bounds.Extents().y + HeightAboveBox, 0.0f);
    const engine::Vector3 screen = camera->WorldToScreenPoint(anchor);
    engine::Vector2 local;
    // The point goes from the world to the screen through the room camera, then into the canvas's
    // local plane through the canvas's event camera, and back to a world position on that plane.
    if (engine::RectTransform::ScreenPointToLocalPoint(*surface, {screen.x, screen.y}, canvas.EventCamera(), local)) {
        _rectTransform->GetTransform().SetPosition(surface->GetTransform().TransformPoint({local.x, local.y, 0.0f}));
    }
}

// Animates the parts and the popup as a whole side by side. They share one id, so showing the
// popup again first stops everything still running from the last time. Without GameSettings a
// default-constructed set supplies the timings.
void PremiumBoxPopup::PopIn() {
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    const GameSettings defaults;
    const GameSettings& tuning = settings != nullptr ? *settings : defaults;
    const float step = tuning.OpenElementDelay;
    const float time = tuning.OpenElementTime;
    const engine::TweenId id(this);
    engine::Tweens::Kill(id);
    for (engine::Component* element :
         {static_cast<engine::Component*>(_icon.Get()), static_cast<engine::Component*>(_text.Get())}) {
        if (element != nullptr) {
            PopElement(element->GetTransform(), time, step * IconDelaySteps, id);
        }
    }
    if (_button) {
        PopElement(_button->GetTransform(), time, step * ButtonDelaySteps, id);
    }
    if (_close) {
        PopElement(_close->GetTransform(), time, step * CloseDelaySteps, id);
    }
    engine::Transform& popup = GetTransform();
    popup.SetLocalScale(tuning.OpenStartScale);
    engine::TransformTweens::Scale(popup, tuning.OpenScale1, tuning.OpenScale1Time)
        .SetEase(tuning.OpenScale1Easing)
        .SetId(id);
    // Delayed by exactly the first tween's duration, so the second scale begins where the first
    // one ends.
    engine::TransformTweens::Scale(popup, tuning.OpenScale2, tuning.OpenScale2Time)
        .SetEase(tuning.OpenScale2Easing)
        .SetDelay(tuning.OpenScale1Time)
        .SetId(id);
}

void PremiumBoxPopup::OnTicketAdUseCompleted(bool, bool isWatched) {
    // Copied first: the box's answer may show the popup again with a new callback.
    if (std::function<void(bool)> onClosed = _onClosed) {
        onClosed(isWatched);
    }
    // After an attempt that was not completed the popup is not hidden here and keeps its callback,
    // so the player can try again and the caller is told again.
    if (isWatched) {
        Hide();
    }
}

// Drops the callback without running it, so closing by a tap, by the close button or by a lapsed
// offer tells the caller nothing.
void PremiumBoxPopup::Hide() {
    _onClosed = {};
    _box = {};
    _level = {};
    _stage = {};
    if (_tapDetector) {
        _tapDetector->GetSceneObject().SetActive(false);
    }
    GetSceneObject().SetActive(false);
}

} // namespace stowly
