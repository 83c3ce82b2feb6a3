/*
 * Fills the engine's type registry with pairs of a component class and a string, one Register call
 * for each class. The registry holds the whole effect, as the function takes and returns nothing
 * and keeps no state here. The compiler checks the class but not the string, so a misspelt name
 * still builds. Scenes find a component by its string, so renaming a class in C++ should leave the
 * string alone unless the scenes change with it.
 */
#include "ui/UiTypes.h"

#include "engine/core/types/Types.h"
#include "ui/controls/CurrencyButtonModule.h"
#include "ui/controls/CurrencyControl.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/QuillButtonVariants.h"
#include "ui/controls/QuillToggle.h"
#include "ui/controls/RaycastTargetArea.h"
#include "ui/controls/RewardedVideoButtonModule.h"
#include "ui/controls/SafeArea.h"
#include "ui/controls/ScrollRectGridSnapping.h"
#include "ui/controls/Tabs.h"
#include "ui/controls/UIIntTextValue.h"
#include "ui/images/RaysImage.h"
#include "ui/images/RectHoleImage.h"
#include "ui/images/RoundedRectImage.h"
#include "ui/localisation/LocalizedTextModule.h"
#include "ui/pelora/PeloraCardPresenter.h"
#include "ui/pelora/PeloraCardView.h"
#include "ui/pelora/RevokeGdprConsentButtonModule.h"
#include "ui/screens/HudManager.h"
#include "ui/screens/UIShadow.h"

namespace quillora::ui {

void RegisterUiTypes() {
    using engine::Types;
    Types::Register<HudManager>("HudManager");
    // UIShadow and UiShadow are two separate classes whose names differ only in case, as are
    // UIIntTextValue and UiIntTextValue below. Each string must keep its exact capitals, or one
    // class would take the other's name.
    Types::Register<UIShadow>("UIShadow");
    Types::Register<UiShadow>("UiShadow");
    Types::Register<CurrencyControl>("CurrencyControl");
    Types::Register<SafeArea>("SafeArea");
    Types::Register<ScrollRectGridSnapping>("ScrollRectGridSnapping");
    Types::Register<QuillButton>("QuillButton");
    Types::Register<ClickableQuillButton>("ClickableQuillButton");
    Types::Register<ClickableQuillButton2>("ClickableQuillButton2");
    Types::Register<ScalableQuillButton>("ScalableQuillButton");
    Types::Register<SmartQuillButton>("SmartQuillButton");
    Types::Register<CurrencyButtonModule>("CurrencyButtonModule");
    Types::Register<CurrencyQuillButtonModule>("CurrencyQuillButtonModule");
    Types::Register<QuillToggle>("QuillToggle");
    Types::Register<TabButton>("TabButton");
    Types::Register<TabPage>("TabPage");
    Types::Register<TabsControl>("TabsControl");
    Types::Register<UIIntTextValue>("UIIntTextValue");
    Types::Register<UiIntTextValue>("UiIntTextValue");
    Types::Register<UIFloatTextValue>("UIFloatTextValue");
    Types::Register<ProgressBar>("ProgressBar");
    Types::Register<Rotator>("Rotator");
    Types::Register<DiscreteRotator>("DiscreteRotator");
    Types::Register<RaycastTargetArea>("RaycastTargetArea");
    Types::Register<RoundedRectImage>("RoundedRectImage");
    Types::Register<RectHoleImage>("RectHoleImage");
    Types::Register<RaysImage>("RaysImage");
    Types::Register<RewardedVideoButtonModule>("RewardedVideoButtonModule");
    Types::Register<RewardedVideoQuillButtonModule>("RewardedVideoQuillButtonModule");
    Types::Register<LocalizedTextModule>("LocalizedTextModule");
    // The strings leave out the pelora_tools namespace, so these names share one flat set with the
    // others and must not repeat any of them.
    Types::Register<pelora_tools::PeloraCardView>("PeloraCardView");
    Types::Register<pelora_tools::PeloraCardPresenter>("PeloraCardPresenter");
    Types::Register<pelora_tools::RevokeGdprConsentButtonModule>("RevokeGdprConsentButtonModule");
}

} // namespace quillora::ui
