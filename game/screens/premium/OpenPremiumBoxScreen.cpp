#include "game/screens/premium/OpenPremiumBoxScreen.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/RewardedVideoButtonModule.h"
#include "ui/services/ads/IAdsImpressionResult.h"
#include "ui/services/analytics/AnalyticsHelper.h"

namespace stowly {

namespace {

constexpr float TextDelay = 0.1f;

engine::TweenId TagOf(const void* target) {
    return engine::TweenId(target);
}

engine::Tween FadeGroup(engine::CanvasGroup& group, float to, float duration, engine::Ease ease) {
    engine::Ref<engine::CanvasGroup> target(group);
    return engine::Tweens::To(
               group, [target] { return target ? target->Alpha() : 0.0f; },
               [target](float value) {
                   if (target) {
                       target->SetAlpha(value);
                   }
               },
               to, duration)
        .SetEase(ease)
        .SetUnscaled(true)
        .SetId(TagOf(&group));
}

engine::Tween FadeButton(quillora::ui::QuillButton& button, float to, float duration, engine::Ease ease) {
    engine::Ref<quillora::ui::QuillButton> target(button);
    return engine::Tweens::To(
               button, [target] { return target ? target->Alpha() : 0.0f; },
               [target](float value) {
                   if (target) {
                       target->SetAlpha(value);
                   }
               },
               to, duration)
        .SetEase(ease)
        .SetUnscaled(true)
        .SetId(TagOf(&button));
}

void Scale(engine::Transform& transform, float to, float delay, engine::Ease ease, const void* tag) {
    engine::TransformTweens::Scale(transform, to, OpenPremiumBoxScreen::Duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(TagOf(tag));
}

} // namespace

void OpenPremiumBoxScreen::Describe(engine::TypeBuilder<OpenPremiumBoxScreen>& type) {
    type.Base<Base>();
    type.Field("_shade", &OpenPremiumBoxScreen::_shade);
    type.Field("_text", &OpenPremiumBoxScreen::_text);
    type.Field("_openBoxButton", &OpenPremiumBoxScreen::_openBoxButton);
    type.Field("_closeButton", &OpenPremiumBoxScreen::_closeButton);
}

void OpenPremiumBoxScreen::HandleCreated() {
    Base::HandleCreated();
    if (_closeButton) {
        _closeButton->OnClick.Subscribe(*this, [this] { OnCloseButtonClicked(); });
    }
    if (quillora::ui::RewardedVideoButtonModule* module = _openBoxButton.Get()) {
        module->SetAdsPlacement(Placement);
        module->AdImpressionCompleted.Subscribe(*this, &OpenPremiumBoxScreen::OnAdImpressionCompleted);
    }
}

void OpenPremiumBoxScreen::OnLoaded(std::shared_ptr<Input> input) {
    _params = input != nullptr ? std::move(input) : std::make_shared<Input>();
    _result = Output{};
    if (_openBoxButton) {
        _openBoxButton->GetSceneObject().SetActive(false);
    }
    if (_closeButton) {
        _closeButton->GetSceneObject().SetActive(false);
        _closeButton->SetInteractable(false);
    }
    Base::OnLoaded(_params);
    ForceRebuildLayoutImmediate();
    if (engine::CanvasGroup* shade = _shade.Get()) {
        shade->SetAlpha(0.0f);
        FadeGroup(*shade, 1.0f, Duration, FadeInEase);
    }
    if (engine::Text* text = _text.Get()) {
        text->GetTransform().SetLocalScale(engine::Vector3(0, 0, 0));
        Scale(text->GetTransform(), 1.0f, TextDelay, ShowEase, this);
    }
    if (quillora::ui::RewardedVideoButtonModule* module = _openBoxButton.Get()) {
        module->GetSceneObject().SetActive(true);
        module->GetTransform().SetLocalScale(engine::Vector3(0, 0, 0));
        Scale(module->GetTransform(), 1.0f, _text ? TextDelay : 0.0f, ShowEase, this);
        quillora::analytics::AnalyticsHelper::TrackRewardedVideoOffer(Placement);
    }
    if (quillora::ui::QuillButton* close = _closeButton.Get()) {
        close->GetSceneObject().SetActive(true);
        close->SetAlpha(0.0f);
        engine::Ref<quillora::ui::QuillButton> target(*close);
        engine::Tweens::Delay(
            *close, CloseButtonDelay,
            [target] {
                if (target) {
                    target->SetInteractable(true);
                    FadeButton(*target, 1.0f, Duration, FadeInEase);
                }
            },
            true)
            .SetId(TagOf(close));
    }
}

void OpenPremiumBoxScreen::CloseWith(bool shouldOpenBox) {
    if (IsClosing()) {
        return;
    }
    _result.ShouldOpenBox = shouldOpenBox;
    SetInteractable(false);
    Close(_result);
}

void OpenPremiumBoxScreen::OnCloseButtonClicked() {
    CloseWith(false);
}

void OpenPremiumBoxScreen::OnAdImpressionCompleted(quillora::ui::RewardedVideoButtonModule& module,
                                                   const quillora::ads::IAdsImpressionResult& result) {
    (void)module;
    if (result.IsWatched()) {
        CloseWith(true);
    }
}

void OpenPremiumBoxScreen::KillTweens() {
    for (const void* target : {static_cast<const void*>(this), static_cast<const void*>(_shade.Get()),
                               static_cast<const void*>(_closeButton.Get()), static_cast<const void*>(_text.Get())}) {
        if (target != nullptr) {
            engine::Tweens::Kill(TagOf(target));
        }
    }
}

void OpenPremiumBoxScreen::Close(Output output) {
    if (IsClosing()) {
        return;
    }
    ClosingStarted();
    KillTweens();
    if (quillora::ui::QuillButton* close = _closeButton.Get();
        close != nullptr && close->GetSceneObject().ActiveSelf()) {
        FadeButton(*close, 0.0f, Duration, FadeOutEase);
    }
    if (engine::Text* text = _text.Get()) {
        Scale(text->GetTransform(), 0.0f, 0.0f, HideEase, this);
    }
    engine::Ref<OpenPremiumBoxScreen> self(*this);
    auto finish = [self, output] {
        if (self) {
            self->Base::Close(output);
        }
    };
    engine::CanvasGroup* shade = _shade.Get();
    if (shade == nullptr) {
        finish();
        return;
    }
    FadeGroup(*shade, 0.0f, Duration, FadeOutEase).OnComplete(finish);
}

void OpenPremiumBoxScreen::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
    const quillora::ui::QuillButton* close = _closeButton.Get();
    if (!Interactable() || close == nullptr || !close->IsInteractable()) {
        return;
    }
    OnCloseButtonClicked();
}

} // namespace stowly
