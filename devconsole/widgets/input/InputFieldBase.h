#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"

namespace vantor::devconsole {

/// A typed value entered as text. `ValueChanged` follows every keystroke that gave a new value; `EndEdit` follows an
/// edit in which at least one did. Code that sets `Value` raises neither. Main thread only.
template <class TSelf, class TValue>
class InputFieldBase {
public:
    engine::Event<TSelf&> ValueChanged;
    engine::Event<TSelf&> EndEdit;

    virtual ~InputFieldBase() = default;

    const TValue& Value() const { return _value; }
    /// Sets the value quietly; returns the field.
    TSelf& SetValue(const TValue& value) {
        SetValue(value, false);
        return Self();
    }
    TSelf& AddValueChangedHandler(std::function<void(TSelf&)> handler) {
        ValueChanged.SubscribeFor(_lifetime, std::move(handler));
        return Self();
    }
    TSelf& AddEndEditHandler(std::function<void(TSelf&)> handler) {
        EndEdit.SubscribeFor(_lifetime, std::move(handler));
        return Self();
    }

    /// Stores the value and raises `ValueChanged` when `raiseEvent`.
    virtual void SetValue(const TValue& value, bool raiseEvent) {
        _value = value;
        if (raiseEvent) {
            ValueChanged.Raise(Self());
        }
    }

protected:
    TSelf& Self() { return static_cast<TSelf&>(*this); }
    const engine::Lifetime& WidgetLifetime() const { return _lifetime; }

private:
    engine::Lifetime _lifetime;
    TValue _value{};
};

} // namespace vantor::devconsole
