#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenValue.h"

namespace engine {

/// A handle to a running tween, sequence or delayed call. It goes stale when the tween completes or is killed
/// (including by its owner's death); every call on a stale handle does nothing and queries answer false or 0, so
/// game code may keep handles freely. Setters return the handle for chaining and are meant for the frame of
/// creation; timings take effect from the next step. Main thread only.
class Tween {
public:
    Tween() = default;

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Active and not paused (a tween waiting out its delay plays).
    bool IsPlaying() const;

    /// Seconds to wait, on the tween's clock, before it starts and reads its start value.
    Tween& SetDelay(float seconds);
    /// `Unset` keeps the default (OutQuad for tweens, Linear for sequences).
    Tween& SetEase(Ease ease);
    /// Passes to play: 1 by default, -1 for ever. Inside a sequence endless loops play once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetId(TweenId id);
    /// Whether the tween follows unscaled time (it runs while the time scale is 0) instead of scaled time.
    Tween& SetUnscaled(bool unscaled);

    /// Once, when the delay has passed, right after the start value was read.
    Tween& OnStart(std::function<void()> callback);
    /// After every step that moved the value.
    Tween& OnUpdate(std::function<void()> callback);
    /// When the last pass ends (and on `Complete`).
    Tween& OnComplete(std::function<void()> callback);
    /// When the tween ends by completion or by a kill; not when its owner died.
    Tween& OnKill(std::function<void()> callback);

    /// Stops the tween where it is (or, with `complete`, at its end value after running OnComplete). What awaits
    /// it resumes. Safe from inside the tween's own callbacks.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    /// Rewinds to the start values read at the first start and plays again.
    void Restart(bool includeDelay = true);

    /// One pass, or all passes (infinite for endless loops), seconds; 0 when stale.
    float Duration(bool includeLoops = true) const;
    /// Seconds played past the delay, loops included.
    float Elapsed() const;

    /// New end value of the tween's own type; with `fromCurrentValue` the tween restarts its duration from where
    /// the target is now. Ignored on a stale handle or one of another kind (a path, a sequence).
    template <Tweenable T>
    Tween& ChangeEndValue(const T& end, bool fromCurrentValue = true) {
        float values[4] = {};
        TweenValue<T>::Write(end, values);
        return ChangeEndValues(values, TweenValue<T>::Components, fromCurrentValue);
    }

    bool operator==(const Tween&) const = default;

    /// For the engine: the pool slot and generation behind the handle.
    static Tween FromParts(std::uint32_t index, std::uint32_t generation);
    std::uint32_t Index() const { return _index; }

protected:
    TweenRecord* Record() const;

private:
    Tween& ChangeEndValues(const float* values, int components, bool fromCurrentValue);

    std::uint32_t _index = 0;
    std::uint32_t _generation = 0; // 0 never names a record
};

} // namespace engine
