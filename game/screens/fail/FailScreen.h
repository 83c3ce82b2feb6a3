#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "ui/screens/UIScreen.h"

namespace engine {
class CanvasGroup;
class RectTransform;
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

namespace fail {

/// What the fail screen opens with.
struct FailScreenInput {
    bool ShowSkipButton = false;
    /// Shows the interstitial "ad_interstitial_stuff_snap" before closing.
    bool ShowInterstitial = true;
};

/// How the player left the fail screen.
enum class FailScreenResultCode : int { Restart = 0, Skip = 1 };

/// What the fail screen closes with.
struct FailScreenOutput {
    FailScreenResultCode ResultCode = FailScreenResultCode::Restart;
};

} // namespace fail

/// The level-failed screen: restart the level, or skip it for a watched rewarded video; an interstitial may follow.
/// Opened by the game manager through `Show(input, callback)` from the scene "FailScreen". The back button is held
/// and does nothing. Every animation runs on real time.
class FailScreen final
    : public quillora::ui::UIScreen<FailScreen, std::shared_ptr<fail::FailScreenInput>, fail::FailScreenOutput> {
public:
    using Input = fail::FailScreenInput;
    using Output = fail::FailScreenOutput;
    using ResultCode = fail::FailScreenResultCode;
    using Base = quillora::ui::UIScreen<FailScreen, std::shared_ptr<Input>, Output>;

    static constexpr const char* SkipPlacement = "ad_rewarded_skip_level";
    static constexpr const char* InterstitialPlacement = "ad_interstitial_stuff_snap";
    static constexpr float BannerLift = 100.0f;
    static constexpr float Duration = 0.4f;

    static void Describe(engine::TypeBuilder<FailScreen>& type);

    /// Fills the screen from `input` (defaults for null) and animates it in.
    void OnLoaded(std::shared_ptr<Input> input) override;
    /// Animates out and closes with `output`.
    void Close(Output output = {}) override;

    /// Restart: closes with `Restart`.
    void OnRestartButtonClicked();
    /// A watched skip video closes with `Skip`; anything else changes nothing.
    void OnAdImpressionCompleted(quillora::ui::RewardedVideoButtonModule& module,
                                 const quillora::ads::IAdsImpressionResult& result);

    const Input* Parameters() const { return _params.get(); }

protected:
    void HandleCreated() override;

private:
    void InternalClose(Output output, float delay);
    void CloseAfterInterstitial(Output output);
    void KillTweens();
    void DoShow(engine::Transform& transform, float duration, float delay);
    void DoHide(engine::Transform& transform, float duration, float delay);

    engine::Ref<engine::CanvasGroup> _shade;
    engine::Ref<engine::RectTransform> _textHolder;
    engine::Ref<engine::Text> _text;
    engine::Ref<quillora::ui::QuillButton> _restartButton;
    engine::Ref<quillora::ui::RewardedVideoButtonModule> _skipButton;
    std::shared_ptr<Input> _params;
};

} // namespace stowly
