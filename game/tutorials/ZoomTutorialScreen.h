#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "ui/screens/UIScreen.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace stowly {

class ClickTutorial;
class ScreenTapDetector;

/// The screen that teaches the pinch: a shade, a description that pops in, a hand that taps twice on the spot it
/// was placed at, and a close hint that fades in after a second. A tap anywhere on it or the back button closes it.
/// Opened through `Show()` from the scene "ZoomTutorialScreen". Every animation runs on real time.
class ZoomTutorialScreen final : public quillora::ui::UIScreen<ZoomTutorialScreen> {
public:
    using Base = quillora::ui::UIScreen<ZoomTutorialScreen>;

    static void Describe(engine::TypeBuilder<ZoomTutorialScreen>& type);

    static constexpr float ShadeFadeSeconds = 0.3f;
    static constexpr float DescriptionDelay = 0.1f;
    static constexpr float DescriptionFadeSeconds = 0.3f;
    static constexpr float DescriptionScaleSeconds = 0.4f;
    static constexpr int PointerClicks = 2;
    static constexpr float PointerDelay = 0.5f;
    static constexpr float CloseTextDelay = 1.0f;
    static constexpr float CloseTextFadeSeconds = 0.4f;
    static constexpr float CloseFadeSeconds = 0.3f;

    /// Animates the screen in and starts the hand.
    void OnLoaded(std::any parameters) override;
    /// The back button closes the screen; the press goes no further.
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;
    /// Hides the hand, fades the whole screen out and then closes it; a second call changes nothing.
    void Close(std::any result = {}) override;

    ClickTutorial* Pointer() const { return _pointer.Get(); }

protected:
    void HandleCreated() override;

private:
    void KillTweens();

    engine::Ref<engine::CanvasGroup> _shade;
    engine::Ref<engine::CanvasGroup> _description;
    engine::Ref<engine::CanvasGroup> _closeText;
    engine::Ref<ClickTutorial> _pointer;
    engine::Ref<ScreenTapDetector> _tapDetector;
};

} // namespace stowly
