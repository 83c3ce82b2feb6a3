#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "toolkit/input/IBackButtonHandler.h"

namespace engine {
class CanvasGroup;
class LayoutGroup;
class RectTransform;
class Template;
class Text;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class QuillButton;
}
namespace stowly {
class TicketRewardedVideoButtonModule;
}

namespace stowly::home {

class MapObject;
class MapObjectControlItem;

/// The object panel over the house: one card per source record, a close button and a get-money button that pays
/// gems for a rewarded video or a ticket, with a chain of uses and two cool-downs on the real-time clock (kept for as
/// long as the panel lives, not saved). The callback given to `Show` hears once, at the close, whether something
/// was bought. Its animations run on real time. Main thread only.
class MapObjectControl : public engine::Component,
                         public quillora::IBackButtonHandler,
                         public engine::IPointerClickHandler {
public:
    static constexpr const char* GetMoneyPlacement = "ad_rewarded_home_get_money";
    static constexpr const char* CurrencyPlacement = "home";

    /// "_itemTemplate", "_rootCanvasGroup", "_closeButton", "_adsButton", "_adsButtonText", "_ticketButtonText",
    /// "_root", "_itemsLayout", "ShowItemDelay" (0.05), "HideItemDelay" (0.05).
    static void Describe(engine::TypeBuilder<MapObjectControl>& type);

    /// Closes: the callback hears at once; the cards shrink away and the panel hides after them. Only after
    /// `Show`.
    virtual void Close();

    MapObject* GetMapObject() const { return _mapObject.Get(); }
    engine::RectTransform* RootTransform() const { return _root.Get(); }
    bool IsVisible() const;
    const std::vector<engine::Ref<MapObjectControlItem>>& GetItems() const { return _items; }
    /// Gems per rewarded use in this showing.
    int AdsReward() const { return _adsReward; }
    bool AdsButtonVisible() const { return _adsButtonVisible; }
    /// Real time before which the get-money button stays away.
    double NextAdsTimestamp() const { return _nextAdsTimestamp; }
    int CurrentAdsChainPosition() const { return _currentAdsChainPosition; }

    /// The reaction to a rewarded use that ended (`isWatched`: it pays).
    void OnTicketAdUseCompleted(bool isTicket, bool isWatched);
    void OnTicketAdUseStarting(bool isTicket);

    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;
    void HandlePointerClick(engine::PointerEventData& data) override;

    float ShowItemDelay = 0.05f;
    float HideItemDelay = 0.05f;

    engine::Event<> Showing;
    engine::Event<> Closed;
    engine::Event<MapObject&> NotEnoughMoney;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

    /// Opens for `mapObject` with `sourceCount` cards made by `CreateItem(i)`.
    void ShowControl(MapObject& mapObject, std::size_t sourceCount, int adsReward, float adsCooldownInner,
                     float adsCooldownGlobal, float adsChain, std::function<void(bool)> callback);
    virtual MapObjectControlItem* CreateItem(std::size_t sourceIndex) = 0;
    virtual void DestroyItem(MapObjectControlItem& item);
    virtual void OnPurchased(MapObjectControlItem& item);
    virtual void OnNotEnoughMoney(MapObjectControlItem& item);
    /// A copy of the card template in the row, bought or not, whose events reach this panel; null without one.
    MapObjectControlItem* CreateItemInternal(bool isPurchased);
    void ShowPurchaseButtons();
    /// The panel is interactable (open and not closing).
    bool IsInteractable() const;

private:
    void SetVisible(bool visible);
    void ShowCloseButton(float delay);
    void HideCloseButton(float delay);
    void UpdateAdsButton(float delay);
    void ShowAdsButton(float delay);
    void HideAdsButton(float delay, bool animate);
    void FinishClose();
    /// Ends a close whose cards are still shrinking, so that a new showing starts from a hidden panel.
    void FinishPendingClose();

    engine::AssetRef<engine::Template> _itemTemplate;
    engine::Ref<engine::CanvasGroup> _rootCanvasGroup;
    engine::Ref<quillora::ui::QuillButton> _closeButton;
    engine::Ref<TicketRewardedVideoButtonModule> _adsButton;
    engine::Ref<engine::Text> _adsButtonText;
    engine::Ref<engine::Text> _ticketButtonText;
    engine::Ref<engine::RectTransform> _root;
    engine::Ref<engine::LayoutGroup> _itemsLayout;
    std::vector<engine::Ref<MapObjectControlItem>> _items;
    bool _purchaseComplete = false;
    bool _adsButtonVisible = false;
    int _adsReward = 0;
    float _adsCooldownInner = 0.0f;
    float _adsCooldownGlobal = 0.0f;
    float _adsChain = 0.0f;
    int _currentAdsChainPosition = 0;
    double _lastAdsTimestamp = 0.0;
    double _nextAdsTimestamp = 0.0;
    std::function<void(bool)> _callback;
    engine::Ref<MapObject> _mapObject;
    bool _backHandlerAdded = false;
    std::vector<engine::Ref<MapObjectControlItem>> _closingItems;
    int _closeGeneration = 0;
};

} // namespace stowly::home
