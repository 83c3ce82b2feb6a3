#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/home/scripts/IMapActionScript.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

/// Plays the home's action scripts one at a time: a queue, and a stack for scripts that must run as soon as
/// possible (before every queued one, never interrupting the running one). The worker starts with the first script
/// while idle (`StartPlaying`) and ends after 0.2 s of real time without work (`StopPlaying`). Each script's callback
/// runs when it ends, also when it is abandoned, and the script is disposed after it. `Stop` ends the worker for good
/// before the home is torn down. Lives in the home screen's scene; main thread only.
class MapActionScriptsController final : public engine::Component {
public:
    using Callback = std::function<void(IMapActionScript&)>;

    /// Real seconds without work after which the worker ends.
    static constexpr float DelayAfterPlaying = 0.2f;

    /// Has no stored fields.
    static void Describe(engine::TypeBuilder<MapActionScriptsController>& type);

    /// True while the worker runs.
    bool IsPlaying() const;
    /// True once `Stop` ran: nothing is taken from then on.
    bool IsStopped() const { return _stopped; }

    /// The script registered under `id`; null for an empty or unknown id.
    std::shared_ptr<IMapActionScript> CreateActionScript(const std::string& id) const;
    /// The registered script when it has the role; one of another role is disposed and null answered.
    template <class T>
    std::shared_ptr<T> CreateActionScript(const std::string& id) const {
        std::shared_ptr<IMapActionScript> script = CreateActionScript(id);
        if (script == nullptr) {
            return nullptr;
        }
        if (auto typed = std::dynamic_pointer_cast<T>(script)) {
            return typed;
        }
        script->Dispose();
        return nullptr;
    }
    /// The registered script of the role, or the role's default script.
    std::shared_ptr<IOpenZoneAction> CreateOpenZoneAction(const std::string& id) const;
    std::shared_ptr<IProgressionStepAction> CreateProgressionStepAction(const std::string& id) const;
    std::shared_ptr<IPurchaseObjectAction> CreatePurchaseObjectAction(const std::string& id) const;

    /// Runs the script after every script queued before it.
    void EnqueueActionScript(std::shared_ptr<IMapActionScript> actionScript, Callback callback);
    /// Runs the script next, before every queued one, once the running one ended.
    void RunActionScriptASAP(std::shared_ptr<IMapActionScript> actionScript, Callback callback);
    /// Ends the worker and drops the waiting scripts without their callbacks (the running one is finalised); later
    /// scripts are disposed at once. Called before the home is torn down.
    void Stop();

    engine::Event<> StartPlaying;
    engine::Event<> StopPlaying;

protected:
    void HandleDestroyed() override;

private:
    /// One script waiting or running, with the callback that hears of its end.
    class ActionScriptExecutor {
    public:
        ActionScriptExecutor() = default;
        ActionScriptExecutor(std::shared_ptr<IMapActionScript> actionScript, Callback callback)
            : _actionScript(std::move(actionScript)), _callback(std::move(callback)) {}

        const std::shared_ptr<IMapActionScript>& ActionScript() const { return _actionScript; }
        /// Runs the script's routine to its end (a script without one takes a frame), then finalises it, also when
        /// the routine is abandoned or fails.
        static engine::Routine Run(ActionScriptExecutor executor);
        /// Calls the callback with the script, then disposes the script and drops both; once only.
        void FinalizeActionScript();
        /// Disposes the script without calling back.
        void Drop();

    private:
        std::shared_ptr<IMapActionScript> _actionScript;
        Callback _callback;
    };

    void Add(ActionScriptExecutor executor, bool immediate);
    void StartWorker();
    bool TakeNext(ActionScriptExecutor& executor);
    static engine::Routine Worker(engine::Ref<MapActionScriptsController> self);

    std::deque<ActionScriptExecutor> _actionsQueue;
    std::vector<ActionScriptExecutor> _immediateActionsStack;
    engine::RoutineHandle _workerRoutine;
    bool _workerRunning = false;
    bool _stopped = false;
};

} // namespace stowly::home
