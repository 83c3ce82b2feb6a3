#include "game/screens/premium/PremiumBoxOfferScreen.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/level/LevelServices.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "toolkit/haptics/HapticServiceExtensions.h"
#include "toolkit/haptics/IHapticService.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "ui/controls/QuillButton.h"

namespace stowly {

namespace {

constexpr float BoxDelay = 0.1f;
constexpr float HeaderDelay = 0.2f;
constexpr float ItemStep = 0.1f;

engine::TweenId TagOf(const void* target) {
    return engine::TweenId(target);
}

engine::Tween Fade(engine::Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                   float duration, engine::Ease ease, const void* tag) {
    return engine::Tweens::To(owner, std::move(get), std::move(set), to, duration)
        .SetEase(ease)
        .SetUnscaled(true)
        .SetId(TagOf(tag));
}

engine::Tween FadeGroup(engine::CanvasGroup& group, float to, float duration, engine::Ease ease) {
    engine::Ref<engine::CanvasGroup> target(group);
    return Fade(
        group, [target] { return target ? target->Alpha() : 0.0f; },
        [target](float value) {
            if (target) {
                target->SetAlpha(value);
            }
        },
        to, duration, ease, &group);
}

engine::Tween FadeButton(quillora::ui::QuillButton& button, float to, float duration, engine::Ease ease) {
    engine::Ref<quillora::ui::QuillButton> target(button);
    return Fade(
        button, [target] { return target ? target->Alpha() : 0.0f; },
        [target](float value) {
            if (target) {
                target->SetAlpha(value);
            }
        },
        to, duration, ease, &button);
}

} // namespace

void PremiumBoxOfferScreen::Describe(engine::TypeBuilder<PremiumBoxOfferScreen>& type) {
    type.Base<Base>();
    type.Field("_shade", &PremiumBoxOfferScreen::_shade);
    type.Field("_header", &PremiumBoxOfferScreen::_header);
    type.Field("_description", &PremiumBoxOfferScreen::_description);
    type.Field("_giftRewardedVideoButton", &PremiumBoxOfferScreen::_giftRewardedVideoButton);
    type.Field("_closeButton", &PremiumBoxOfferScreen::_closeButton);
    type.Field("_box", &PremiumBoxOfferScreen::_box);
}

void PremiumBoxOfferScreen::HandleCreated() {
    Base::HandleCreated();
    if (_closeButton) {
        _closeButton->OnClick.Subscribe(*this, [this] { OnCloseButtonClicked(); });
    }
    if (TicketRewardedVideoButtonModule* module = _giftRewardedVideoButton.Get()) {
        module->SetAdsPlacement(Placement);
        module->SetTicketPlacement(Placement);
        module->TicketAdUseCompleted.Subscribe(*this, &PremiumBoxOfferScreen::OnTicketAdUseCompleted);
    }
}

void PremiumBoxOfferScreen::PopIn(engine::Transform& transform, float delay) {
    transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::TransformTweens::Scale(transform, 1.0f, Duration)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(TagOf(this));
}

void PremiumBoxOfferScreen::PopOut(engine::Transform& transform, float delay) {
    engine::TransformTweens::Scale(transform, 0.0f, Duration)
        .SetEase(engine::Ease::InBack)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(TagOf(this));
}

void PremiumBoxOfferScreen::OnLoaded(std::shared_ptr<Input> input) {
    _params = input != nullptr ? std::move(input) : std::make_shared<Input>();
    _result = Output{};
    if (_box) {
        _box->GetSceneObject().SetActive(false);
    }
    if (_giftRewardedVideoButton) {
        _giftRewardedVideoButton->GetSceneObject().SetActive(false);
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
    if (engine::Image* box = _box.Get()) {
        box->GetSceneObject().SetActive(true);
        PopIn(box->GetTransform(), BoxDelay);
    }
    float delay = HeaderDelay;
    if (_header) {
        PopIn(_header->GetTransform(), delay);
    }
    if (_description) {
        delay += ItemStep;
        PopIn(_description->GetTransform(), delay);
    }
    if (TicketRewardedVideoButtonModule* module = _giftRewardedVideoButton.Get()) {
        module->GetSceneObject().SetActive(true);
        module->Initialize(Placement, Placement);
        PopIn(module->GetTransform(), delay);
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

void PremiumBoxOfferScreen::OnCloseButtonClicked() {
    if (IsClosing()) {
        return;
    }
    SetInteractable(false);
    _result.ShouldOpenBox = false;
    Close(_result);
}

void PremiumBoxOfferScreen::OnTicketAdUseCompleted(bool isTicket, bool isWatched) {
    (void)isTicket;
    if (IsClosing()) {
        return;
    }
    _result.ShouldOpenBox = isWatched;
    Close(_result);
    if (isWatched) {
        if (quillora::IHapticService* haptics = LevelServices::Haptics()) {
            quillora::HapticServiceExtensions::DoSuccess(*haptics);
        }
    }
}

void PremiumBoxOfferScreen::KillTweens() {
    for (const void* target :
         {static_cast<const void*>(this), static_cast<const void*>(_shade.Get()),
          static_cast<const void*>(_closeButton.Get()), static_cast<const void*>(_header.Get()),
          static_cast<const void*>(_description.Get()), static_cast<const void*>(_giftRewardedVideoButton.Get())}) {
        if (target != nullptr) {
            engine::Tweens::Kill(TagOf(target));
        }
    }
}

void PremiumBoxOfferScreen::Close(Output output) {
    if (IsClosing()) {
        return;
    }
    ClosingStarted();
    KillTweens();
    if (quillora::ui::QuillButton* close = _closeButton.Get();
        close != nullptr && close->GetSceneObject().ActiveSelf()) {
        FadeButton(*close, 0.0f, Duration, FadeOutEase);
    }
    if (TicketRewardedVideoButtonModule* module = _giftRewardedVideoButton.Get();
        module != nullptr && module->GetSceneObject().ActiveSelf()) {
        PopOut(module->GetTransform(), 0.0f);
    }
    if (_header) {
        PopOut(_header->GetTransform(), 0.0f);
    }
    float delay = ItemStep;
    if (_description) {
        PopOut(_description->GetTransform(), delay);
        delay = HeaderDelay;
    }
    if (_box) {
        PopOut(_box->GetTransform(), delay);
    }
    engine::Ref<PremiumBoxOfferScreen> self(*this);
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
    FadeGroup(*shade, 0.0f, Duration, FadeOutEase).SetDelay(delay).OnComplete(finish);
}

void PremiumBoxOfferScreen::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
    const quillora::ui::QuillButton* close = _closeButton.Get();
    if (!Interactable() || close == nullptr || !close->IsInteractable()) {
        return;
    }
    OnCloseButtonClicked();
}

} // namespace stowly
