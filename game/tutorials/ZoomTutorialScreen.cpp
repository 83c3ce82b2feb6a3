/*
 * Plays the pinch lesson's entrance, waits for a tap or the back button, and fades out.
 * `HandleCreated` wires the tap detector, `OnLoaded` starts the staggered fades and the hand, and
 * both ways out meet in `Close`. The screen's own tweens carry a tag made from its address, which
 * lets `Close` stop whatever part of the entrance is still running before its own fade begins.
 */
#include "game/tutorials/ZoomTutorialScreen.h"

#include <memory>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/input/ScreenTapDetector.h"
#include "game/screens/ScreenMotion.h"
#include "game/tutorials/ClickTutorial.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"

namespace stowly {

namespace {

using Motion = ScreenMotion;

/// The hand stays where the screen's layout put it.
struct AtAuthoredPlace final : ClickTutorial::Params {
    // The position is fixed when the screen loads, so there is nothing to follow from frame to
    // frame.
    bool IsTrackingEnabled() const override { return false; }
    engine::Vector3 GetPosition() override { return Position; }
    engine::Vector3 Position;
};

void FadeIn(engine::CanvasGroup* group, float duration, float delay, engine::Ease ease, const void* owner) {
    if (group == nullptr) {
        return;
    }
    // Set at once rather than by the tween, so the part stays invisible during its delay instead
    // of showing at its authored alpha until the fade starts.
    group->SetAlpha(0.0f);
    Motion::Fade(*group, 1.0f, duration, ease).SetDelay(delay).SetId(Motion::TagOf(owner));
}

} // namespace

void ZoomTutorialScreen::Describe(engine::TypeBuilder<ZoomTutorialScreen>& type) {
    type.Base<Base>();
    type.Field("_shade", &ZoomTutorialScreen::_shade);
    type.Field("_description", &ZoomTutorialScreen::_description);
    type.Field("_closeText", &ZoomTutorialScreen::_closeText);
    type.Field("_pointer", &ZoomTutorialScreen::_pointer);
    type.Field("_tapDetector", &ZoomTutorialScreen::_tapDetector);
}

void ZoomTutorialScreen::HandleCreated() {
    Base::HandleCreated();
    if (ScreenTapDetector* detector = _tapDetector.Get()) {
        detector->Tap.Subscribe(*this, [this] { Close(); });
    }
}

void ZoomTutorialScreen::OnLoaded(std::any parameters) {
    Base::OnLoaded(std::move(parameters));
    // Settles the layout before the hand's anchored position is read below.
    ForceRebuildLayoutImmediate();
    FadeIn(_shade.Get(), ShadeFadeSeconds, 0.0f, engine::Ease::OutQuad, this);
    if (engine::CanvasGroup* description = _description.Get()) {
        // Fade and pop start together at 0.1 s; the fade ends at 0.4 s and the scaling at 0.5 s.
        FadeIn(description, DescriptionFadeSeconds, DescriptionDelay, engine::Ease::OutSine, this);
        Motion::PopIn(description->GetTransform(), DescriptionScaleSeconds, DescriptionDelay, this);
    }
    if (ClickTutorial* pointer = _pointer.Get()) {
        auto params = std::make_shared<AtAuthoredPlace>();
        if (const engine::RectTransform* hand = pointer->HandTransform()) {
            // Showing the hand takes a position from its parameters, so the authored one is read
            // back and handed over to keep the hand in place.
            const engine::Vector2 authored = hand->AnchoredPosition();
            params->Position = {authored.x, authored.y, 0.0f};
        }
        params->ClicksCount = PointerClicks;
        params->Delay = PointerDelay;
        pointer->Show(params);
    }
    // Comes last, from 1.0 s to 1.4 s, when the shade and the description have finished their
    // entrance.
    FadeIn(_closeText.Get(), CloseTextFadeSeconds, CloseTextDelay, engine::Ease::OutSine, this);
}

void ZoomTutorialScreen::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
    Close();
}

void ZoomTutorialScreen::KillTweens() {
    engine::Tweens::Kill(Motion::TagOf(this));
}

void ZoomTutorialScreen::Close(std::any result) {
    // Taps and back presses can arrive during the closing fade; this check keeps them from
    // starting it again.
    if (IsClosing()) {
        return;
    }
    ClosingStarted();
    // An entrance tween left running would go on raising alphas while the screen fades out. The
    // hand is hidden by its own call below.
    KillTweens();
    if (ClickTutorial* pointer = _pointer.Get()) {
        pointer->Hide();
    }
    Motion::CloseAfterFade(*this, GetComponent<engine::CanvasGroup>(), CloseFadeSeconds, 0.0f, engine::Ease::OutQuad,
                           std::move(result));
}

} // namespace stowly
