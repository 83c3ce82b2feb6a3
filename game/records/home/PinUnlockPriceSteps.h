#pragma once

#include <algorithm>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

/// One stepped piece of the pin price beyond the price table: the price grows by `PriceStep` once per `Period`
/// progression indexes.
class PinUnlockPriceSteps {
public:
    /// Stored as "_priceStep" and "_period".
    static void Describe(engine::TypeBuilder<PinUnlockPriceSteps>& type);

    PinUnlockPriceSteps() = default;
    PinUnlockPriceSteps(int priceStep, int period) : _priceStep(priceStep), _period(period) {}

    int PriceStep() const { return _priceStep; }
    /// Never below 1, whatever is stored.
    int Period() const { return std::max(1, _period); }

private:
    int _priceStep = 0;
    int _period = 1;
};

} // namespace stowly::home
