/*
 * Turns a reward into a burst of icons flying to the currency's counter. ShowOptions gathers the
 * parent, target and icon count, Show takes one icon at a time from a pool, and Launch gives each
 * its tweens. Arrive hands the icon back and, for the last index, lowers the counter and runs the
 * final callback. All icons of a burst share one Flight, which holds a copy of the options and a
 * plain pointer to the pool, so the pool has to live until the last icon lands.
 */
#include "game/screens/flying/FlyingCurrencyFx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas/Image.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/screens/flying/CurrencyDefinitionParticlesPool.h"
#include "game/screens/hud/GameHudManager.h"
#include "ui/animation/UiMotionExtensions.h"
#include "ui/controls/CurrencyControl.h"

namespace stowly {
namespace {

constexpr float BurstRadiusMin = 30.0f;
constexpr float BurstRadiusMax = 150.0f;
constexpr float BurstDuration = 0.2f;       // seconds
constexpr float StaggerPerParticle = 0.03f; // seconds
constexpr float FlightDuration = 0.7f;      // seconds
constexpr float FadeInDuration = 0.1f;      // seconds
constexpr float FadeOutDuration = 0.1f;     // seconds
// The fade-out begins at 0.1 + 0.75 = 0.85 seconds plus the stagger, just before the icon lands at
// 0.2 + 0.7 = 0.9 plus the stagger. Changing a duration above means checking this one too.
constexpr float FadeOutStart = 0.75f;       // seconds after the stagger
// Starting scales within this distance of 1 get no scale tween.
constexpr float ScaleTolerance = 0.01f;

/// One icon's flight; what its callbacks share once the call that started it has returned.
struct Flight {
    // A copy, because the tween callbacks run after the caller's own options may be gone.
    FlyingCurrencyFx::ShowOptions options;
    FlyingCurrencyFx::IParticlesPool* pool = nullptr;
};

quillora::ui::CurrencyControl* FindCounter(Currency currency) {
    if (GameHudManager* hud = GameHudManager::Instance()) {
        try {
            // The lookup throws for a currency the HUD has no control for; callers get null
            // instead.
            return &hud->GetCurrencyControl(static_cast<int>(currency));
        } catch (const engine::ArgumentOutOfRangeError&) {
            return nullptr;
        }
    }
    return nullptr;
}

void Arrive(const std::shared_ptr<Flight>& flight, engine::Image& image, int index) {
    // Stops everything tagged with this image, including the fade that would still run for 0.05
    // seconds, before the image is given away.
    engine::Tweens::Kill(engine::TweenId(&image));
    flight->pool->Return(image);
    const FlyingCurrencyFx::ShowOptions& options = flight->options;
    if (options.FlyEndRepeatFx) {
        options.FlyEndRepeatFx();
    }
    // Each index waits 0.03 seconds longer than the one before, so the highest index lands last
    // and closes the burst.
    if (index != options.ParticlesCount - 1) {
        return;
    }
    if (options.SetCurrencyControlOnTop && options.CurrencyControl() != nullptr) {
        options.CurrencyControl()->SetOnTop(false);
    }
    if (options.Callback) {
        options.Callback();
    }
}

// Needs a target position in the options; the one-argument Show makes sure of it through Validate.
void Launch(const std::shared_ptr<Flight>& flight, engine::Image& image, int index) {
    const FlyingCurrencyFx::ShowOptions& options = flight->options;
    engine::Transform& transform = image.GetTransform();
    transform.SetPosition(options.SourcePosition);
    const float radius = engine::Random::Range(BurstRadiusMin, BurstRadiusMax);
    const float angle = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const engine::Vector3 offset(radius * std::sin(angle), radius * std::cos(angle), 0.0f);
    const float stagger = static_cast<float>(index) * StaggerPerParticle;
    // The image's address tags all of its tweens, which lets Arrive stop them with one call.
    const engine::TweenId id(&image);

    engine::Sequence motion = engine::Tweens::CreateSequence(image);
    motion.Append(engine::TransformTweens::Move(transform, options.SourcePosition + offset, BurstDuration)
                      .SetEase(engine::Ease::OutExpo));
    // Icons burst together and then wait their turn: index 0 leaves at 0.2 seconds, index 10 at
    // 0.5 and lands at 1.2.
    motion.AppendInterval(stagger);
    motion.Append(quillora::UiMotionExtensions::AnimateFlyTo(transform, *options.TargetPosition(), FlightDuration,
                                                             offset.x > 0.0f ? -1.0f : 1.0f, 0.0f)
                      .SetEase(engine::Ease::InOutQuad));
    // Index 0 has no stagger and lands first. Its callback is queued ahead of Arrive, so it runs
    // before FlyEndRepeatFx and while the icon still exists.
    if (index == 0 && options.FirstHitCallback) {
        motion.AppendCallback(options.FirstHitCallback);
    }
    // The icon can be destroyed along with its parent in mid-flight, so the callbacks hold a
    // reference and test it before use.
    engine::Ref<engine::Image> target(image);
    motion.AppendCallback([flight, target, index] {
        if (engine::Image* arrived = target.Get()) {
            Arrive(flight, *arrived, index);
        }
    });
    motion.SetUnscaled(true).SetId(id);

    // Starts fully transparent so that the fade-in has something to do.
    image.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto alpha = [target] { return target ? target->GetColor().a : 0.0f; };
    auto setAlpha = [target](float a) {
        if (target) {
            engine::Color color = target->GetColor();
            color.a = a;
            target->SetColor(color);
        }
    };
    engine::Sequence fade = engine::Tweens::CreateSequence(image);
    fade.Append(engine::Tweens::To(image, alpha, setAlpha, 1.0f, FadeInDuration));
    fade.AppendInterval(stagger + FadeOutStart);
    fade.Append(engine::Tweens::To(image, alpha, setAlpha, 0.0f, FadeOutDuration));
    fade.SetUnscaled(true).SetId(id);

    const float scale = engine::Random::Range(options.StartingScaleMin, options.StartingScaleMax);
    if (std::abs(scale - 1.0f) > ScaleTolerance) {
        transform.SetLocalScale(engine::Vector3(scale, scale, scale));
        engine::TransformTweens::Scale(transform, 1.0f, FlightDuration)
            .SetEase(engine::Ease::InSine)
            .SetDelay(stagger + BurstDuration)
            .SetUnscaled(true)
            .SetId(id);
    }
}

} // namespace

void FlyingCurrencyFx::ShowOptions::SetCurrency(stowly::Currency currency) {
    _currency = currency;
    quillora::ui::CurrencyControl* counter = FindCounter(currency);
    _currencyControl = engine::Ref<quillora::ui::CurrencyControl>(counter);
    if (counter != nullptr) {
        // A parent or target set earlier by the caller is kept; the counter only fills what is
        // unset.
        if (!Parent) {
            Parent = engine::Ref<engine::Transform>(counter->GetTransform());
        }
        if (!_targetPosition && counter->GetImage() != nullptr) {
            _targetPosition = counter->GetImage()->GetTransform().Position();
        }
    }
    UpdateParticlesCount();
}

void FlyingCurrencyFx::ShowOptions::SetCurrencyAmount(int amount) {
    _currencyAmount = amount;
    UpdateParticlesCount();
}

void FlyingCurrencyFx::ShowOptions::UpdateParticlesCount() {
    // The first count above 0 sticks, so set the currency before the amount. An amount of 200 set
    // first counts as gems, the default, and gives 15 icons; after choosing another currency it
    // gives 20.
    if (ParticlesCount <= 0) {
        ParticlesCount = GetParticlesCountFor(_currencyAmount, _currency);
    }
}

bool FlyingCurrencyFx::ShowOptions::Validate() const {
    return Parent && _targetPosition.has_value() && ParticlesCount > 0;
}

int FlyingCurrencyFx::GetParticlesCountFor(int value, stowly::Currency type) {
    if (value < DirectCountLimit) {
        // Small amounts fly one icon per unit: 14 gives 14, and -3 gives 0.
        return std::max(value, 0);
    }
    const int perParticle = type == stowly::Currency::Gems ? GemsPerParticle : OthersPerParticle;
    // The lower bound keeps a bigger reward from flying fewer icons: 20 gems divide to 0 and
    // become 15. 2000 gems give 20, and 5000 give 50, cut to 30.
    return std::clamp(value / perParticle, DirectCountLimit, MaxParticles);
}

// Map entries stay in place when others are added, and the pools are held by pointer, so a running
// Flight keeps a valid pool.
std::map<stowly::Currency, std::unique_ptr<FlyingCurrencyFx::IParticlesPool>>& FlyingCurrencyFx::ParticlesPools() {
    static std::map<stowly::Currency, std::unique_ptr<IParticlesPool>> pools;
    return pools;
}

void FlyingCurrencyFx::Show(const ShowOptions& options) {
    if (!options.Validate()) {
        // The callback still runs when nothing can fly, so a caller waiting for the end is not
        // left hanging.
        if (options.Callback) {
            options.Callback();
        }
        return;
    }
    std::unique_ptr<IParticlesPool>& pool = ParticlesPools()[options.Currency()];
    if (!pool) {
        pool = std::make_unique<CurrencyDefinitionParticlesPool>(options.Currency());
    }
    Show(options, *pool);
}

void FlyingCurrencyFx::Show(const ShowOptions& options, IParticlesPool& particlesPool) {
    auto flight = std::make_shared<Flight>(Flight{options, &particlesPool});
    for (int index = 0; index < options.ParticlesCount; ++index) {
        // Looked up again for each icon; a parent that is gone ends the burst just as a pool
        // without icons does.
        engine::Transform* parent = options.Parent.Get();
        engine::Image* image = parent != nullptr ? particlesPool.Get(*parent) : nullptr;
        if (image == nullptr) {
            // The last index is never launched in this case, so Arrive can't run the callback a
            // second time.
            if (options.Callback) {
                options.Callback();
            }
            return;
        }
        if (options.SetCurrencyControlOnTop && options.CurrencyControl() != nullptr) {
            options.CurrencyControl()->SetOnTop(true);
        }
        Launch(flight, *image, index);
    }
}

} // namespace stowly
