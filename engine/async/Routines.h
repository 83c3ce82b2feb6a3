#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/async/RoutineWait.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

/// Runs routines: each frame after the components' updates (step 5), and after drawing for those that wait for the
/// end of the frame (step 7). A routine stops when its owner dies or, for a component, when the component's object
/// stops being active; stopping destroys its frame and every routine it awaits. A routine stopped from inside
/// itself ends at its next wait. An exception out of a routine is logged and ends it. Main thread only.
class Routines {
public:
    /// Starts `routine` owned by `owner` (a component, or anything else with a `Lifetime`, which then stops only
    /// when it dies) and runs it at once to its first wait. A component on an inactive object can't start one: an
    /// error is logged and a stale handle returned, as for a routine that ended before its first wait.
    template <class Owner>
        requires HasLifetime<Owner>
    static RoutineHandle Start(Owner& owner, Routine routine) {
        if constexpr (std::is_base_of_v<Component, Owner>) {
            if (!owner.GetSceneObject().ActiveInHierarchy()) {
                RefuseInactive(owner.GetSceneObject().Name());
                return {};
            }
        }
        return Start(LifetimeId(owner.GetLifetime()), std::move(routine));
    }

    /// Stops the routine (stale handles are ignored).
    static void Stop(RoutineHandle routine);
    /// Stops every routine of `owner`; answers how many.
    template <class Owner>
        requires HasLifetime<Owner>
    static int StopAll(const Owner& owner) {
        return StopOwnedBy(LifetimeId(owner.GetLifetime()));
    }
    static bool IsRunning(RoutineHandle routine);
    /// Routines alive now (nested ones count with the routine that awaits them), for statistics.
    static std::size_t LiveCount();

    /// Continues in the next frame's step 5.
    static RoutineWait NextFrame() { return RoutineWait(RoutineWait::Kind::NextFrame); }
    /// Continues once `seconds` of scaled time have passed (not while the time scale is 0).
    static RoutineWait Seconds(float seconds) { return RoutineWait(RoutineWait::Kind::ScaledSeconds, seconds); }
    /// Continues once `seconds` of unscaled time have passed.
    static RoutineWait RealSeconds(float seconds) { return RoutineWait(RoutineWait::Kind::UnscaledSeconds, seconds); }
    /// Continues after this frame's drawing (the next frame's, when already there).
    static RoutineWait EndOfFrame() { return RoutineWait(RoutineWait::Kind::EndOfFrame); }
    /// Continues once `tween` completed or was killed.
    static RoutineWait Finish(Tween tween) { return RoutineWait(tween); }
    /// Continues once another started routine ended or stopped.
    static RoutineWait Finish(RoutineHandle routine) { return RoutineWait(routine); }
    /// Continues at the first step 5 at which `condition` holds (checked each frame, first in the next one).
    static RoutineWait Until(std::function<bool()> condition) {
        return RoutineWait(RoutineWait::Kind::Until, std::move(condition));
    }
    /// Continues at the first step 5 at which `condition` no longer holds.
    static RoutineWait While(std::function<bool()> condition) {
        return RoutineWait(RoutineWait::Kind::While, std::move(condition));
    }

    /// For the scene runtime: stops the routines of a component whose object stopped being active.
    static void HandleDeactivated(Component& component);

private:
    friend class RoutineWait;
    friend class Routine;

    static RoutineHandle Start(LifetimeId owner, Routine routine);
    static int StopOwnedBy(LifetimeId owner);
    static void RefuseInactive(const std::string& objectName);
    static void Suspend(std::uint32_t slot, std::coroutine_handle<> current, RoutineWait wait);
    static void SetCurrent(std::uint32_t slot, std::coroutine_handle<> current);
};

} // namespace engine
