/*
 * Holds the amount, multiplier, currency and visibility of a reward panel and animates its holder
 * and button. Setters store a value first and then call the derived class's update method, which
 * reads it back. Show and Hide are guarded by the visibility flag, and each cancels the control's
 * running tweens before it starts its own. All tweens carry an id made from this object, so one
 * Kill reaches the pop-in, the pop-out and the pulse together.
 */
#include "game/screens/controls/RewardControlBase.h"

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ISprite.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/screens/CurrencyIcons.h"
#include "toolkit/buildinfo/CurrencyDefinition.h"
#include "ui/animation/UiMotionExtensions.h"

namespace stowly {

void RewardControlBase::Describe(engine::TypeBuilder<RewardControlBase>& type) {
    type.Field("_rootGroup", &RewardControlBase::_rootGroup);
    type.Field("_rewardHolder", &RewardControlBase::_rewardHolder);
    type.Field("_currencyDefinition", &RewardControlBase::_currencyDefinition);
    type.Field("_rewardMultiplier", &RewardControlBase::_rewardMultiplier);
}

float RewardControlBase::Alpha() const {
    return _rootGroup ? _rootGroup->Alpha() : 0.0f;
}

void RewardControlBase::SetAlpha(float alpha) {
    if (_rootGroup) {
        _rootGroup->SetAlpha(alpha);
    }
}

const quillora::ICurrency* RewardControlBase::Currency() const {
    // A currency set at run time wins over the stored definition, so setting null brings the
    // definition back.
    if (_currency) {
        return _currency.get();
    }
    return _currencyDefinition.get();
}

void RewardControlBase::SetCurrency(std::shared_ptr<const quillora::ICurrency> currency) {
    _currency = std::move(currency);
    UpdateCurrencyIcon();
}

void RewardControlBase::SetReward(int reward) {
    // The store must come first, since UpdateRewardText reads the amount through Reward().
    _reward = reward;
    UpdateRewardText();
}

void RewardControlBase::SetRewardMultiplier(int multiplier) {
    _rewardMultiplier = multiplier;
    UpdateRewardText();
}

void RewardControlBase::HandleStarted() {
    // Values that came from stored fields have passed through no setter, so the first icons and
    // texts are written here. The pulse is not started here, only by Show.
    UpdateCurrencyIcon();
    UpdateRewardText();
}

void RewardControlBase::HandleDestroyed() {
    // The completion callbacks capture this object, so its tweens must not outlive it.
    engine::Tweens::Kill(engine::TweenId(this));
}

std::shared_ptr<const engine::ISprite> RewardControlBase::CurrencySprite(int pixelHeight) const {
    return CurrencyIcons::Load(Currency(), pixelHeight);
}

std::string RewardControlBase::MultiplierText() const {
    return "X" + std::to_string(_rewardMultiplier);
}

void RewardControlBase::StartPulse() {
    if (engine::Transform* button = ButtonTransform()) {
        quillora::UiMotionExtensions::AnimateBounceInfinite(*button, PulseValue, PulseSpeed)
            .SetId(engine::TweenId(this));
    }
}

void RewardControlBase::Show(bool animate, float duration, float delay) {
    // The flag starts as true, so a first Show does nothing unless Hide or SetIsVisible(false)
    // came before it.
    if (_isVisible) {
        return;
    }
    _isVisible = true;
    // Cancels a pop-out still in progress, whose completion would otherwise deactivate the panel
    // after it was shown again.
    engine::Tweens::Kill(engine::TweenId(this));
    GetSceneObject().SetActive(true);
    engine::Transform* button = ButtonTransform();
    if (!animate) {
        if (_rewardHolder) {
            // Full scale is set explicitly because an earlier or interrupted animation can have
            // left the holder smaller.
            _rewardHolder->GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        }
        if (button != nullptr) {
            button->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        }
        StartPulse();
        return;
    }
    if (_rewardHolder) {
        _rewardHolder->GetTransform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        engine::TransformTweens::Scale(_rewardHolder->GetTransform(), 1.0f, duration)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(delay)
            .SetUnscaled(true)
            .SetId(engine::TweenId(this));
    }
    if (button != nullptr) {
        button->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        // With a delay of 0.5 the holder starts at 0.5 s and the button at 0.6 s. The pulse waits
        // for completion because it drives the same scale as this tween.
        engine::TransformTweens::Scale(*button, 1.0f, duration)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(delay + ButtonDelay)
            .SetUnscaled(true)
            .SetId(engine::TweenId(this))
            .OnComplete([this] { StartPulse(); });
    }
}

void RewardControlBase::Hide(bool animate, float duration, float delay) {
    if (!_isVisible) {
        return;
    }
    _isVisible = false;
    // Also ends the endless pulse, which would compete with the shrinking for the button's scale.
    engine::Tweens::Kill(engine::TweenId(this));
    engine::Transform* button = ButtonTransform();
    // Deactivation hangs on the button's tween, so without a button the panel goes inactive at
    // once, even when animation was asked for.
    if (!animate || button == nullptr) {
        GetSceneObject().SetActive(false);
        return;
    }
    if (_rewardHolder) {
        engine::TransformTweens::Scale(_rewardHolder->GetTransform(), 0.0f, duration)
            .SetEase(engine::Ease::InBack)
            .SetDelay(delay)
            .SetUnscaled(true)
            .SetId(engine::TweenId(this));
    }
    // This tween lasts as long as the holder's but starts 0.1 s later, so it ends last and
    // deactivating the object does not cut the holder's animation short.
    engine::TransformTweens::Scale(*button, 0.0f, duration)
        .SetEase(engine::Ease::InBack)
        .SetDelay(delay + ButtonDelay)
        .SetUnscaled(true)
        .SetId(engine::TweenId(this))
        .OnComplete([this] { GetSceneObject().SetActive(false); });
}

} // namespace stowly
