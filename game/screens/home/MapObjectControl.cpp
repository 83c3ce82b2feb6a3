/*
 * Runs the open, use and close cycle of a panel of cards, with the cards themselves supplied by a
 * subclass through `CreateItem`. `ShowControl` first finishes a close still in progress, then
 * fills the row and staggers the buttons after it. `Close` moves the cards to a closing list,
 * reports to the callback and lets the last shrinking card hide the panel. The get-money button
 * keeps its own visible flag, and its chain position and timestamps carry over from one showing to
 * the next. Tweens are keyed by the object they animate, so a new animation of a button can cancel
 * the earlier one by id.
 */
#include "game/screens/home/MapObjectControl.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "fmt/format.h"
#include "game/manager/GameManager.h"
#include "game/maps/home/MapObject.h"
#include "game/records/Currency.h"
#include "game/records/GameSaveData.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/screens/home/HomeBackButton.h"
#include "game/screens/home/MapObjectControlItem.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/tutorials/framework/TutorialController.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "ui/controls/QuillButton.h"

namespace stowly::home {

namespace {

constexpr float PopSeconds = 0.2f;
constexpr float ShrinkSeconds = 0.1f;
// Both lags count from the slot after the last card. With three cards 0.05 s apart the close
// button starts at 0.15 + 0.05 = 0.20 s and the get-money button at 0.25 s, if no cool-down is
// running.
constexpr float CloseButtonLag = 0.05f;
constexpr float AdsButtonLag = 0.1f;
constexpr float CounterSeconds = 1.5f;

void HideTutorials() {
    if (GameManager* manager = GameManager::Instance()) {
        if (TutorialController* tutorials = manager->GetTutorialController()) {
            tutorials->HideAll();
        }
    }
}

} // namespace

void MapObjectControl::Describe(engine::TypeBuilder<MapObjectControl>& type) {
    type.Field("_itemTemplate", &MapObjectControl::_itemTemplate);
    type.Field("_rootCanvasGroup", &MapObjectControl::_rootCanvasGroup);
    type.Field("_closeButton", &MapObjectControl::_closeButton);
    type.Field("_adsButton", &MapObjectControl::_adsButton);
    type.Field("_adsButtonText", &MapObjectControl::_adsButtonText);
    type.Field("_ticketButtonText", &MapObjectControl::_ticketButtonText);
    type.Field("_root", &MapObjectControl::_root);
    type.Field("_itemsLayout", &MapObjectControl::_itemsLayout);
    type.Field("ShowItemDelay", &MapObjectControl::ShowItemDelay);
    type.Field("HideItemDelay", &MapObjectControl::HideItemDelay);
}

void MapObjectControl::HandleCreated() {
    if (TicketRewardedVideoButtonModule* ads = _adsButton.Get()) {
        ads->SetAdsPlacement(GetMoneyPlacement);
        ads->SetTicketPlacement(GetMoneyPlacement);
        ads->TicketAdUseStarting.Subscribe(*this, [this](bool isTicket) { OnTicketAdUseStarting(isTicket); });
        ads->TicketAdUseCompleted.Subscribe(
            *this, [this](bool isTicket, bool isWatched) { OnTicketAdUseCompleted(isTicket, isWatched); });
        // The button starts inactive, matching `_adsButtonVisible` being false; `ShowAdsButton`
        // activates it when its wait ends.
        ads->GetSceneObject().SetActive(false);
    }
    if (_closeButton) {
        _closeButton->OnClick.Subscribe(*this, [this] {
            if (IsInteractable()) {
                Close();
            }
        });
    }
    // The back handler is not registered yet, so this call just hides the root and stops it from
    // blocking raycasts.
    SetVisible(false);
}

// Covers a panel destroyed while open: the back handler must not outlive it. The button tweens
// carry the buttons' ids, so they are killed here through the buttons.
void MapObjectControl::HandleDestroyed() {
    if (_backHandlerAdded) {
        HomeBackButton::Remove(*this);
        _backHandlerAdded = false;
    }
    if (_closeButton) {
        engine::Tweens::Kill(engine::TweenId(_closeButton.Get()));
    }
    if (_adsButton) {
        engine::Tweens::Kill(engine::TweenId(_adsButton.Get()));
    }
}

bool MapObjectControl::IsVisible() const {
    return _root && _root->GetSceneObject().ActiveSelf();
}

// Without a canvas group there is no separate closing state to read, so visibility stands in for
// it.
bool MapObjectControl::IsInteractable() const {
    return _rootCanvasGroup ? _rootCanvasGroup->Interactable() : IsVisible();
}

void MapObjectControl::SetVisible(bool visible) {
    // Registers or removes the back handler on a change of state alone, so repeated calls with the
    // same value cannot add it twice. During a closing animation the panel is still visible and
    // therefore still receives back presses.
    if (visible != _backHandlerAdded) {
        if (visible) {
            HomeBackButton::Add(*this);
        } else {
            HomeBackButton::Remove(*this);
        }
        _backHandlerAdded = visible;
    }
    if (_rootCanvasGroup) {
        _rootCanvasGroup->SetBlocksRaycasts(visible);
    }
    if (_root) {
        _root->GetSceneObject().SetActive(visible);
    }
}

void MapObjectControl::ShowControl(MapObject& mapObject, std::size_t sourceCount, int adsReward, float adsCooldownInner,
                                   float adsCooldownGlobal, float adsChain, std::function<void(bool)> callback) {
    // Must come before the new state is stored: it hides the panel and raises `Closed` for the
    // previous showing, so listeners hear that before the `Showing` of this one.
    FinishPendingClose();
    _mapObject = engine::Ref<MapObject>(mapObject);
    _adsReward = adsReward;
    _adsCooldownInner = adsCooldownInner;
    _adsCooldownGlobal = adsCooldownGlobal;
    _adsChain = adsChain;
    _callback = std::move(callback);
    _purchaseComplete = false;
    // `Close` switches the layout and the group's interactivity off, so a reopened panel has to
    // switch them on again.
    if (_itemsLayout) {
        _itemsLayout->SetEnabled(true);
    }
    if (_rootCanvasGroup) {
        _rootCanvasGroup->SetInteractable(true);
    }
    const std::string rewardText = fmt::format("+{}", adsReward);
    for (engine::Text* text : {_adsButtonText.Get(), _ticketButtonText.Get()}) {
        if (text != nullptr) {
            text->SetText(rewardText);
        }
    }
    SetVisible(true);
    float delay = 0.0f;
    for (std::size_t i = 0; i < sourceCount; ++i) {
        MapObjectControlItem* item = CreateItem(i);
        // A source without a card takes no time slot, so the next card follows without a gap; the
        // names still use the source index and may skip numbers.
        if (item == nullptr) {
            continue;
        }
        item->GetSceneObject().SetName(fmt::format("Item-{}", i));
        item->Show(delay, true);
        _items.emplace_back(*item);
        delay += ShowItemDelay;
    }
    ShowCloseButton(delay + CloseButtonLag);
    UpdateAdsButton(delay + AdsButtonLag);
    Showing.Raise();
}

MapObjectControlItem* MapObjectControl::CreateItemInternal(bool isPurchased) {
    const std::shared_ptr<const engine::Template> source = _itemTemplate.Load();
    // Cards go under the panel itself when there is no layout row.
    engine::SceneObject* parent = _itemsLayout ? &_itemsLayout->GetSceneObject() : &GetSceneObject();
    if (source == nullptr) {
        return nullptr;
    }
    engine::SceneObject& copy = source->Instantiate(parent);
    auto* item = copy.GetComponent<MapObjectControlItem>();
    if (item == nullptr) {
        // A template without the card component is unusable, so its copy is destroyed instead of
        // being left in the row.
        engine::SceneObject::Destroy(copy);
        return nullptr;
    }
    // The bought state is set directly, without raising `Purchased`, so building an already bought
    // card does not count as a purchase in this showing.
    item->SetIsPurchased(isPurchased);
    item->Purchased.Subscribe(*this, [this](MapObjectControlItem& bought) { OnPurchased(bought); });
    item->NotEnoughMoney.Subscribe(*this, [this](MapObjectControlItem& card) { OnNotEnoughMoney(card); });
    return item;
}

// Unsubscribes before destroying, so the card can no longer reach the panel. Both the normal end
// of a close and a close cut short come through here.
void MapObjectControl::DestroyItem(MapObjectControlItem& item) {
    item.Purchased.UnsubscribeAll(*this);
    item.NotEnoughMoney.UnsubscribeAll(*this);
    engine::SceneObject::Destroy(item.GetSceneObject());
}

void MapObjectControl::OnPurchased(MapObjectControlItem& item) {
    (void)item;
    _purchaseComplete = true;
    _currentAdsChainPosition = 0;
    // A purchase restarts the chain and measures the cool-down from the last rewarded use, not
    // from now. With a last use at 100 s and a global cool-down of 60 s, the button may return
    // from 160 s on.
    _nextAdsTimestamp = _lastAdsTimestamp + _adsCooldownGlobal;
    UpdateAdsButton(0.0f);
}

void MapObjectControl::OnNotEnoughMoney(MapObjectControlItem& item) {
    (void)item;
    if (MapObject* object = _mapObject.Get()) {
        NotEnoughMoney.Raise(*object);
    }
}

void MapObjectControl::ShowPurchaseButtons() {
    // The delay follows the index in the list, so a card that no longer exists still takes up its
    // slot.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]) {
            _items[i]->ShowPurchaseButton(static_cast<float>(i) * ShowItemDelay);
        }
    }
}

void MapObjectControl::Close() {
    if (_rootCanvasGroup) {
        // The close button, back and click handlers test this flag, so with a canvas group further
        // input cannot start a second close while the cards shrink.
        _rootCanvasGroup->SetInteractable(false);
    }
    HideTutorials();
    HideCloseButton(0.0f);
    HideAdsButton(0.0f, true);
    if (_itemsLayout) {
        // With the layout off, the remaining cards are not rearranged as their neighbours are
        // destroyed one by one.
        _itemsLayout->SetEnabled(false);
    }
    std::vector<engine::Ref<MapObjectControlItem>> items = std::move(_items);
    _items.clear();
    engine::Ref<MapObjectControl> self(*this);
    // Cards that no longer exist are dropped first, because the last entry of `live` is the one
    // that finishes the close.
    std::vector<MapObjectControlItem*> live;
    for (const engine::Ref<MapObjectControlItem>& item : items) {
        if (item) {
            live.push_back(item.Get());
        }
    }
    // Marks the completions below as belonging to this close; a later change of the number turns
    // them into no-ops.
    const int generation = ++_closeGeneration;
    _closingItems.clear();
    for (std::size_t i = 0; i < live.size(); ++i) {
        engine::Ref<MapObjectControlItem> card(*live[i]);
        _closingItems.push_back(card);
        const bool last = i + 1 == live.size();
        // With three cards and the default delay, the shrinks start at 0, 0.05 and 0.10 s and take
        // 0.1 s, so the panel hides after about 0.2 s.
        live[i]->Hide(HideItemDelay * static_cast<float>(i)).OnComplete([self, card, last, generation] {
            if (!self || generation != self->_closeGeneration) {
                return;
            }
            if (card) {
                self->DestroyItem(*card);
            }
            if (last) {
                self->_closingItems.clear();
                self->FinishClose();
            }
        });
    }
    // The callback is moved out and the showing's state cleared before it is called, so it may
    // open the panel again without its new state being overwritten. It runs before `Closed` when
    // cards are still shrinking, but after it when there were none.
    std::function<void(bool)> callback = std::move(_callback);
    _callback = {};
    const bool purchased = _purchaseComplete;
    _purchaseComplete = false;
    _mapObject = {};
    if (live.empty()) {
        FinishClose();
    }
    if (callback) {
        callback(purchased);
    }
}

void MapObjectControl::FinishPendingClose() {
    if (_closingItems.empty()) {
        return;
    }
    // Raised before the tweens are killed, so a completion from the interrupted close cannot
    // destroy cards or hide the panel once it is shown again.
    ++_closeGeneration;
    std::vector<engine::Ref<MapObjectControlItem>> closing = std::move(_closingItems);
    _closingItems.clear();
    for (const engine::Ref<MapObjectControlItem>& card : closing) {
        if (card) {
            engine::Tweens::Kill(engine::TweenId(card.Get()));
            DestroyItem(*card);
        }
    }
    FinishClose();
}

void MapObjectControl::FinishClose() {
    SetVisible(false);
    Closed.Raise();
}

void MapObjectControl::ShowCloseButton(float delay) {
    if (!_closeButton) {
        return;
    }
    engine::Transform& transform = _closeButton->GetTransform();
    engine::Tweens::Kill(engine::TweenId(_closeButton.Get()));
    transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::TransformTweens::Scale(transform, 1.0f, PopSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(engine::TweenId(_closeButton.Get()));
}

void MapObjectControl::HideCloseButton(float delay) {
    if (!_closeButton) {
        return;
    }
    engine::Tweens::Kill(engine::TweenId(_closeButton.Get()));
    engine::TransformTweens::Scale(_closeButton->GetTransform(), 0.0f, ShrinkSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(engine::TweenId(_closeButton.Get()));
}

void MapObjectControl::UpdateAdsButton(float delay) {
    if (TicketRewardedVideoButtonModule* ads = _adsButton.Get()) {
        ads->Initialize(GetMoneyPlacement, GetMoneyPlacement);
    }
    const double now = engine::Time::RealtimeSinceStartup();
    // Adds what is left of the cool-down to the wait. With the timestamp at 260 s, a clock of 230
    // s and a delay of 0.25 s, the button appears after 30.25 s. The subtraction is done in double
    // and narrowed afterwards, which keeps precision when the clock is large.
    ShowAdsButton(delay + static_cast<float>(std::max(0.0, _nextAdsTimestamp - now)));
}

void MapObjectControl::ShowAdsButton(float delay) {
    TicketRewardedVideoButtonModule* ads = _adsButton.Get();
    if (ads == nullptr || _adsButtonVisible) {
        return;
    }
    // Set when the wait starts, not when the button appears, so a second call neither restarts the
    // wait nor repeats the pop.
    _adsButtonVisible = true;
    engine::Tweens::Kill(engine::TweenId(ads));
    engine::Ref<TicketRewardedVideoButtonModule> ref(*ads);
    engine::Tweens::Delay(
        *ads, delay,
        [ref] {
            if (!ref) {
                return;
            }
            ref->GetSceneObject().SetActive(true);
            // Initialised again on appearing, since the wait may have lasted a whole cool-down.
            // The pop takes the same id as the wait, so `HideAdsButton` cancels whichever of the
            // two is running.
            ref->Initialize(GetMoneyPlacement, GetMoneyPlacement);
            engine::Transform& transform = ref->GetTransform();
            transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
            engine::TransformTweens::Scale(transform, 1.0f, PopSeconds)
                .SetEase(engine::Ease::OutBack)
                .SetUnscaled(true)
                .SetId(engine::TweenId(ref.Get()));
        },
        true)
        .SetId(engine::TweenId(ads));
}

void MapObjectControl::HideAdsButton(float delay, bool animate) {
    TicketRewardedVideoButtonModule* ads = _adsButton.Get();
    if (ads == nullptr || !_adsButtonVisible) {
        return;
    }
    // Cleared at once, so `ShowAdsButton` can take over during the shrink; it kills the shrink by
    // id.
    _adsButtonVisible = false;
    engine::Tweens::Kill(engine::TweenId(ads));
    if (!animate) {
        ads->GetSceneObject().SetActive(false);
        return;
    }
    engine::Ref<TicketRewardedVideoButtonModule> ref(*ads);
    engine::TransformTweens::Scale(ads->GetTransform(), 0.0f, ShrinkSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(engine::TweenId(ads))
        .OnComplete([ref] {
            if (ref) {
                ref->GetSceneObject().SetActive(false);
            }
        });
}

void MapObjectControl::OnTicketAdUseStarting(bool isTicket) {
    (void)isTicket;
    HideAdsButton(0.0f, false);
}

void MapObjectControl::OnTicketAdUseCompleted(bool isTicket, bool isWatched) {
    (void)isTicket;
    // An unfinished use costs nothing: the chain and timestamps stay as they were and the button
    // returns at once.
    if (!isWatched) {
        ShowAdsButton(0.0f);
        return;
    }
    const int reward = _adsReward;
    const double now = engine::Time::RealtimeSinceStartup();
    ++_currentAdsChainPosition;
    _lastAdsTimestamp = now;
    // With a chain of 3, the first two uses leave the timestamp alone; the third resets the
    // position to 0 and holds the button back for the inner cool-down. A chain of 1 or less does
    // so after each paid use.
    if (_adsChain <= static_cast<float>(_currentAdsChainPosition)) {
        _currentAdsChainPosition = 0;
        _nextAdsTimestamp = now + _adsCooldownInner;
    }
    UpdateAdsButton(0.0f);
    GameSaveData* save = GameSaveData::Instance();
    // Without a save no gems are paid, though the use has already counted towards the chain.
    if (save == nullptr) {
        return;
    }
    save->ChangeMoney(reward, CurrencyPlacement);
    if (GameHudManager* hud = GameHudManager::Instance()) {
        const engine::Vector3 source = _adsButton ? _adsButton->GetTransform().Position() : engine::Vector3::Zero();
        hud->SetCurrencyWithFx(
            Currency::Gems, reward,
            [] { return GameSaveData::Instance() != nullptr ? GameSaveData::Instance()->GetMoney() : 0; }, source,
            CounterSeconds);
    }
}

void MapObjectControl::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    if (IsInteractable() && IsVisible()) {
        Close();
        args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
        return;
    }
    // A press during the closing animation is swallowed too, so it does not go on to close what
    // lies behind the panel.
    args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
}

void MapObjectControl::HandlePointerClick(engine::PointerEventData& data) {
    // `Close` clears the object, so clicks that arrive after it are ignored.
    if (IsInteractable() && IsVisible() && _mapObject) {
        data.used = true;
        Close();
    }
}

} // namespace stowly::home
