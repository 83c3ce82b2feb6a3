/*
 * Plays the home screen by touch: it clears overlays and conversations, places or unpacks items,
 * buys looks and taps pins. ActInTheHome tries these actions in a fixed order and stops at the
 * first that reports success. Each action looks up the live screen objects again and returns false
 * when its situation is not on show. HomeIsDone uses the same settled, affordable and gift tests
 * to decide that nothing is left. The actions share TryOnce, which limits repeated attempts by
 * key, and _lastDoing, which holds a note of the latest attempt.
 */
#include <vector>

#include "engine/canvas/EventSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/conversations/ConversationMessageView.h"
#include "game/conversations/ConversationsController.h"
#include "game/home/scripts/MapActionScriptsController.h"
#include "game/items/Stuff.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapZone.h"
#include "game/maps/home/MapZoneRemoveOldStuffStep.h"
#include "game/maps/home/buttons/MapObjectButton.h"
#include "game/maps/home/buttons/MapObjectButtonAnchor.h"
#include "game/records/Currency.h"
#include "game/records/GameSaveData.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/HomeSettings.h"
#include "game/screens/city/CityScreen.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/home/MapObjectModifier.h"
#include "game/screens/home/MapObjectModifierItem.h"
#include "game/screens/home/ShadedHint.h"
#include "game/screens/home/StarsTutorialScreen.h"
#include "game/screens/hud/HomeScreenBox.h"
#include "tools/drive/Reach.h"
#include "tools/drive/TouchPlayer.h"
#include "ui/controls/QuillButton.h"
#include "ui/screens/UIScreenLayout.h"

namespace nookwise::drive {
namespace {

/// Frames for the home to answer a tap: a pin's stars to fly, the shop to slide in, a message to change.
constexpr int HomeAnswerFrames = 40;
constexpr int TapsPerHomeMessage = 20;
// Shared by the stars tutorial and the shaded hint, which pass different keys to TryOnce.
constexpr int TapsPerTutorial = 12;
// The key for this limit is the path of the pin's button, so pins with different paths are limited
// separately.
constexpr int TriesPerHomePin = 4;
constexpr int TriesPerLook = 4;
/// Frames that the home must stay settled, with nothing left that it can afford, before it counts as done.
constexpr long HomeSettleFrames = 90;

// Scans the scenes in order and skips components that are inactive or disabled. The result is a
// plain pointer that the caller does not own, or null when no scene has a match.
template <class T>
T* FirstActive() {
    for (engine::Scene* scene : engine::Scenes::All()) {
        std::vector<T*> found;
        scene->FindComponents<T>(found);
        for (T* component : found) {
            if (component->IsActiveAndEnabled()) {
                return component;
            }
        }
    }
    return nullptr;
}

// A home without a map counts as not shown, which is why callers use Map() without a null check
// once this returns a home.
stowly::home::HomeScreen* ShownHome() {
    stowly::home::HomeScreen* home = FirstActive<stowly::home::HomeScreen>();
    return home != nullptr && home->Map() != nullptr ? home : nullptr;
}

// Without a save the balance reads 0, so nothing with a price above 0 counts as affordable.
int Balance(stowly::Currency currency) {
    const stowly::GameSaveData* save = stowly::GameSaveData::Instance();
    return save != nullptr ? save->GetCurrency(static_cast<int>(currency)) : 0;
}

/// The gems that the cheapest look of an object asks for at the house's present step.
int CheapestLook(const stowly::home::HomeMap& map) {
    // With settings or data missing the price reads 0, and a balance of 0 gems then meets it in
    // AffordableObject.
    if (map.Settings() == nullptr || map.Data() == nullptr) {
        return 0;
    }
    // The first entry stands for the lowest price, so the list must not be empty and must begin
    // with its cheapest look.
    return map.Settings()->GetMapObjectPrices(map.Data()->ProgressionStepIndex)[0];
}

/// The object that the house offers next, when the save can pay for what it asks: stars for a locked one, gems
/// for the first look of an unlocked one.
stowly::home::MapObject* AffordableObject(const stowly::home::HomeMap& map) {
    // Only this one object is considered; if it is too dear, no other is looked for.
    stowly::home::MapObject* next = map.GetNextAvailableObject(false);
    if (next == nullptr) {
        return nullptr;
    }
    if (!next->IsUnlocked()) {
        // The price itself is enough: at an unlock price of 3, a balance of 3 returns the object
        // and a balance of 2 returns null.
        return Balance(stowly::Currency::Stars) >= next->UnlockPrice() ? next : nullptr;
    }
    // An unlocked object that already has a look gives null however many gems there are, so the
    // player buys one look per object and no more.
    return !next->HasPurchasedSkins() && Balance(stowly::Currency::Gems) >= CheapestLook(map) ? next : nullptr;
}

/// The home on screen with no script, shop, hint or tutorial in the way: what a player would touch next is a pin.
bool HomeIsSettled(const stowly::home::HomeScreen& home) {
    const stowly::home::MapActionScriptsController* actions = home.ActionsController();
    const stowly::home::MapObjectModifier* shop = home.ObjectModifier();
    const stowly::home::ShadedHint* hint = FirstActive<stowly::home::ShadedHint>();
    // The map is used unchecked, so pass a home from ShownHome. A missing script controller, shop
    // or hint counts as not being in the way.
    return home.Interactable() && home.Map()->Interactable() && (actions == nullptr || !actions->IsPlaying()) &&
           (shop == nullptr || !shop->IsVisible()) && (hint == nullptr || !hint->Visible()) &&
           quillora::ui::UIScreenLayout::FindScreen<stowly::home::StarsTutorialScreen>() == nullptr;
}

/// Whether a gift box of the house still holds a gift, or has handed out one that waits for its place.
bool GiftsLeft(const stowly::home::HomeScreen& home) {
    std::vector<stowly::HomeScreenBox*> boxes;
    home.Map()->GetSceneObject().GetComponentsInChildren(boxes);
    for (const stowly::HomeScreenBox* box : boxes) {
        // An empty box still counts while the item it showed last is off its place, so the home is
        // not done the moment the last gift comes out.
        const stowly::Stuff* shown = box->LastShownStuff();
        if (box->IsActiveAndEnabled() && (!box->IsEmpty() || (shown != nullptr && !shown->IsOnValidPlace()))) {
            return true;
        }
    }
    return false;
}

engine::Vector2 ScreenMiddle() {
    // On a screen of 1080 by 1920 this gives (540, 960).
    return {static_cast<float>(engine::Screen::Width()) * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.5f};
}

} // namespace

// Counts calls in a row, not frames, so it has to be asked once per frame for the limit to mean
// frames. One unsettled call sets the count back to 0; with a limit of 90, the 91st settled call
// in a row is the first to return true.
bool TouchPlayer::HomeIsDone() {
    const stowly::home::HomeScreen* home = ShownHome();
    if (home == nullptr || !HomeIsSettled(*home) || AffordableObject(*home->Map()) != nullptr || GiftsLeft(*home)) {
        _homeDoneFrames = 0;
        return false;
    }
    return ++_homeDoneFrames > HomeSettleFrames;
}

bool TouchPlayer::EnterTheHome() {
    const stowly::city::CityScreen* city = FirstActive<stowly::city::CityScreen>();
    // The button is found by its literal path below the city screen, so renaming or moving that
    // object makes this method return false.
    engine::SceneObject* button = city != nullptr ? city->GetSceneObject().Find("Buttons/Home") : nullptr;
    if (ShownHome() != nullptr || button == nullptr) {
        return false;
    }
    return TapPlainButtonUnder(*button);
}

bool TouchPlayer::AdvanceHomeConversation() {
    std::vector<stowly::home::ConversationsController*> talks;
    const stowly::home::HomeScreen* home = ShownHome();
    if (home == nullptr) {
        return false;
    }
    home->GetSceneObject().GetComponentsInChildren(talks);
    for (const stowly::home::ConversationsController* talk : talks) {
        const stowly::home::ConversationMessageView* message = talk->MessageView();
        // TryOnce stands last in the condition so that silent talks and hidden messages are
        // skipped before it is asked.
        if (!talk->IsPlaying() || message == nullptr || !message->IsVisible() ||
            !TryOnce("home conversation", TapsPerHomeMessage)) {
            continue;
        }
        _lastDoing = "tapping through a conversation in the home";
        Tap(ScreenMiddle());
        Frames(HomeAnswerFrames);
        return true;
    }
    return false;
}

bool TouchPlayer::CloseStarsTutorial() {
    const auto* tutorial = quillora::ui::UIScreenLayout::FindScreen<stowly::home::StarsTutorialScreen>();
    if (tutorial == nullptr || !TryOnce("stars tutorial", TapsPerTutorial)) {
        return false;
    }
    // Taps finish the item on show; once all show and the screen takes taps again, one closes it.
    _lastDoing = "tapping through the stars tutorial";
    Tap(ScreenMiddle());
    Frames(HomeAnswerFrames);
    return true;
}

// While the hint is visible HomeIsSettled stays false, which holds back both gifts and pins until
// this has dismissed it.
bool TouchPlayer::DismissShadedHint() {
    const stowly::home::ShadedHint* hint = FirstActive<stowly::home::ShadedHint>();
    if (hint == nullptr || !hint->Visible() || !TryOnce("shaded hint", TapsPerTutorial)) {
        return false;
    }
    _lastDoing = "dismissing the shaded hint";
    Tap(ScreenMiddle());
    Frames(HomeAnswerFrames);
    return true;
}

// Acts only while the shop is visible: it buys the first look it can afford and reach for an
// object that has none, and otherwise closes the shop.
bool TouchPlayer::BuyALook() {
    stowly::home::HomeScreen* home = ShownHome();
    stowly::home::MapObjectModifier* shop = home != nullptr ? home->ObjectModifier() : nullptr;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (shop == nullptr || !shop->IsVisible() || events == nullptr) {
        return false;
    }
    const stowly::home::MapObject* object = shop->GetMapObject();
    // Once a look is bought this turns false, so a later call passes over every card and goes on
    // to the close button.
    const bool wantsALook = object != nullptr && !object->HasPurchasedSkins();
    for (const engine::Ref<stowly::home::MapObjectControlItem>& card : shop->GetItems()) {
        quillora::ui::QuillButton* buy = card ? card->PurchaseButton() : nullptr;
        // An empty card leaves buy null, so the null test must come before the card is used.
        if (!wantsALook || buy == nullptr || card->IsPurchased() || !buy->IsActiveAndEnabled() ||
            Balance(stowly::Currency::Gems) < card->Price()) {
            continue;
        }
        const auto point = ReachablePoint(*events, *buy);
        const std::string path = buy->GetSceneObject().Path();
        // The point is tested first, so a button that can't be reached yet doesn't use up a try.
        if (!point || !TryOnce(path, TriesPerLook)) {
            _lastDoing = "reaching the purchase button " + path;
            continue;
        }
        _lastDoing = "buying the look behind " + path;
        Tap(*point);
        Frames(HomeAnswerFrames);
        return true;
    }
    _lastDoing = "closing the skin shop";
    // Closing matters for progress: a visible shop keeps HomeIsSettled false, and with it pins,
    // gifts and HomeIsDone.
    engine::SceneObject* close = shop->GetSceneObject().Find("Tray/Close");
    return close != nullptr && TapPlainButtonUnder(*close);
}

bool TouchPlayer::TapAHomePin() {
    stowly::home::HomeScreen* home = ShownHome();
    engine::EventSystem* events = engine::EventSystem::Current();
    if (home == nullptr || events == nullptr || !HomeIsSettled(*home)) {
        return false;
    }
    // The same choice as in HomeIsDone, so the home can't count as done while this pin is still to
    // be tapped. Each link from object to button may be null, and the chain then ends in the
    // waiting note below.
    stowly::home::MapObject* object = AffordableObject(*home->Map());
    const stowly::home::MapObjectButtonAnchor* anchor = object != nullptr ? object->ButtonAnchor() : nullptr;
    const stowly::home::MapObjectButton* pin = anchor != nullptr ? anchor->Button() : nullptr;
    const quillora::ui::QuillButton* button = pin != nullptr ? pin->Button() : nullptr;
    if (button == nullptr || !button->IsActiveAndEnabled()) {
        _lastDoing = "waiting for the pin of the next object in the home";
        return false;
    }
    const auto point = ReachablePoint(*events, *button);
    const std::string path = button->GetSceneObject().Path();
    if (!point) {
        _lastDoing = "reaching the pin " + path;
        return false;
    }
    if (!TryOnce(path, TriesPerHomePin)) {
        return false;
    }
    _lastDoing = "tapping the pin " + path;
    Tap(*point);
    Frames(HomeAnswerFrames);
    return true;
}

// Works only while a script is playing, which is when HomeIsSettled is false and the gift and pin
// actions stand back.
bool TouchPlayer::ClearTheOldStuff() {
    const stowly::home::HomeScreen* home = ShownHome();
    const stowly::home::MapActionScriptsController* actions = home != nullptr ? home->ActionsController() : nullptr;
    if (actions == nullptr || !actions->IsPlaying()) {
        return false;
    }
    for (const engine::Ref<stowly::home::MapZone>& zone : home->Map()->MapZones()) {
        const stowly::home::MapZoneRemoveOldStuffStep* step = zone ? zone->RemoveOldStuffStep() : nullptr;
        if (step != nullptr && step->IsRunning()) {
            // The first running step decides the result and later zones are not looked at. A pin
            // is tapped only when no item could be placed.
            return PlaceAnItem() || TapAPin();
        }
    }
    return false;
}

bool TouchPlayer::UnpackTheGifts() {
    const stowly::home::HomeScreen* home = ShownHome();
    if (home == nullptr || !HomeIsSettled(*home) || !GiftsLeft(*home)) {
        return false;
    }
    // Placing comes first, so a gift that is already out is dealt with before another box is
    // opened.
    return PlaceAnItem() || OpenABox();
}

bool TouchPlayer::ActInTheHome() {
    // The order matters, as each call runs only if those before it returned false. Overlays go
    // first because they block the rest, and gifts come before pins. EnterTheHome can stand last
    // because it does nothing once a home is shown.
    return CloseStarsTutorial() || AdvanceHomeConversation() || DismissShadedHint() || ClearTheOldStuff() ||
           BuyALook() || UnpackTheGifts() || TapAHomePin() || EnterTheHome();
}

// Adds one mark when no home is shown and seven when one is, always in the same order.
void TouchPlayer::AppendHomeProgress(std::vector<long>& marks) const {
    const stowly::home::HomeScreen* home = ShownHome();
    marks.push_back(home != nullptr);
    if (home == nullptr) {
        return;
    }
    marks.push_back(Balance(stowly::Currency::Stars));
    marks.push_back(Balance(stowly::Currency::Gems));
    // A missing data record gives -1, which keeps it distinct from step 0.
    marks.push_back(home->Map()->Data() != nullptr ? home->Map()->Data()->ProgressionStepIndex : -1);
    const stowly::home::MapActionScriptsController* actions = home->ActionsController();
    marks.push_back(actions != nullptr && actions->IsPlaying());
    const stowly::home::MapObjectModifier* shop = home->ObjectModifier();
    marks.push_back(shop != nullptr && shop->IsVisible());
    marks.push_back(quillora::ui::UIScreenLayout::FindScreen<stowly::home::StarsTutorialScreen>() != nullptr);
}

} // namespace nookwise::drive
