#pragma once

#include <memory>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/screens/UIScreen.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora {
class Vfx;
}
namespace quillora::ui {
class QuillButton;
}

namespace stowly {

class Confetti;
class GiftBox;
class GiftsScreenItem;
class GiftsScreenItemsReel;
class TicketRewardedVideoButtonModule;

namespace gifts {

/// What the gift-box screen opens with.
struct GiftsScreenInput {
    static void Describe(engine::TypeBuilder<GiftsScreenInput>& type);

    /// Boxes given for nothing before the paid one; 2 after a VIP level. 0 or less starts with the paid box.
    int FreeItemsCount = 1;
};

/// The gift-box screen closes with nothing to report: what it gave is in the save record.
struct GiftsScreenOutput {
    bool operator==(const GiftsScreenOutput&) const = default;
};

} // namespace gifts

/// The gift-box screen shown after a level while items remain to collect: a box that opens onto a reel of nine
/// items, spun to a stop on one that joins the player's collection and flies off to the home icon. The first boxes are
/// free, one more costs a ticket or a video. Items the settings name in advance come out first. Opened by the game
/// manager through `Show(input, callback)` from the scene "GiftsScreen"; its callback runs once the screen is gone.
class GiftsScreen final
    : public quillora::ui::UIScreen<GiftsScreen, std::shared_ptr<gifts::GiftsScreenInput>, gifts::GiftsScreenOutput> {
public:
    using Input = gifts::GiftsScreenInput;
    using Output = gifts::GiftsScreenOutput;
    using Base = quillora::ui::UIScreen<GiftsScreen, std::shared_ptr<Input>, Output>;

    /// Items on a reel.
    static constexpr int DesiredItemsCount = 9;
    /// The analytics category of items collected here.
    static constexpr const char* Placement = "gift";
    /// Where the paid box's ticket or video is accounted.
    static constexpr const char* RewardedPlacement = "ad_rewarded_gift_box";
    /// Units the buttons rise when a banner shows below them.
    static constexpr float BannerLift = 100.0f;
    /// Seconds before the paid offer can be declined.
    static constexpr float CloseButtonDelay = 3.0f;

    static void Describe(engine::TypeBuilder<GiftsScreen>& type);

    /// Whether more than two catalogue items are still to collect: only then is the screen worth opening.
    static bool IsAvailable();

    /// Builds the first reel from `input` (defaults for null) and animates the screen in.
    void OnLoaded(std::shared_ptr<Input> input) override;
    /// Animates out and closes.
    void Close(Output output = {}) override;
    /// Closes while the screen and its close button take input; otherwise the press is swallowed.
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;

    /// Opens the box on show.
    void OnOpenButtonClicked();
    /// A spent ticket or a watched video opens the paid box; an unwatched video leaves the offer on screen.
    void OnTicketAdUseCompleted(bool isTicket, bool isWatched);
    void OnCloseButtonClicked();

    /// Boxes opened on this visit.
    int CollectedItemsCount() const { return _collectedItemsCount; }
    int FreeItemsCount() const { return _freeItemsCount; }
    /// The reel of the box on show; null before the scene's fields are read.
    GiftsScreenItemsReel* Reel() const;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void CreateItems(bool usePremiumItems);
    void AnimateIn();
    engine::Routine CollectItemRoutine();
    engine::Tween AnimateItemFlying(GiftsScreenItem& item);
    void ShowRewardedVideoButton(float delay);
    void HideRewardedVideoButton(float delay);
    /// The local depth of a rectangle: the items frame comes to the front while a won item flies.
    static float GetRectTransformZ(const engine::RectTransform& rect);
    static void SetRectTransformZ(engine::RectTransform& rect, float z);
    void ShowBox();
    void DoShow(engine::Transform& transform, float duration, float delay);
    void DoHide(engine::Transform& transform, float duration, float delay);
    void KillTweens();
    void StartCollecting();
    GiftBox* BoxOnShow() const;

    engine::Ref<engine::CanvasGroup> _shade;
    engine::Ref<engine::Text> _caption;
    engine::Ref<engine::Text> _description;
    engine::Ref<GiftsScreenItemsReel> _reel;
    engine::Ref<engine::RectTransform> _itemsFrame;
    engine::Ref<GiftBox> _giftBox1;
    engine::Ref<GiftBox> _giftBox2;
    engine::Ref<quillora::Vfx> _giftBoxVfx;
    engine::Ref<TicketRewardedVideoButtonModule> _rewardedVideoButton;
    engine::Ref<quillora::ui::QuillButton> _homeButton;
    engine::Ref<quillora::ui::QuillButton> _openButton;
    engine::Ref<quillora::ui::QuillButton> _closeButton;
    engine::Ref<Confetti> _confetti;

    engine::Ref<GiftBox> _giftBox;
    float _frameDefaultZ = 0.0f;
    int _freeItemsCount = 1;
    int _collectedItemsCount = 0;
    bool _opening = false;
};

} // namespace stowly
