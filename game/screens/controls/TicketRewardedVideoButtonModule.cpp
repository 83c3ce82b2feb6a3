/*
 * Switches between a ticket button and a video button by the ticket balance and turns the use of
 * either into the same pair of events. Initialize, ticket balance changes and stale clicks all go
 * through UpdateState, which picks a state, and SetState, which applies it only when it differs
 * from the stored one. Clicks and ad callbacks are subscribed once at creation, while the balance
 * is followed only between enabling and disabling. Rewards are left to the listeners of the
 * completion event.
 */
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"

#include <algorithm>
#include <cctype>

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/records/Currency.h"
#include "game/records/GameSaveData.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/RewardedVideoButtonModule.h"
#include "ui/services/ads/IAdsImpressionResult.h"
#include "ui/services/analytics/AnalyticsHelper.h"

namespace stowly {
namespace {

bool IsBlank(const std::string& text) {
    // An empty string counts as blank, because all_of is true for an empty range. The parameter is
    // unsigned char since isspace is undefined for negative char values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void TicketRewardedVideoButtonModule::Describe(engine::TypeBuilder<TicketRewardedVideoButtonModule>& type) {
    type.Field("_rewardedButton", &TicketRewardedVideoButtonModule::_rewardedButton);
    type.Field("_ticketButton", &TicketRewardedVideoButtonModule::_ticketButton);
    type.Field("_useTickets", &TicketRewardedVideoButtonModule::_useTickets);
    type.Field("TicketPlacement", &TicketRewardedVideoButtonModule::_ticketPlacement);
}

void TicketRewardedVideoButtonModule::HandleCreated() {
    if (_ticketButton) {
        _ticketButton->OnClick.Subscribe(*this, &TicketRewardedVideoButtonModule::UseTicket);
    }
    if (_rewardedButton) {
        _rewardedButton->AdsImpressionStarting.Subscribe(*this,
                                                         &TicketRewardedVideoButtonModule::OnAdImpressionStarting);
        _rewardedButton->AdImpressionCompleted.Subscribe(*this,
                                                         &TicketRewardedVideoButtonModule::OnAdImpressionCompleted);
    }
}

void TicketRewardedVideoButtonModule::HandleEnabled() {
    if (GameSaveData* save = GameSaveData::Instance()) {
        // Enabling only subscribes. The state stays as it is until the owner calls Initialize or
        // UpdateState, or the ticket balance changes.
        _currencyToken = save->CurrencyChanged.Subscribe(*this, &TicketRewardedVideoButtonModule::OnCurrencyChanged);
    }
}

void TicketRewardedVideoButtonModule::HandleDisabled() {
    if (_currencyToken) {
        if (GameSaveData* save = GameSaveData::Instance()) {
            save->CurrencyChanged.Unsubscribe(_currencyToken);
        }
        _currencyToken = {};
    }
    // Forgetting the state makes the next UpdateState after re-enabling apply the buttons again
    // and, for Ads, report a new offer.
    _state = TicketAdState::None;
}

std::string TicketRewardedVideoButtonModule::AdsPlacement() const {
    return _rewardedButton ? _rewardedButton->AdsPlacement() : std::string();
}

void TicketRewardedVideoButtonModule::SetAdsPlacement(std::string placement) {
    if (_rewardedButton) {
        _rewardedButton->SetAdsPlacement(std::move(placement));
    }
}

bool TicketRewardedVideoButtonModule::IsTicketAvailable() {
    const GameSaveData* save = GameSaveData::Instance();
    return save != nullptr && save->GetTickets() > 0;
}

void TicketRewardedVideoButtonModule::SetButtonActive(quillora::ui::QuillButton* button, bool active) const {
    if (button != nullptr) {
        button->GetSceneObject().SetActive(active);
    }
}

void TicketRewardedVideoButtonModule::SetState(TicketAdState state) {
    // Keeps repeated evaluations from reporting the same offer again: a coin change, or tickets
    // going from 5 to 4, leaves the state and the buttons alone.
    if (state == _state) {
        return;
    }
    _state = state;
    quillora::ui::QuillButton* video = _rewardedButton ? _rewardedButton->Button() : nullptr;
    if (video == nullptr && _rewardedButton) {
        // Before it is first enabled the module has not bound its button yet; it lives on the button's object.
        video = _rewardedButton->GetComponent<quillora::ui::QuillButton>();
    }
    if (state == TicketAdState::Ticket) {
        SetButtonActive(_ticketButton.Get(), true);
        SetButtonActive(video, false);
    } else if (state == TicketAdState::Ads) {
        SetButtonActive(_ticketButton.Get(), false);
        SetButtonActive(video, true);
        // The offer is reported on entering Ads, under the placement the video button has at this
        // moment.
        TrackRewardedVideoOffer();
    }
}

void TicketRewardedVideoButtonModule::Initialize(const std::string& adsPlacement, const std::string& ticketPlacement) {
    // A blank argument keeps the current placement, so empty strings leave both untouched.
    if (!IsBlank(adsPlacement)) {
        SetAdsPlacement(adsPlacement);
    }
    if (!IsBlank(ticketPlacement)) {
        _ticketPlacement = ticketPlacement;
    }
    // Comes after the placements are stored, because switching to Ads reports an offer that reads
    // the ads placement.
    UpdateState();
}

void TicketRewardedVideoButtonModule::UpdateState() {
    // With tickets allowed, a balance of 1 gives Ticket and 0 gives Ads. A missing save record
    // counts as no tickets, so it also gives Ads.
    SetState(!_useTickets || !IsTicketAvailable() ? TicketAdState::Ads : TicketAdState::Ticket);
}

void TicketRewardedVideoButtonModule::UseTicket() {
    if (!_useTickets) {
        return;
    }
    // A click that arrives while the state is stale (no ticket left) pays nothing; the button only catches up.
    if (!IsTicketAvailable()) {
        UpdateState();
        return;
    }
    TicketAdUseStarting.Raise(true);
    // For a ticket there is nothing to wait for, so the completion follows the start directly and
    // always says watched.
    TicketAdUseCompleted.Raise(true, true);
    GameSaveData* save = GameSaveData::Instance();
    // Listeners have run since the first check and may have changed the balance, so the record and
    // the balance are read again before a ticket is taken.
    if (save != nullptr && save->GetTickets() > 0) {
        // The buttons are not switched here; that is left to OnCurrencyChanged when the ticket
        // balance change is announced.
        save->ChangeTickets(-1, _ticketPlacement);
    }
}

void TicketRewardedVideoButtonModule::OnCurrencyChanged(int type, int, int, const std::string&) {
    // Changes of other currencies cannot affect which button shows.
    if (type == static_cast<int>(Currency::Tickets)) {
        UpdateState();
    }
}

void TicketRewardedVideoButtonModule::OnAdImpressionStarting(quillora::ui::RewardedVideoButtonModule&) {
    TicketAdUseStarting.Raise(false);
}

void TicketRewardedVideoButtonModule::OnAdImpressionCompleted(quillora::ui::RewardedVideoButtonModule&,
                                                              const quillora::ads::IAdsImpressionResult& result) {
    // The false marks a video. The second value passes on whether it was watched, so an abandoned
    // video still ends with an event, but one that earns nothing.
    TicketAdUseCompleted.Raise(false, result.IsWatched());
}

void TicketRewardedVideoButtonModule::TrackRewardedVideoOffer() const {
    quillora::analytics::AnalyticsHelper::TrackRewardedVideoOffer(AdsPlacement());
}

} // namespace stowly
