#pragma once

#include <functional>
#include <utility>

namespace quillora {

/// A value made by its factory on first read. With reinitialization allowed, every `Reinitialize` calls the factory
/// again; without, the factory is dropped after its one call and later calls change nothing.
template <class T>
class LazyValue {
public:
    using Factory = std::function<T()>;

    LazyValue() = default;

    /// A value not made yet; `instanceFactory` may be empty (the value then stays default until it is written).
    static LazyValue Create(Factory instanceFactory, bool allowReinitialization) {
        LazyValue value;
        value._instanceFactory = std::move(instanceFactory);
        value._allowReinitialization = allowReinitialization;
        return value;
    }

    bool IsValueCreated() const { return _hasValue; }

    /// The value, made first when there is none yet.
    T& Value() {
        InitializeIfRequired();
        return _value;
    }
    /// Stores `value`; the factory stays.
    void SetValue(T value) {
        _value = std::move(value);
        _hasValue = true;
    }

    void InitializeIfRequired() {
        if (!_hasValue) {
            Reinitialize();
        }
    }

    /// Calls the factory (when there is one) and stores what it made.
    void Reinitialize() {
        if (!_instanceFactory) {
            return;
        }
        _value = _instanceFactory();
        _hasValue = true;
        if (!_allowReinitialization) {
            _instanceFactory = nullptr;
        }
    }

private:
    T _value{};
    Factory _instanceFactory;
    bool _hasValue = false;
    bool _allowReinitialization = false;
};

} // namespace quillora
