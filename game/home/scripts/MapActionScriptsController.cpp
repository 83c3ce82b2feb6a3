/*
 * Plays one action script at a time inside a single worker routine. Add puts an executor on the
 * stack or the queue and starts the worker when none runs; the worker pulls from TakeNext and
 * awaits the executor's Run, whose guard calls the callback and then disposes the script.
 * _workerRunning keeps a second worker from starting, and _stopped turns later scripts away. The
 * factories look a script up by id and fall back to the role's default.
 */
#include "game/home/scripts/MapActionScriptsController.h"

#include "engine/async/Routines.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/home/actions/OpenZoneDefaultAction.h"
#include "game/home/actions/ProgressionStepDefaultAction.h"
#include "game/home/actions/PurchaseObjectDefaultAction.h"
#include "game/home/scripts/MapActionScriptsRepository.h"

namespace stowly::home {

namespace {

// Finalises the executor when its routine ends, is abandoned or fails.
struct FinalizeGuard {
    std::function<void()> action;
    ~FinalizeGuard() {
        if (action) {
            action();
        }
    }
};

} // namespace

void MapActionScriptsController::Describe(engine::TypeBuilder<MapActionScriptsController>& type) {
    (void)type;
}

bool MapActionScriptsController::IsPlaying() const {
    return _workerRunning;
}

std::shared_ptr<IMapActionScript> MapActionScriptsController::CreateActionScript(const std::string& id) const {
    if (id.empty()) {
        return nullptr;
    }
    const IMapActionScriptEntity* entity = MapActionScriptsRepository::GetEntityOrDefault(id);
    return entity != nullptr ? entity->Create() : nullptr;
}

std::shared_ptr<IOpenZoneAction> MapActionScriptsController::CreateOpenZoneAction(const std::string& id) const {
    // Null here covers an empty or unknown id, an entity that could make nothing and a script of
    // another role; each ends in the default.
    if (auto script = CreateActionScript<IOpenZoneAction>(id)) {
        return script;
    }
    return std::make_shared<OpenZoneDefaultAction>();
}

std::shared_ptr<IProgressionStepAction>
MapActionScriptsController::CreateProgressionStepAction(const std::string& id) const {
    if (auto script = CreateActionScript<IProgressionStepAction>(id)) {
        return script;
    }
    return std::make_shared<ProgressionStepDefaultAction>();
}

std::shared_ptr<IPurchaseObjectAction>
MapActionScriptsController::CreatePurchaseObjectAction(const std::string& id) const {
    if (auto script = CreateActionScript<IPurchaseObjectAction>(id)) {
        return script;
    }
    return std::make_shared<PurchaseObjectDefaultAction>();
}

void MapActionScriptsController::EnqueueActionScript(std::shared_ptr<IMapActionScript> actionScript,
                                                     Callback callback) {
    Add(ActionScriptExecutor(std::move(actionScript), std::move(callback)), false);
}

void MapActionScriptsController::RunActionScriptASAP(std::shared_ptr<IMapActionScript> actionScript,
                                                     Callback callback) {
    Add(ActionScriptExecutor(std::move(actionScript), std::move(callback)), true);
}

void MapActionScriptsController::Add(ActionScriptExecutor executor, bool immediate) {
    if (executor.ActionScript() == nullptr) {
        return;
    }
    // Once stopped (the home is being torn down) nothing may run any more, nor hear a callback.
    if (_stopped || IsDestroying()) {
        executor.Drop();
        return;
    }
    if (immediate) {
        _immediateActionsStack.push_back(std::move(executor));
    } else {
        _actionsQueue.push_back(std::move(executor));
    }
    if (!_workerRunning) {
        StartWorker();
    }
}

void MapActionScriptsController::StartWorker() {
    // Under an inactive object the worker isn't started: the script keeps waiting and the next Add
    // tries again.
    if (!GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    _workerRunning = true;
    _workerRoutine = engine::Routines::Start(*this, Worker(engine::Ref<MapActionScriptsController>(*this)));
}

bool MapActionScriptsController::TakeNext(ActionScriptExecutor& executor) {
    // The stack is last in, first out: with A running, B queued and then C and D added as soon as
    // possible, the order is D, C, B.
    if (!_immediateActionsStack.empty()) {
        executor = std::move(_immediateActionsStack.back());
        _immediateActionsStack.pop_back();
        return true;
    }
    if (!_actionsQueue.empty()) {
        executor = std::move(_actionsQueue.front());
        _actionsQueue.pop_front();
        return true;
    }
    return false;
}

engine::Routine MapActionScriptsController::Worker(engine::Ref<MapActionScriptsController> self) {
    self->StartPlaying.Raise();
    float idle = 0.0f;
    while (self && !self->_stopped) {
        ActionScriptExecutor executor;
        if (self->TakeNext(executor)) {
            idle = 0.0f;
            co_await ActionScriptExecutor::Run(std::move(executor));
            continue;
        }
        // With frames of 0.1 s, idle reads 0, 0.1 and 0.2, so the worker ends after two empty
        // frames.
        if (idle >= DelayAfterPlaying) {
            // Flag and handle are cleared before the event, so a handler that adds a script starts
            // a new worker whose handle isn't wiped afterwards.
            self->_workerRunning = false;
            self->_workerRoutine = {};
            self->StopPlaying.Raise();
            co_return;
        }
        co_await engine::Routines::NextFrame();
        idle += engine::Time::UnscaledDeltaTime();
    }
}

engine::Routine MapActionScriptsController::ActionScriptExecutor::Run(ActionScriptExecutor executor) {
    // Declared before the routine, so it also covers a throw from the script's Run, and destroyed
    // after it, so the script's own routine is gone before the callback runs. The reference to
    // executor holds because the parameter outlives the locals in the coroutine frame.
    FinalizeGuard guard{[&executor] { executor.FinalizeActionScript(); }};
    engine::Routine routine = executor._actionScript->Run();
    if (!routine.IsValid()) {
        co_await engine::Routines::NextFrame();
    } else {
        co_await routine;
    }
}

void MapActionScriptsController::ActionScriptExecutor::FinalizeActionScript() {
    // Moved out first, so a second call finds no script and returns, while the local pointer keeps
    // the script alive through callback and Dispose.
    std::shared_ptr<IMapActionScript> script = std::move(_actionScript);
    Callback callback = std::move(_callback);
    if (script == nullptr) {
        return;
    }
    if (callback) {
        callback(*script);
    }
    script->Dispose();
}

void MapActionScriptsController::ActionScriptExecutor::Drop() {
    _callback = nullptr;
    if (std::shared_ptr<IMapActionScript> script = std::move(_actionScript)) {
        script->Dispose();
    }
}

void MapActionScriptsController::Stop() {
    // Set first: a script added from within a Dispose below is then dropped by Add instead of
    // changing the container being walked.
    _stopped = true;
    for (ActionScriptExecutor& executor : _immediateActionsStack) {
        executor.Drop();
    }
    for (ActionScriptExecutor& executor : _actionsQueue) {
        executor.Drop();
    }
    _immediateActionsStack.clear();
    _actionsQueue.clear();
    engine::Routines::Stop(_workerRoutine);
    _workerRoutine = {};
    _workerRunning = false;
}

void MapActionScriptsController::HandleDestroyed() {
    Stop();
}

} // namespace stowly::home
