#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/gifts/GiftViewType.h"
#include "game/records/Currency.h"
#include "game/records/GiftType.h"
#include "ui/screens/UIScreen.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class ISprite;
class RectTransform;
class Text;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class LocalizedTextModule;
class QuillButton;
} // namespace quillora::ui

namespace stowly {

class Announcer;
class BaseGiftController;
class Confetti;
class GiftBoxController;
class GiftItemController;
class TicketCurrencyRewardControl;
class TicketRewardedVideoButtonModule;

namespace result {

/// What the result screen opens with; the defaults are those of an empty record.
struct ResultScreenInput {
    static void Describe(engine::TypeBuilder<ResultScreenInput>& type);

    stowly::Currency Currency = stowly::Currency::Gems;
    /// Replaces the reward control's caption when not empty.
    std::string RewardText;
    /// Base amount of the main reward.
    int Reward = 0;
    /// Factor paid for a ticket or a watched video; what the multiplied offer shows.
    int RewardMultiplier = 3;
    /// Stars paid with either choice.
    int StarsReward = 0;
    /// Number of star images shown.
    int LevelSize = 0;
    bool AllowToShowRateApp = true;
    /// Carried for the caller; the screen does not read it.
    bool ShowInterstitial = true;
    /// Shows the gift progress instead of the photo.
    bool ShowGiftProgress = false;
    stowly::GiftViewType GiftViewType = stowly::GiftViewType::GiftItem;
    stowly::GiftType GiftType = stowly::GiftType::TempGift1;
    /// Progress before this level and progress added by it, each in [0, 1].
    float GiftProgress = 0.0f;
    float GiftProgressDiff = 0.0f;
    /// A full gift must be bought with a ticket or a video.
    bool GiftForRewardedVideo = false;
    /// Photo of the finished room; none shows the screen's own picture.
    std::shared_ptr<engine::ISprite> RoomPhoto;
};

/// What the result screen closes with: the amounts it paid and whether the full gift was taken.
struct ResultScreenOutput {
    int Reward = 0;
    int StarsReward = 0;
    bool IsGiftUnlocked = false;

    bool operator==(const ResultScreenOutput&) const = default;
};

} // namespace result

/// The level-complete screen: the room photo and its size in stars, the gem reward once or multiplied for a ticket
/// or a video, paid into the save record by the screen itself with currency flying into the HUD, an optional app
/// review, then closing with what it paid. It pays once: from the payment on it takes no input. Opened by the game
/// manager through `Show(input, callback)` from the scene "ResultScreen". Every animation runs on real time.
class ResultScreen final : public quillora::ui::UIScreen<ResultScreen, std::shared_ptr<result::ResultScreenInput>,
                                                         result::ResultScreenOutput> {
public:
    using Input = result::ResultScreenInput;
    using Output = result::ResultScreenOutput;
    using Base = quillora::ui::UIScreen<ResultScreen, std::shared_ptr<Input>, Output>;

    static constexpr float CloseButtonDelay = 3.0f;
    static constexpr float Duration = 0.5f;
    static constexpr const char* CurrencyPlacement = "result";
    static constexpr const char* X3CurrencyPlacement = "result_x3";
    static constexpr const char* RewardedPlacement = "ad_rewarded_gems_x3";
    static constexpr const char* GiftRewardedPlacement = "ad_rewarded_gift";
    static constexpr float BannerLift = 120.0f;
    static constexpr float CountUpSeconds = 1.5f;
    static constexpr float CloseDelay = 0.5f;

    static void Describe(engine::TypeBuilder<ResultScreen>& type);

    /// Fills the screen from `input` (defaults for null) and animates it in.
    void OnLoaded(std::shared_ptr<Input> input) override;
    /// Animates out and closes with `output`; an empty output (as the screen stack closes with) stands for the one
    /// the screen has built.
    void Close(Output output = {}) override;
    /// Swallowed while the screen or its close button takes no input; else a click on the close button.
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;

    /// The close and next buttons: declines the gift while the gift offer shows, else pays the base reward.
    void OnCloseButtonClicked();
    /// A watched video or a spent ticket pays the multiplied reward; anything else changes nothing.
    void OnTicketAdUseCompleted(bool isTicket, bool isWatched);
    /// A watched gift video (or ticket) takes the gift; else declines it.
    void OnGiftTicketAdUseCompleted(bool isTicket, bool isWatched);

    /// The parameters it opened with (null before `OnLoaded`) and the output it will close with.
    const Input* Parameters() const { return _params.get(); }
    const Output& Result() const { return _result; }

    /// The gift view for a view type: `engine::NotSupportedError` "Gift type '{0}' is not implemented." for any
    /// other value.
    BaseGiftController* GetGiftController(GiftViewType type) const;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void AnimateIn();
    void ShowRoomPhoto(float delay);
    void ShowGiftProgress(float delay);
    void ShowCurrencyRewardControl(float delay);
    void ShowGiftOffer(float delay);
    void ShowCloseButton();
    void SetGiftOfferResult(bool isUnlocked, float delay);
    void GiveReward(int reward, int starsReward, const std::string& currencyPlacement);
    void InternalClose(Output output, float delay);
    void FinishClosing(Output output, float delay);
    void KillTweens();
    void DoShow(engine::Transform& transform, float duration, float delay);
    void DoHide(engine::Transform& transform, float duration, float delay);
    void LiftForBanner();
    engine::Vector3 RewardSourcePosition() const;

    engine::Ref<engine::CanvasGroup> _shade;
    engine::Ref<engine::Text> _caption;
    engine::Ref<engine::Text> _giftPercent;
    engine::Ref<GiftItemController> _giftViewController;
    engine::Ref<GiftBoxController> _giftBoxController;
    engine::Ref<Announcer> _announcer;
    engine::Ref<TicketCurrencyRewardControl> _ticketCurrencyRewardControl;
    engine::Ref<TicketRewardedVideoButtonModule> _giftRewardedVideoButton;
    engine::Ref<quillora::ui::QuillButton> _nextButton;
    engine::Ref<quillora::ui::QuillButton> _closeButton;
    engine::Ref<quillora::ui::QuillButton> _galleryButton;
    engine::Ref<quillora::ui::LocalizedTextModule> _closeButtonText;
    engine::Ref<engine::Image> _roomPhoto;
    engine::Ref<engine::Graphic> _roomPhotoBorder;
    engine::Ref<engine::RectTransform> _starsRoot;
    std::vector<engine::Ref<engine::Graphic>> _stars;
    engine::Ref<Confetti> _confetti;

    std::shared_ptr<Input> _params;
    Output _result;
    engine::Ref<BaseGiftController> _giftController;
    bool _paid = false;
};

} // namespace stowly
