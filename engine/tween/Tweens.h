#pragma once

#include <functional>
#include <span>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Creates and finds tweens. Every tween, sequence and delayed call has an owner (anything with a `Lifetime`) and
/// dies with it silently: none of its callbacks runs after the owner died, and its target is not touched again.
/// Tweens start at once (reading their start value when the delay has passed), run in step 5 of the frame after the
/// components' updates, and run on inactive objects too. Main thread only.
class Tweens {
public:
    /// Animates a value from what `getter` returns at the start to `end` over `duration` seconds, handing every new
    /// value to `setter`. T is a float, a vector, a colour or a `Quaternion` (which turns the shortest way).
    template <class Owner, Tweenable T, class Getter, class Setter>
        requires HasLifetime<Owner> && std::is_invocable_r_v<T, Getter&> && std::is_invocable_v<Setter&, T>
    static Tween To(const Owner& owner, Getter getter, Setter setter, const T& end, float duration) {
        std::function<void(float*)> read = [getter = std::move(getter)](float* out) mutable {
            TweenValue<T>::Write(getter(), out);
        };
        std::function<void(const float*)> write = [setter = std::move(setter)](const float* in) mutable {
            setter(TweenValue<T>::Read(in));
        };
        float values[4] = {};
        TweenValue<T>::Write(end, values);
        return Create(LifetimeId(owner.GetLifetime()), std::is_same_v<T, Quaternion>, TweenValue<T>::Components, values,
                      std::move(read), std::move(write), duration);
    }

    /// Moves a point along a Catmull-Rom curve from where `getter` says it is at the start through `waypoints`
    /// (and back to the start when `closed`), at constant speed over `duration` seconds.
    template <class Owner, class Getter, class Setter>
        requires HasLifetime<Owner> && std::is_invocable_r_v<Vector3, Getter&> && std::is_invocable_v<Setter&, Vector3>
    static Tween Path(const Owner& owner, Getter getter, Setter setter, std::span<const Vector3> waypoints,
                      float duration, bool closed = false) {
        std::function<void(float*)> read = [getter = std::move(getter)](float* out) mutable {
            TweenValue<Vector3>::Write(getter(), out);
        };
        std::function<void(const float*)> write = [setter = std::move(setter)](const float* in) mutable {
            setter(TweenValue<Vector3>::Read(in));
        };
        return CreatePath(LifetimeId(owner.GetLifetime()), std::move(read), std::move(write), waypoints, duration,
                          closed);
    }

    /// An empty sequence, to be filled in this frame.
    template <class Owner>
        requires HasLifetime<Owner>
    static Sequence CreateSequence(const Owner& owner) {
        return CreateSequence(LifetimeId(owner.GetLifetime()));
    }

    /// Calls `action` after `seconds` of scaled (or, with `unscaled`, unscaled) time, unless `owner` died first.
    /// Zero or less calls it at once and gives a stale handle. Kill the handle to cancel.
    template <class Owner>
        requires HasLifetime<Owner>
    static Tween Delay(const Owner& owner, float seconds, std::function<void()> action, bool unscaled = false) {
        return Delay(LifetimeId(owner.GetLifetime()), seconds, std::move(action), unscaled);
    }

    /// Kills (or completes and kills) every top-level tween with that id; answers how many.
    static int Kill(const TweenId& id, bool complete = false);
    /// Kills every top-level tween whose owner is `owner`; answers how many.
    template <class Owner>
        requires HasLifetime<Owner>
    static int KillTarget(const Owner& owner, bool complete = false) {
        return KillOwnedBy(LifetimeId(owner.GetLifetime()), complete);
    }
    static int Complete(const TweenId& id) { return Kill(id, true); }
    static int Pause(const TweenId& id);
    static int Play(const TweenId& id);
    /// Whether a top-level tween with that id is active.
    static bool IsTweening(const TweenId& id);
    static int KillAll(bool complete = false);

    /// Tweens, sequences and delayed calls alive now, for statistics (nested tweens count with their sequence).
    static std::size_t ActiveCount();
    /// Makes room for `tweens` tweens and `sequences` sequences at once, so that a game that stays within them never
    /// allocates records later; more still fit. Negative counts count as 0. Main thread, at start-up.
    static void SetCapacity(int tweens, int sequences);

private:
    static Tween Create(LifetimeId owner, bool rotation, int components, const float* end,
                        std::function<void(float*)> read, std::function<void(const float*)> write, float duration);
    static Tween CreatePath(LifetimeId owner, std::function<void(float*)> read, std::function<void(const float*)> write,
                            std::span<const Vector3> waypoints, float duration, bool closed);
    static Sequence CreateSequence(LifetimeId owner);
    static Tween Delay(LifetimeId owner, float seconds, std::function<void()> action, bool unscaled);
    static int KillOwnedBy(LifetimeId owner, bool complete);
};

} // namespace engine
