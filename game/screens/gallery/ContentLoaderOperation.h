#pragma once

#include <functional>
#include <memory>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
}

namespace stowly::gallery {

/// One queued piece of loading: a routine made on demand and run on the loader's owner. Main thread only.
class ContentLoaderOperation final : public std::enable_shared_from_this<ContentLoaderOperation> {
public:
    explicit ContentLoaderOperation(std::function<engine::Routine()> action) : Action(std::move(action)) {}

    /// Makes the routine to run.
    std::function<engine::Routine()> Action;

    /// False while its routine runs; true once it ended or was stopped.
    bool IsComplete() const { return _isComplete; }
    /// Starts the action's routine on `owner`, which must be active; complete at once when it can't run.
    void Start(engine::Component& owner);
    /// Stops a running routine; the operation counts as complete.
    void Stop();

private:
    static engine::Routine Proc(std::shared_ptr<ContentLoaderOperation> self);

    engine::RoutineHandle _routine;
    engine::Ref<engine::Component> _owner;
    bool _isComplete = false;
};

} // namespace stowly::gallery
