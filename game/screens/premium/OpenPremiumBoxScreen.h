#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "ui/screens/UIScreen.h"

namespace engine {
class CanvasGroup;
class Text;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ads {
class IAdsImpressionResult;
}
namespace quillora::ui {
class QuillButton;
class RewardedVideoButtonModule;
} // namespace quillora::ui

namespace stowly {

namespace premium {

/// The older premium-box offer opens with nothing.
struct OpenPremiumBoxInput {};

/// Whether the player earned the box.
struct OpenPremiumBoxOutput {
    bool ShouldOpenBox = false;
};

} // namespace premium

/// The older premium-box offer: a text and a plain rewarded-video button; a close button shows after
/// `CloseButtonDelay`. A watched video closes with the box, the close button without; an unwatched video changes
/// nothing. Opened through `Show` from the scene "OpenPremiumBoxScreen"; every animation runs on real time.
class OpenPremiumBoxScreen final
    : public quillora::ui::UIScreen<OpenPremiumBoxScreen, std::shared_ptr<premium::OpenPremiumBoxInput>,
                                    premium::OpenPremiumBoxOutput> {
public:
    using Input = premium::OpenPremiumBoxInput;
    using Output = premium::OpenPremiumBoxOutput;
    using Base = quillora::ui::UIScreen<OpenPremiumBoxScreen, std::shared_ptr<Input>, Output>;

    static constexpr const char* Placement = "ad_rewarded_premium_box";
    static constexpr float CloseButtonDelay = 3.0f;
    static constexpr float Duration = 0.5f;
    static constexpr engine::Ease ShowEase = engine::Ease::OutBack;
    static constexpr engine::Ease FadeInEase = engine::Ease::OutQuad;
    static constexpr engine::Ease HideEase = engine::Ease::InBack;
    static constexpr engine::Ease FadeOutEase = engine::Ease::InQuad;

    /// "_shade", "_text", "_openBoxButton", "_closeButton".
    static void Describe(engine::TypeBuilder<OpenPremiumBoxScreen>& type);

    void OnLoaded(std::shared_ptr<Input> input) override;
    /// Animates out and closes with `output`.
    void Close(Output output = {}) override;
    /// Swallowed while anything is not interactable yet; else the close button's press.
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;

    void OnCloseButtonClicked();
    void OnAdImpressionCompleted(quillora::ui::RewardedVideoButtonModule& module,
                                 const quillora::ads::IAdsImpressionResult& result);
    const Output& Result() const { return _result; }

protected:
    void HandleCreated() override;

private:
    void CloseWith(bool shouldOpenBox);
    void KillTweens();

    engine::Ref<engine::CanvasGroup> _shade;
    engine::Ref<engine::Text> _text;
    engine::Ref<quillora::ui::RewardedVideoButtonModule> _openBoxButton;
    engine::Ref<quillora::ui::QuillButton> _closeButton;
    std::shared_ptr<Input> _params;
    Output _result;
};

} // namespace stowly
