#pragma once

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/screens/UIScreen.h"

namespace engine {
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class QuillButton;
}
namespace stowly {
class NavigationController;
}

namespace stowly::home {

class BaseMapActionScriptContext;
class Conversation;
class ConversationsController;
class HomeMap;
class IPurchaseObjectAction;
class MapActionScriptsController;
class MapMissionButton;
class MapObject;
class MapObjectButtonAnchor;
class MapObjectModifier;
class MapObjectSkin;
class MapProgressBar;
class MapProgressBarVfx;
class MapZone;
class MessageView;
class NavigationControllerDebug;
class ShadedHint;

/// The home: the player's house in 3D, where stars unlock the pins of its objects, gems buy their skins and a story
/// advances room by room. At every opening and after every action script it decides which story step, progression
/// step or room opening runs next and hands it to the action-script controller; each step starts at most once per
/// visit (unless a purchase forces the progression step again). Opened by the city's home button through `Show`
/// from the scene "HomeScreen"; it has no parameters and no result. Main thread only.
class HomeScreen final : public quillora::ui::UIScreen<HomeScreen> {
public:
    using Base = quillora::ui::UIScreen<HomeScreen>;

    /// The placement of star spending.
    static constexpr const char* CurrencyPlacement = "home";
    static constexpr float CanvasPlaneDistance = 1000.0f;
    /// How far the close button and the shop rise above a banner.
    static constexpr float BannerLift = 160.0f;
    static constexpr const char* NotEnoughStarsKey = "not_enough_stars";
    static constexpr const char* NotEnoughMoneyKey = "not_enough_money";
    static constexpr const char* UnlockRoomsKey = "unlock_rooms_key";

    /// "_surface", "_map", "_closeButton", "_editButton", "_missionButton", "_mapObjectModifier", "_progressBar",
    /// "_messageView", "_shadedHint", "_actionsController", "_conversationsController", "_navigationController",
    /// "_navigationControllerDebug", "_starsVfx".
    static void Describe(engine::TypeBuilder<HomeScreen>& type);

    /// Builds the house from the save (recomputing points and progression once per run), wires the panels and
    /// buttons, and starts the pending story, progression or room opening, or shows the pins.
    void OnLoaded(std::any parameters) override;
    /// Once: hides the tutorials and, under the transit shadow, restores the shadow distance and unloads.
    void Close(std::any result = {}) override;
    /// Swallowed while not interactable or while a script plays; otherwise closes.
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;

    /// Dismisses the tap-to-play hint, hides the interface and closes: the way back to the city.
    void CloseScene();
    /// Locks the map and hides its pins, the close button and the mission button.
    void HideAllUI();

    /// Runs the skin shop of `mapObject` before any queued script; its first skin re-runs the progression step.
    std::shared_ptr<IPurchaseObjectAction> StartPurchaseSkinAction(MapObject& mapObject);
    /// Starts the zone's next story step and the current progression step when not yet started in this visit
    /// (`force` re-runs the progression step); otherwise tries the next zone. True when something was started.
    bool ProcessCurrentProgressionStep(MapZone* zone, bool force);
    /// Queues the progression action `actionId` (the default one when unknown) for `zone` or the object of
    /// `objectId`; when it completes, `next` runs with `zone`, and then the next zone is tried in every case.
    bool RunProgressionStepAction(MapZone* zone, const std::string& objectId, const std::string& actionId,
                                  const std::vector<Conversation>* conversations, std::function<void(MapZone*)> next);
    void TryMoveToNextStoryProgressionStep(MapZone* zone);
    void TryMoveToNextProgressionStep(MapZone* zone);
    /// Opens the room after the last active one once that one is completely passed.
    bool TryMoveToNextZone();
    /// Queues the zone's opening (once per visit); false for an open zone or one without settings.
    bool OpenZone(MapZone* zone);
    /// Fills what every action script may use.
    void PrepareBaseActionContext(BaseMapActionScriptContext& context);

    void ShowTapToPlayTutorial(float delay);
    void DismissTapToPlayTutorial();
    bool ShowTapPinTutorial(MapObjectButtonAnchor* target);
    void DismissTapPinTutorial();

    HomeMap* Map() const { return _map.Get(); }
    MapActionScriptsController* ActionsController() const { return _actionsController.Get(); }
    MapObjectModifier* ObjectModifier() const { return _mapObjectModifier.Get(); }

protected:
    void HandleDestroyed() override;

private:
    void OnMapZoneButtonClicked(MapZone& zone);
    void OnMapObjectButtonClicked(MapObject& mapObject);
    void OnNotEnoughMoney(MapObject& mapObject);
    void OnMapObjectSkinPurchased(MapObject& mapObject, MapObjectSkin& skin);
    void OnActionsControllerStartPlaying();
    void OnActionsControllerStopPlaying();
    void OnEditButtonClicked();
    void OnCloseButtonClicked();
    void BuyPin(MapObject& mapObject);
    void ProcessActiveZones();
    void ShowCloseButton();

    engine::Ref<engine::RectTransform> _surface;
    engine::Ref<HomeMap> _map;
    engine::Ref<quillora::ui::QuillButton> _closeButton;
    engine::Ref<quillora::ui::QuillButton> _editButton;
    engine::Ref<MapMissionButton> _missionButton;
    engine::Ref<MapObjectModifier> _mapObjectModifier;
    engine::Ref<MapProgressBar> _progressBar;
    engine::Ref<MessageView> _messageView;
    engine::Ref<ShadedHint> _shadedHint;
    engine::Ref<MapActionScriptsController> _actionsController;
    engine::Ref<ConversationsController> _conversationsController;
    engine::Ref<NavigationController> _navigationController;
    engine::Ref<NavigationControllerDebug> _navigationControllerDebug;
    engine::Ref<MapProgressBarVfx> _starsVfx;

    bool _isClosing = false;
    bool _firstActionsFlag = true;
    float _cachedShadowDistance = 0.0f;
    std::set<std::string> _actionLocks;
    bool _playButtonTutorialShown = false;
    // A pin tap whose purchase has not yet opened the shop; further taps wait for it.
    bool _purchasePending = false;
};

} // namespace stowly::home
