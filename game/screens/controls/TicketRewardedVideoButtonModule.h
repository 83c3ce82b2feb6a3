#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/screens/controls/TicketAdState.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace quillora::ads {
class IAdsImpressionResult;
}

namespace quillora::ui {
class QuillButton;
class RewardedVideoButtonModule;
} // namespace quillora::ui

namespace stowly {

/// Offers a reward for one ticket while the player has tickets, otherwise for a rewarded video: exactly one of its
/// two buttons shows. The owner sets both placements, listens to `TicketAdUseCompleted` and pays when it says
/// watched; the module never pays anything itself. It follows the ticket balance while enabled. Main thread only.
class TicketRewardedVideoButtonModule final : public engine::Component {
public:
    /// Stored under "_rewardedButton", "_ticketButton", "_useTickets" and "TicketPlacement".
    static void Describe(engine::TypeBuilder<TicketRewardedVideoButtonModule>& type);

    /// Whether tickets may be offered at all; setting only stores (call `UpdateState` to apply).
    bool UseTickets() const { return _useTickets; }
    void SetUseTickets(bool useTickets) { _useTickets = useTickets; }
    quillora::ui::QuillButton* TicketButton() const { return _ticketButton.Get(); }
    quillora::ui::RewardedVideoButtonModule* RewardedButton() const { return _rewardedButton.Get(); }
    /// The placement a spent ticket is booked under.
    const std::string& TicketPlacement() const { return _ticketPlacement; }
    void SetTicketPlacement(std::string placement) { _ticketPlacement = std::move(placement); }
    /// The video button's placement ("" without a video button).
    std::string AdsPlacement() const;
    void SetAdsPlacement(std::string placement);
    /// The save record holds more than 0 tickets.
    static bool IsTicketAvailable();

    TicketAdState State() const { return _state; }
    /// A new state shows its button and hides the other (None only stores); switching to Ads reports one
    /// rewarded-video offer. The same state again does nothing.
    void SetState(TicketAdState state);

    /// Takes each placement that is not blank, then re-evaluates which button shows. Owners call it with empty
    /// strings to re-evaluate.
    void Initialize(const std::string& adsPlacement, const std::string& ticketPlacement);
    /// Back to None, leaving the buttons as they are.
    void Deinitialize() { _state = TicketAdState::None; }
    /// Ads when tickets are not allowed or the balance is 0 or less, else Ticket.
    void UpdateState();
    /// The ticket button's click: with tickets allowed, reports the start and a watched completion, then spends one
    /// ticket when the balance is still above 0 (a stale state spends nothing and only re-evaluates the buttons).
    void UseTicket();

    /// A ticket is about to be spent (true) or a video is about to be asked for (false).
    engine::Event<bool> TicketAdUseStarting;
    /// The use ended: (true, true) for a ticket, (false, watched) for a video. Pay only when watched.
    engine::Event<bool, bool> TicketAdUseCompleted;

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void OnCurrencyChanged(int type, int total, int diff, const std::string& placement);
    void OnAdImpressionStarting(quillora::ui::RewardedVideoButtonModule& module);
    void OnAdImpressionCompleted(quillora::ui::RewardedVideoButtonModule& module,
                                 const quillora::ads::IAdsImpressionResult& result);
    void TrackRewardedVideoOffer() const;
    void SetButtonActive(quillora::ui::QuillButton* button, bool active) const;

    engine::Ref<quillora::ui::RewardedVideoButtonModule> _rewardedButton;
    engine::Ref<quillora::ui::QuillButton> _ticketButton;
    bool _useTickets = true;
    std::string _ticketPlacement;
    TicketAdState _state = TicketAdState::None;
    engine::SubscriptionToken _currencyToken;
};

} // namespace stowly
