#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"

namespace engine {

/// Anything that carries a `Lifetime` and so can be the target of a `Ref` or the owner of a subscription.
template <class T>
concept HasLifetime = requires(const T& value) {
    { value.GetLifetime() } -> std::convertible_to<const Lifetime&>;
};

/// A handle to an object that may be destroyed while the handle is kept across frames. It reads false once its
/// target is gone, and throws `ObjectDisposedError` when dereferenced then. T may be an interface that the target
/// implements. Copying is cheap; a `Ref` never keeps its target alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*> && HasLifetime<U>
    Ref(U* target) : _target(target) {
        if (target != nullptr) {
            _id = LifetimeId(target->GetLifetime());
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*> && HasLifetime<U>
    Ref(U& target) : Ref(&target) {}

    /// A handle to the same target as `other`, viewed as another type it converts to.
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

    /// The target, or null once it is gone.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return _id.IsAlive(); }

    /// Two handles are equal when they name the same life (both dead ones compare by what they named).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id == other.Id();
    }
    bool operator==(std::nullptr_t) const { return !_id.IsAlive(); }

    /// Whether this handle names `target` (alive or not).
    bool Is(const void* target) const { return static_cast<const void*>(_target) == target && _id.generation != 0; }

    LifetimeId Id() const { return _id; }

    /// A handle to the same target as another type, like `dynamic_cast`; empty when the target is not one.
    template <class U>
    Ref<U> As() const {
        T* target = Get();
        if (target == nullptr) {
            return {};
        }
        U* cast = dynamic_cast<U*>(target);
        Ref<U> result;
        if (cast != nullptr) {
            result = Ref<U>::FromParts(cast, _id);
        }
        return result;
    }

    /// For the engine: a handle made of a pointer and the life that guards it.
    static Ref FromParts(T* target, LifetimeId id) {
        Ref ref;
        ref._target = target;
        ref._id = id;
        return ref;
    }

private:
    T& Checked() const {
        if (!_id.IsAlive()) {
            throw ObjectDisposedError("The object of type '" + std::string(TypeName()) +
                                      "' has been destroyed but you are still trying to access it.");
        }
        return *_target;
    }

    static const char* TypeName() { return typeid(T).name(); }

    T* _target = nullptr;
    LifetimeId _id;
};

} // namespace engine
