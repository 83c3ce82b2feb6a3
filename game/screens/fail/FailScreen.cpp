#include "game/screens/fail/FailScreen.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/records/GameSettings.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/RewardedVideoButtonModule.h"
#include "ui/services/ads/AdsService.h"
#include "ui/services/ads/IAdsImpressionResult.h"
#include "ui/services/analytics/AnalyticsHelper.h"

namespace stowly {

namespace {

constexpr float TextDelay = 0.1f;
constexpr float RestartDelay = 0.2f;
constexpr float SkipDelay = 0.3f;
constexpr float CloseStep = 0.1f;
constexpr float ShadeOutSeconds = 0.5f;

engine::TweenId TagOf(const void* target) {
    return engine::TweenId(target);
}

void LiftBy(engine::Component* component, float units) {
    if (component == nullptr) {
        return;
    }
    if (auto* rect = component->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2(0.0f, units));
    }
}

engine::Tween FadeGroup(engine::CanvasGroup& group, float alpha, float duration, engine::Ease ease) {
    engine::Ref<engine::CanvasGroup> target(group);
    return engine::Tweens::To(
               group, [target] { return target ? target->Alpha() : 0.0f; },
               [target](float value) {
                   if (target) {
                       target->SetAlpha(value);
                   }
               },
               alpha, duration)
        .SetEase(ease)
        .SetUnscaled(true);
}

} // namespace

void FailScreen::Describe(engine::TypeBuilder<FailScreen>& type) {
    type.Base<Base>();
    type.Field("_shade", &FailScreen::_shade);
    type.Field("_textHolder", &FailScreen::_textHolder);
    type.Field("_text", &FailScreen::_text);
    type.Field("_restartButton", &FailScreen::_restartButton);
    type.Field("_skipButton", &FailScreen::_skipButton);
}

void FailScreen::HandleCreated() {
    Base::HandleCreated();
    if (_restartButton) {
        _restartButton->OnClick.Subscribe(*this, [this] { OnRestartButtonClicked(); });
    }
    if (_skipButton) {
        _skipButton->SetAdsPlacement(SkipPlacement);
        _skipButton->AdImpressionCompleted.Subscribe(*this, &FailScreen::OnAdImpressionCompleted);
    }
    const auto settings = GameSettings::Instance();
    if (settings != nullptr && settings->EnableBanner()) {
        LiftBy(_restartButton.Get(), BannerLift);
        LiftBy(_skipButton.Get(), BannerLift);
    }
}

void FailScreen::DoShow(engine::Transform& transform, float duration, float delay) {
    transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::TransformTweens::Scale(transform, 1.0f, duration)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(TagOf(this));
}

void FailScreen::DoHide(engine::Transform& transform, float duration, float delay) {
    engine::TransformTweens::Scale(transform, 0.0f, duration)
        .SetEase(engine::Ease::InBack)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(TagOf(this));
}

void FailScreen::OnLoaded(std::shared_ptr<Input> input) {
    _params = input != nullptr ? std::move(input) : std::make_shared<Input>();
    Base::OnLoaded(_params);
    ForceRebuildLayoutImmediate();
    if (engine::CanvasGroup* shade = _shade.Get()) {
        shade->SetAlpha(0.0f);
        FadeGroup(*shade, 1.0f, Duration, engine::Ease::OutQuad).SetId(TagOf(this));
    }
    if (_textHolder) {
        DoShow(_textHolder->GetTransform(), Duration, TextDelay);
    }
    if (_restartButton) {
        DoShow(_restartButton->GetTransform(), Duration, RestartDelay);
    }
    if (quillora::ui::RewardedVideoButtonModule* skip = _skipButton.Get()) {
        skip->GetSceneObject().SetActive(_params->ShowSkipButton);
        if (_params->ShowSkipButton) {
            DoShow(skip->GetTransform(), Duration, SkipDelay);
            quillora::analytics::AnalyticsHelper::TrackRewardedVideoOffer(SkipPlacement);
        }
    }
}

void FailScreen::OnRestartButtonClicked() {
    InternalClose(Output{ResultCode::Restart}, 0.0f);
}

void FailScreen::OnAdImpressionCompleted(quillora::ui::RewardedVideoButtonModule& module,
                                         const quillora::ads::IAdsImpressionResult& result) {
    (void)module;
    if (result.IsWatched()) {
        InternalClose(Output{ResultCode::Skip}, 0.0f);
    }
}

void FailScreen::InternalClose(Output output, float delay) {
    if (IsClosing() || !Interactable()) {
        return;
    }
    SetInteractable(false);
    engine::Ref<FailScreen> self(*this);
    engine::Tweens::Delay(
        *this, delay,
        [self, output] {
            if (self) {
                self->CloseAfterInterstitial(output);
            }
        },
        true);
}

void FailScreen::CloseAfterInterstitial(Output output) {
    quillora::ads::IAdsService* ads = quillora::ads::AdsService::Instance();
    if (!_params->ShowInterstitial || ads == nullptr) {
        Close(output);
        return;
    }
    engine::Ref<FailScreen> self(*this);
    ads->ShowInterstitial(InterstitialPlacement, [self, output](const quillora::ads::IAdsImpressionResult&) {
        if (self) {
            self->Close(output);
        }
    });
}

void FailScreen::KillTweens() {
    for (const void* target :
         {static_cast<const void*>(this), static_cast<const void*>(_shade.Get()),
          static_cast<const void*>(_textHolder.Get()), static_cast<const void*>(_restartButton.Get()),
          static_cast<const void*>(_skipButton.Get())}) {
        if (target != nullptr) {
            engine::Tweens::Kill(TagOf(target));
        }
    }
}

void FailScreen::Close(Output output) {
    if (IsClosing()) {
        return;
    }
    ClosingStarted();
    KillTweens();
    float delay = CloseStep;
    if (quillora::ui::RewardedVideoButtonModule* skip = _skipButton.Get();
        skip != nullptr && skip->GetSceneObject().ActiveInHierarchy()) {
        DoHide(skip->GetTransform(), Duration, CloseStep);
        delay = CloseStep * 2.0f;
    }
    if (_restartButton) {
        DoHide(_restartButton->GetTransform(), Duration, delay);
    }
    if (_textHolder) {
        DoHide(_textHolder->GetTransform(), Duration, delay + CloseStep);
    }
    engine::Ref<FailScreen> self(*this);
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
    FadeGroup(*shade, 0.0f, delay + ShadeOutSeconds, engine::Ease::InQuad).OnComplete(finish);
}

} // namespace stowly
