#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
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
class TicketRewardedVideoButtonModule;
}

namespace stowly::city {

class Order;

/// The card of the start-level popup: the room's name and size, the customer, the gem reward and the start and close
/// buttons; a VIP card starts through a ticket or a rewarded video. Its tweens run on real time with the window as
/// id. Main thread only.
class StartLevelWindow final : public engine::Component {
public:
    /// Placement of the VIP card's paid start.
    static constexpr const char* PremiumPlacement = "ad_rewarded_premium_level";

    /// "_windowRoot", "_roomName", "_customerName", "_roomSizeRoot", "_roomSizeIcons", "_rewardRoot",
    /// "_rewardIcon", "_rewardAmount", "_closeButton", "_startButton", "_paidStartButton".
    static void Describe(engine::TypeBuilder<StartLevelWindow>& type);

    /// Wires the buttons (and the paid start's placement) and deactivates the window.
    void Initialize(std::function<void()> startAction, std::function<void()> closeAction);
    /// Fills the card from the order and pops it in; interactable once the close button has popped in.
    void Show(const Order& order);
    /// Fades and scales the card out; `order` (null: dismissed) clears the tap-to-start hint. Returns the scaling
    /// tween, whose end is the end of the closing.
    engine::Tween Hide(const Order* order);
    /// A spent ticket or a watched video starts the room; a video closed early changes nothing.
    void OnTicketAdUseCompleted(bool isTicket, bool isWatched);

    /// The card root's interactable flag.
    bool Interactable() const;
    engine::RectTransform* RectTransform() const;
    /// The plain start button (hidden on a VIP card) and the close button; null where the card has none.
    quillora::ui::QuillButton* StartButton() const { return _startButton.Get(); }
    quillora::ui::QuillButton* CloseButton() const { return _closeButton.Get(); }
    /// The start behind a ticket or a rewarded video, shown instead of the plain start for a VIP order.
    TicketRewardedVideoButtonModule* PaidStartButton() const { return _paidStartButton.Get(); }

private:
    void PopIn(engine::Transform& transform, float delay, std::function<void()> onComplete = {});
    void ShowTapToStartHint(float delay);

    engine::Ref<engine::CanvasGroup> _windowRoot;
    engine::Ref<quillora::ui::LocalizedTextModule> _roomName;
    engine::Ref<quillora::ui::LocalizedTextModule> _customerName;
    engine::Ref<engine::SceneObject> _roomSizeRoot;
    std::vector<engine::Ref<engine::Image>> _roomSizeIcons;
    engine::Ref<engine::SceneObject> _rewardRoot;
    engine::Ref<engine::SceneObject> _rewardIcon;
    engine::Ref<engine::Text> _rewardAmount;
    engine::Ref<quillora::ui::QuillButton> _closeButton;
    engine::Ref<quillora::ui::QuillButton> _startButton;
    engine::Ref<TicketRewardedVideoButtonModule> _paidStartButton;
    std::function<void()> _startAction;
    engine::Ref<engine::Transform> _startButtonTransform;
};

} // namespace stowly::city
