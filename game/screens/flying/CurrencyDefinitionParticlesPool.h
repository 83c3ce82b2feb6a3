#pragma once

#include "game/records/Currency.h"
#include "game/screens/flying/FlyingCurrencyFx.h"

namespace stowly {

/// Icons made fresh from the HUD's definition of one currency: a new object "CurrencyParticle" with an image of the
/// currency's icon (no picture without a HUD or definition), destroyed on return. Nothing is reused.
class CurrencyDefinitionParticlesPool final : public FlyingCurrencyFx::IParticlesPool {
public:
    /// The icons' height in canvas units.
    static constexpr float IconSize = 90.0f;

    explicit CurrencyDefinitionParticlesPool(stowly::Currency currency) : _currency(currency) {}

    engine::Image* Get(engine::Transform& parent) override;
    void Return(engine::Image& image) override;

private:
    stowly::Currency _currency;
};

} // namespace stowly
