/*
 * Turns pointer events and dragged items on a room's button into scale animation, events, haptics
 * and sound. ShowAsActive sets the look and the IsInteractable flag that gates the press and
 * drag-over reactions, while clicks and drops are raised whatever the flag says. Press, release
 * and drag-over all scale through ScaleTo, which keeps a single tween handle. Separately,
 * HandleUpdate polls the linked room and switches the invalid indicator on or off.
 */
#include "game/screens/hud/RoomButton.h"

#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/level/Room.h"
#include "toolkit/audio/AudioLibrary.h"
#include "toolkit/audio/AudioService.h"
#include "toolkit/haptics/HapticService.h"
#include "ui/controls/QuillButton.h"

namespace stowly {

void RoomButton::Describe(engine::TypeBuilder<RoomButton>& type) {
    type.Field("_pressScale", &RoomButton::_pressScale);
    type.Field("_pressDuration", &RoomButton::_pressDuration);
    type.Field("linkedRoom", &RoomButton::linkedRoom);
    type.Field("invalidStrokeColor", &RoomButton::invalidStrokeColor);
    type.Field("sprite", &RoomButton::sprite);
    type.Field("icon", &RoomButton::icon);
    type.Field("invalidIndicator", &RoomButton::invalidIndicator);
    type.Field("IsInteractable", &RoomButton::IsInteractable);
    quillora::ui::DescribeHapticField(type, "_pressDownFeedback", &RoomButton::_pressDownFeedback);
    quillora::ui::DescribeHapticField(type, "_goesUpFeedback", &RoomButton::_goesUpFeedback);
    type.Field("_muteSfx", &RoomButton::_muteSfx);
}

void RoomButton::HandleStarted() {
    // The endless pulse goes to 1.1 and back, half a second each way, so one cycle takes 1 s. It
    // is started once here; HandleUpdate only toggles whether the indicator is active.
    if (invalidIndicator) {
        engine::Transform& indicator = invalidIndicator->GetTransform();
        engine::TransformTweens::Scale(indicator, InvalidPulseScale, InvalidPulseDuration)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void RoomButton::HandleUpdate() {
    if (invalidIndicator) {
        const Room* room = linkedRoom.Get();
        // A button without a room counts as valid, so its indicator stays hidden.
        const bool invalid = room != nullptr && room->InvalidStuffCount > 0;
        // SetActive is called only when the state really changes, not every frame.
        if (invalidIndicator->GetSceneObject().ActiveSelf() != invalid) {
            invalidIndicator->GetSceneObject().SetActive(invalid);
        }
    }
}

void RoomButton::HandleDestroyed() {
    _tween.Kill();
}

void RoomButton::SetLinkedRoom(Room* room) {
    linkedRoom = engine::Ref<Room>(room);
}

engine::Collider* RoomButton::GetCollider() {
    // A lookup that finds nothing is not remembered, so the next call searches again.
    if (!_collider) {
        _collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    }
    return _collider.Get();
}

// Only stores the textures; the sprite on screen changes at the next ShowAsActive.
void RoomButton::SetSprites(std::shared_ptr<engine::Texture2D> active, std::shared_ptr<engine::Texture2D> inactive) {
    activeSprite = std::move(active);
    inactiveSprite = std::move(inactive);
}

void RoomButton::ShowAsActive(bool value) {
    if (sprite) {
        sprite->SetSprite(value ? activeSprite : inactiveSprite);
    }
    if (icon) {
        icon->SetColor(engine::Color(1.0f, 1.0f, 1.0f, value ? 1.0f : InactiveIconAlpha));
    }
    IsInteractable = value;
}

void RoomButton::ScaleTo(const engine::Vector3& scale) {
    // The previous tween must stop first, or a quick press and release would leave two tweens
    // driving the same scale.
    _tween.Kill();
    _tween = engine::TransformTweens::Scale(GetTransform(), scale, _pressDuration);
}

void RoomButton::ScaleToPress() {
    ScaleTo(engine::Vector3(_pressScale.x, _pressScale.y, 1.0f));
}

void RoomButton::ScaleToNormal() {
    ScaleTo(engine::Vector3::One());
}

void RoomButton::HapticFeedback() {
    quillora::IHapticService& haptics = quillora::HapticService::Instance();
    if (haptics.IsEnabled()) {
        haptics.DoFeedback(_pressDownFeedback);
        _pressTime = engine::Time::RealtimeSinceStartup();
    }
}

void RoomButton::PlaySound() {
    if (!_muteSfx) {
        quillora::AudioService::Instance().PlaySfx(quillora::AudioLibrary::Instance().DefaultButtonClick());
    }
}

void RoomButton::StuffOverTheButtonBegin() {
    if (IsInteractable) {
        ScaleToPress();
    }
}

// Unlike the begin call this has no interactable check, so a button that turned inactive under a
// dragged item still shrinks back.
void RoomButton::StuffOverTheButtonEnd() {
    ScaleToNormal();
}

void RoomButton::RaiseStuffIsDroppedEvent(Stuff& stuff) {
    StuffIsDropped.Raise(*this, stuff);
}

void RoomButton::HandlePointerDown(engine::PointerEventData& data) {
    if (IsInteractable) {
        PressedDown.Raise(*this, data);
        ScaleToPress();
    }
}

void RoomButton::HandlePointerUp(engine::PointerEventData& data) {
    if (IsInteractable) {
        GoesUp.Raise(*this, data);
        ScaleToNormal();
    }
}

// Listeners run before the haptic and the sound, so whatever they change has already happened when
// the feedback plays.
void RoomButton::HandlePointerClick(engine::PointerEventData& data) {
    Clicked.Raise(*this, data);
    HapticFeedback();
    PlaySound();
}

} // namespace stowly
