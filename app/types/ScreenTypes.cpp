/*
 * Registers the in-level HUD, the reward controls, several screens and the effects, and then two
 * behaviours for animation state machines. RegisterScreenTypes uses two different calls:
 * Types::Register for the bulk of the list and engine::StateMachineBehaviour::Register for the
 * last two. Which call a new class needs depends on what it is, so copying the nearest line is not
 * enough. The names equal the class names, and the order of the lists in GameTypes.h places this
 * one third, after items and levels.
 */
#include "app/types/GameTypes.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/types/Types.h"
#include "game/effects/Confetti.h"
#include "game/effects/CustomerIdleStateSelector.h"
#include "game/effects/HandForCreatives.h"
#include "game/effects/RandomAnimationStateSelector.h"
#include "game/effects/ShiningRaysController.h"
#include "game/effects/UIFlareFx.h"
#include "game/effects/UIScaleFitter.h"
#include "game/effects/UniformScalableButton.h"
#include "game/feedbacks/FXManager.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/pools/TypedFactoryProduct.h"
#include "game/pools/VfxFactory.h"
#include "game/pools/VfxTyped.h"
#include "game/screens/controls/CurrencyAutoCounter.h"
#include "game/screens/controls/CurrencyRewardControl.h"
#include "game/screens/controls/RewardedVideoIconSelector.h"
#include "game/screens/controls/SpriteIcon.h"
#include "game/screens/controls/TicketCurrencyRewardControl.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/screens/fail/FailScreen.h"
#include "game/screens/hud/Announcer.h"
#include "game/screens/hud/BoxButton.h"
#include "game/screens/hud/DebugControls.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/screens/hud/HomeScreenBox.h"
#include "game/screens/hud/PremiumBoxPopup.h"
#include "game/screens/hud/RoomButton.h"
#include "game/screens/hud/RoomButtonsPanel.h"
#include "game/screens/hud/RoomProgressPanel.h"
#include "game/screens/result/ResultScreen.h"
#include "game/screens/settings/SettingsScreen.h"

namespace nookwise {

// The in-level HUD, the reward controls, the game's screens, feedbacks, pooled effects and small interface effects.
void RegisterScreenTypes() {
    using namespace stowly;
    using engine::Types;
    Types::Register<GameHudManager>("GameHudManager");
    Types::Register<RoomProgressPanel>("RoomProgressPanel");
    Types::Register<RoomButton>("RoomButton");
    Types::Register<RoomButtonsPanel>("RoomButtonsPanel");
    Types::Register<PremiumBoxPopup>("PremiumBoxPopup");
    Types::Register<BoxButton>("BoxButton");
    Types::Register<HomeScreenBox>("HomeScreenBox");
    Types::Register<DebugControls>("DebugControls");
    Types::Register<CurrencyAutoCounter>("CurrencyAutoCounter");
    Types::Register<Announcer>("Announcer");
    Types::Register<TicketRewardedVideoButtonModule>("TicketRewardedVideoButtonModule");
    // The ticket control and the plain CurrencyRewardControl below are two entries; the longer
    // name does not replace the shorter one.
    Types::Register<TicketCurrencyRewardControl>("TicketCurrencyRewardControl");
    Types::Register<CurrencyRewardControl>("CurrencyRewardControl");
    Types::Register<RewardedVideoIconSelector>("RewardedVideoIconSelector");
    Types::Register<SpriteIcon>("SpriteIcon");
    Types::Register<FeedbacksLibrary>("FeedbacksLibrary");
    Types::Register<FXManager>("FXManager");
    // The product, the typed effect and the factory are registered one by one, because naming
    // VfxFactory alone would leave the other two names unknown.
    Types::Register<TypedFactoryProduct>("TypedFactoryProduct");
    Types::Register<VfxTyped>("VfxTyped");
    Types::Register<VfxFactory>("VfxFactory");
    Types::Register<Confetti>("Confetti");
    Types::Register<ShiningRaysController>("ShiningRaysController");
    Types::Register<UniformScalableButton>("UniformScalableButton");
    Types::Register<UIScaleFitter>("UIScaleFitter");
    Types::Register<UIFlareFx>("UIFlareFx");
    Types::Register<HandForCreatives>("HandForCreatives");
    Types::Register<ResultScreen>("ResultScreen");
    Types::Register<FailScreen>("FailScreen");
    Types::Register<SettingsScreen>("SettingsScreen");
    // State machine behaviours are entered through StateMachineBehaviour's own Register and not
    // through Types, so this function gives these two no entry by way of Types::Register. A
    // further behaviour belongs here, with the same call. The call is fully qualified because just
    // Types was brought in from engine.
    engine::StateMachineBehaviour::Register<RandomAnimationStateSelector>("RandomAnimationStateSelector");
    engine::StateMachineBehaviour::Register<CustomerIdleStateSelector>("CustomerIdleStateSelector");
}

} // namespace nookwise
