#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/records/Currency.h"

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace quillora::ui {
class CurrencyControl;
}

namespace stowly {

/// Flies a burst of currency icons from where a reward was shown into the HUD counter of that currency: each icon
/// springs out to a random point, waits its turn and arcs into the counter, where it is removed. Unscaled time, so
/// it also plays while the game is paused. There is no cancelling a flight; icons die with their parent. Main thread
/// only.
class FlyingCurrencyFx {
public:
    /// Where icons come from and go back to.
    class IParticlesPool {
    public:
        virtual ~IParticlesPool() = default;
        /// A new icon under `parent`, or null when none can be made.
        virtual engine::Image* Get(engine::Transform& parent) = 0;
        /// Takes back an icon that has arrived.
        virtual void Return(engine::Image& image) = 0;
    };

    /// What to fly, from where to where, and whom to tell.
    class ShowOptions {
    public:
        static constexpr float DefaultStartingScaleMin = 0.6f;
        static constexpr float DefaultStartingScaleMax = 1.0f;

        stowly::Currency Currency() const { return _currency; }
        /// Also takes the HUD's counter of that currency and, from it, an unset parent (the counter) and an unset
        /// target (its icon's world position); then the icon count.
        void SetCurrency(stowly::Currency currency);
        int CurrencyAmount() const { return _currencyAmount; }
        /// Also fills the icon count while it is not above 0.
        void SetCurrencyAmount(int amount);
        const std::optional<engine::Vector3>& TargetPosition() const { return _targetPosition; }
        void SetTargetPosition(std::optional<engine::Vector3> position) { _targetPosition = position; }
        /// The HUD counter of the currency, or null without a HUD or counter.
        quillora::ui::CurrencyControl* CurrencyControl() const { return _currencyControl.Get(); }
        /// A parent, a target and at least one icon.
        bool Validate() const;

        engine::Ref<engine::Transform> Parent;
        int ParticlesCount = 0;
        engine::Vector3 SourcePosition;
        float StartingScaleMin = DefaultStartingScaleMin;
        float StartingScaleMax = DefaultStartingScaleMax;
        /// Lifts the counter above the icons while they fly.
        bool SetCurrencyControlOnTop = true;
        /// After the last icon arrived, or at once when nothing can fly.
        std::function<void()> Callback;
        /// When the first icon arrives.
        std::function<void()> FirstHitCallback;
        /// At each icon's arrival.
        std::function<void()> FlyEndRepeatFx;

    private:
        void UpdateParticlesCount();

        stowly::Currency _currency = stowly::Currency::Gems;
        int _currencyAmount = 0;
        std::optional<engine::Vector3> _targetPosition;
        engine::Ref<quillora::ui::CurrencyControl> _currencyControl;
    };

    FlyingCurrencyFx() = delete;

    /// Icons fewer than this show the amount one by one.
    static constexpr int DirectCountLimit = 15;
    static constexpr int MaxParticles = 30;
    static constexpr int GemsPerParticle = 100;
    static constexpr int OthersPerParticle = 10;

    /// Flies the icons through the currency's own source (made on first use, kept for the run); options that do not
    /// validate only run their `Callback`.
    static void Show(const ShowOptions& options);
    /// Flies the icons made by `particlesPool`, which must outlive the flight. A pool that gives no icon ends the
    /// burst there: `Callback` runs once and the icons already out keep flying.
    static void Show(const ShowOptions& options, IParticlesPool& particlesPool);
    /// How many icons `value` of `type` flies: the amount itself under 15, else 1 per 100 gems or 10 stars or
    /// tickets, from 15 to 30; none for 0 or less.
    static int GetParticlesCountFor(int value, stowly::Currency type);

private:
    static std::map<stowly::Currency, std::unique_ptr<IParticlesPool>>& ParticlesPools();
};

} // namespace stowly
