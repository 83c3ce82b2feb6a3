#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

/// One linear piece of the skin price beyond the price table: over `Count` progression indexes the base price grows
/// by `PriceStep` per index.
class MetaObjectPriceStep {
public:
    /// Stored as "_count" and "_priceStep".
    static void Describe(engine::TypeBuilder<MetaObjectPriceStep>& type);

    MetaObjectPriceStep() = default;
    MetaObjectPriceStep(int count, int priceStep) : _count(count), _priceStep(priceStep) {}

    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    int PriceStep() const { return _priceStep; }
    void SetPriceStep(int priceStep) { _priceStep = priceStep; }

private:
    int _count = 0;
    int _priceStep = 0;
};

} // namespace stowly::home
