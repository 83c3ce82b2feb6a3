#pragma once

#include <memory>

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "toolkit/haptics/HapticFeedbackType.h"

namespace engine {
class Collider;
class PointerEventData;
class SpriteRenderer;
class Texture2D;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

class Room;
class Stuff;

/// A sprite button standing in the room that leads to another room of a multi-room level. It swells while pressed,
/// clicks with a haptic and a sound, and marks its room while that room holds misplaced items. The level links it to
/// its room and listens to `Clicked`. Main thread only.
class RoomButton final : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler {
public:
    static constexpr float InvalidPulseScale = 1.1f;
    static constexpr float InvalidPulseDuration = 0.5f; // seconds
    /// The icon's alpha while the button does not lead anywhere.
    static constexpr float InactiveIconAlpha = 0.25f;

    /// Stored under "_pressScale", "_pressDuration", "linkedRoom", "invalidStrokeColor", "sprite", "icon",
    /// "invalidIndicator", "IsInteractable", "_pressDownFeedback", "_goesUpFeedback" and "_muteSfx".
    static void Describe(engine::TypeBuilder<RoomButton>& type);

    /// The active look (true) leads to the next room: active sprite, opaque icon, interactable; else the inactive
    /// sprite, a faint icon and not interactable.
    void ShowAsActive(bool value);
    /// Stops the running scale animation and grows to the press scale, or shrinks back to 1, over the press
    /// duration.
    void ScaleToPress();
    void ScaleToNormal();
    /// The press haptic, when haptics are on.
    void HapticFeedback();
    /// The default button click, unless muted.
    void PlaySound();
    /// An item dragged over or off the button (interactable buttons swell while one is over them).
    void StuffOverTheButtonBegin();
    void StuffOverTheButtonEnd();
    void RaiseStuffIsDroppedEvent(Stuff& stuff);

    /// Down and up act only while interactable; a click always raises `Clicked`, then plays haptic and sound.
    void HandlePointerDown(engine::PointerEventData& data) override;
    void HandlePointerUp(engine::PointerEventData& data) override;
    void HandlePointerClick(engine::PointerEventData& data) override;

    Room* LinkedRoom() const { return linkedRoom.Get(); }
    void SetLinkedRoom(Room* room);
    /// The button's collider, looked up on first use.
    engine::Collider* GetCollider();
    void SetSprites(std::shared_ptr<engine::Texture2D> active, std::shared_ptr<engine::Texture2D> inactive);

    engine::Event<RoomButton&, engine::PointerEventData&> PressedDown;
    engine::Event<RoomButton&, engine::PointerEventData&> GoesUp;
    engine::Event<RoomButton&, engine::PointerEventData&> Clicked;
    engine::Event<RoomButton&, Stuff&> StuffIsDropped;

    /// Written by the level.
    engine::Ref<Room> linkedRoom;
    engine::Color invalidStrokeColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    bool IsInteractable = true;

protected:
    void HandleStarted() override;
    void HandleUpdate() override;
    void HandleDestroyed() override;

private:
    void ScaleTo(const engine::Vector3& scale);

    engine::Vector2 _pressScale{1.1f, 1.1f};
    float _pressDuration = 0.1f; // seconds
    engine::Tween _tween;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::SpriteRenderer> invalidIndicator;
    engine::Ref<engine::Collider> _collider;
    std::shared_ptr<engine::Texture2D> activeSprite;
    std::shared_ptr<engine::Texture2D> inactiveSprite;
    quillora::HapticFeedbackType _pressDownFeedback = quillora::HapticFeedbackType::LightImpact;
    quillora::HapticFeedbackType _goesUpFeedback = quillora::HapticFeedbackType::SoftLightImpact;
    double _pressTime = 0.0;
    bool _muteSfx = false;
};

} // namespace stowly
