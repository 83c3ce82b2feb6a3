/*
 * Shows a hand image under the first finger while it touches the screen. The component registers
 * itself as the scene's instance when started, hides its images and switches its object off; the
 * static methods later switch it on with a chosen look or off again. Contact events show and hide
 * the chosen image with a short scale tween, and the update moves it in between. The finger is
 * listened to in development builds only.
 */
#include "game/effects/HandForCreatives.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/input/InputAction.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/input/GameplayInputActions.h"
#include "game/input/UserInputController.h"
#include "game/level/Level.h"
#include "toolkit/settings/QuillGameSettings.h"

namespace stowly {

void HandForCreatives::Describe(engine::TypeBuilder<HandForCreatives>& type) {
    type.Field("hands", &HandForCreatives::hands);
}

HandForCreatives::HandForCreatives() = default;
HandForCreatives::~HandForCreatives() = default;

// Does nothing until the scene's hand has started, because the instance is registered only then.
void HandForCreatives::EnableHand(HandType type) {
    if (HandForCreatives* hand = Instance()) {
        hand->GetSceneObject().SetActive(true);
        hand->Select(type);
    }
}

void HandForCreatives::DisableHand() {
    if (HandForCreatives* hand = Instance()) {
        hand->GetSceneObject().SetActive(false);
    }
}

void HandForCreatives::HideAllHands() {
    for (const auto& image : hands) {
        if (image) {
            image->GetSceneObject().SetActive(false);
        }
    }
}

// All images are hidden, the chosen one included; it appears at the next touch. An index past the
// list, such as 5 with five images, leaves no current hand.
void HandForCreatives::Select(HandType type) {
    HideAllHands();
    const auto index = static_cast<std::size_t>(type);
    _currentHand = index < hands.size() ? hands[index] : engine::Ref<engine::Image>();
}

void HandForCreatives::HandleStarted() {
    _instance = this;
    if (const auto* rect = GetComponent<engine::RectTransform>()) {
        _screenSize = rect->GetRect().Size();
    }
    const auto settings = quillora::QuillGameSettings::Instance();
    if (settings != nullptr && settings->IsDevelopmentBuild()) {
        // In other builds the input stays null, so no contact handler is subscribed and the update
        // does nothing.
        _input = std::make_unique<GameplayInputActions>();
        _input->FirstFingerContact().started.Subscribe(*this, [this](const auto&) { OnContactStarted(); });
        _input->FirstFingerContact().canceled.Subscribe(*this, [this](const auto&) { OnContactEnded(); });
        _input->Enable();
    }
    HideAllHands();
    GetSceneObject().SetActive(false);
}

void HandForCreatives::OnContactStarted() {
    engine::Image* hand = _currentHand.Get();
    // The subscriptions made at start do not depend on the object being active, so a touch while
    // the hand is disabled is turned away here.
    if (hand == nullptr || !GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    _touchDetected = true;
    hand->GetSceneObject().SetActive(true);
    // Placed at once, so that the image does not show at the spot of the previous touch until the
    // next update.
    Follow(_input->FirstFingerPos().ReadValue<engine::Vector2>());
    engine::Transform& transform = hand->GetTransform();
    // A new press may come during the 0.1 second vanishing; killing that tween keeps its
    // completion from hiding the hand just shown.
    engine::Tweens::KillTarget(transform);
    transform.SetLocalScale(engine::Vector3(PressScale, PressScale, PressScale));
    engine::TransformTweens::Scale(transform, 1.0f, AppearSeconds).SetEase(engine::Ease::OutQuad);
}

void HandForCreatives::OnContactEnded() {
    // Cleared before the check for a hand, so the following stops even if none is selected.
    _touchDetected = false;
    engine::Image* hand = _currentHand.Get();
    if (hand == nullptr) {
        return;
    }
    engine::Ref<engine::Image> target(*hand);
    engine::Transform& transform = hand->GetTransform();
    engine::Tweens::KillTarget(transform);
    engine::TransformTweens::Scale(transform, PressScale, VanishSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([target] {
            if (target) {
                target->GetSceneObject().SetActive(false);
            }
        });
}

void HandForCreatives::HandleUpdate() {
    if (_touchDetected && _input != nullptr) {
        Follow(_input->FirstFingerPos().ReadValue<engine::Vector2>());
    }
}

void HandForCreatives::Follow(const engine::Vector2& screenPosition) {
    engine::Image* hand = _currentHand.Get();
    auto* rect = hand != nullptr ? hand->GetComponent<engine::RectTransform>() : nullptr;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    if (rect == nullptr || width <= 0.0f || height <= 0.0f) {
        return;
    }
    // Turns pixels into an offset from the screen centre in the units of the hand's own rectangle.
    // On a 1000 by 2000 screen with a 1080 by 2160 rectangle, a touch at (750, 500) gives (270,
    // -540).
    engine::Vector2 position((screenPosition.x / width - 0.5f) * _screenSize.x,
                             (screenPosition.y / height - 0.5f) * _screenSize.y);
    const Level* level = Level::Current();
    const UserInputController* input = level != nullptr ? level->UserInput() : nullptr;
    if (input != nullptr && input->DraggedStuff() != nullptr) {
        // While something is dragged the hand sits 60 units higher, so -540 becomes -480.
        position.y += DragLift;
    }
    rect->SetAnchoredPosition(position);
}

void HandForCreatives::HandleDestroyed() {
    // Only the registered hand clears the instance, so destroying another one leaves it in place.
    if (_instance.Is(this)) {
        _instance = {};
    }
}

} // namespace stowly
