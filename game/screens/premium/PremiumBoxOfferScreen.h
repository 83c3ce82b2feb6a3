#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "ui/screens/UIScreen.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class QuillButton;
}

namespace stowly {

class TicketRewardedVideoButtonModule;

namespace premium {

/// The premium-box offer opens with nothing.
struct PremiumBoxOfferInput {};

/// Whether the player earned the box.
struct PremiumBoxOfferOutput {
    bool ShouldOpenBox = false;
};

} // namespace premium

/// The premium-box offer: the box, a header, a description and a button that spends a ticket or plays a rewarded
/// video; a close button shows after `CloseButtonDelay`. A spent ticket or a watched video closes with the box, the
/// close button without. Opened through `Show` from the scene "PremiumBoxOfferScreen"; every animation runs on real
/// time.
class PremiumBoxOfferScreen final
    : public quillora::ui::UIScreen<PremiumBoxOfferScreen, std::shared_ptr<premium::PremiumBoxOfferInput>,
                                    premium::PremiumBoxOfferOutput> {
public:
    using Input = premium::PremiumBoxOfferInput;
    using Output = premium::PremiumBoxOfferOutput;
    using Base = quillora::ui::UIScreen<PremiumBoxOfferScreen, std::shared_ptr<Input>, Output>;

    static constexpr const char* Placement = "ad_rewarded_premium_box";
    static constexpr float CloseButtonDelay = 3.0f;
    static constexpr float Duration = 0.5f;
    static constexpr engine::Ease FadeInEase = engine::Ease::OutQuad;
    static constexpr engine::Ease FadeOutEase = engine::Ease::InQuad;

    /// "_shade", "_header", "_description", "_giftRewardedVideoButton", "_closeButton", "_box".
    static void Describe(engine::TypeBuilder<PremiumBoxOfferScreen>& type);

    void OnLoaded(std::shared_ptr<Input> input) override;
    /// Animates out and closes with `output`.
    void Close(Output output = {}) override;
    /// Swallowed while anything is not interactable yet; else the close button's press.
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;

    void OnCloseButtonClicked();
    /// A spent ticket or a watched video (`isWatched`) closes with the box; an unwatched video without it.
    void OnTicketAdUseCompleted(bool isTicket, bool isWatched);
    const Output& Result() const { return _result; }

protected:
    void HandleCreated() override;

private:
    void KillTweens();
    void PopIn(engine::Transform& transform, float delay);
    void PopOut(engine::Transform& transform, float delay);

    engine::Ref<engine::CanvasGroup> _shade;
    engine::Ref<engine::Text> _header;
    engine::Ref<engine::Text> _description;
    engine::Ref<TicketRewardedVideoButtonModule> _giftRewardedVideoButton;
    engine::Ref<quillora::ui::QuillButton> _closeButton;
    engine::Ref<engine::Image> _box;
    std::shared_ptr<Input> _params;
    Output _result;
};

} // namespace stowly
