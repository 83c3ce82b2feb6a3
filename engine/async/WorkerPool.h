#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace engine {

/// A few threads for work that touches no game state (mesh smoothing, image encoding). `Run` hands back a task that
/// completes on the main thread at step 5, after the job ended. In deterministic mode (the driver's) every job
/// started in a frame is waited for before that frame ends and completes in start order, so that the same seed and
/// touches give the same game. Jobs must capture values, never scene objects or `Ref`s.
class WorkerPool {
public:
    /// Runs `job` on a worker thread; the task carries its result or its exception. Main thread only.
    template <class F>
    static Task<std::invoke_result_t<F&>> Run(F job) {
        using R = std::invoke_result_t<F&>;
        struct Outcome {
            std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> value{};
            std::exception_ptr error;
        };
        auto outcome = std::make_shared<Outcome>();
        TaskCompletionSource<R> source;
        Submit(
            [job = std::move(job), outcome]() mutable {
                try {
                    if constexpr (std::is_void_v<R>) {
                        job();
                    } else {
                        outcome->value.emplace(job());
                    }
                } catch (...) {
                    outcome->error = std::current_exception();
                }
            },
            [source, outcome]() mutable {
                if (outcome->error) {
                    source.SetException(outcome->error);
                } else if constexpr (std::is_void_v<R>) {
                    source.SetResult();
                } else {
                    source.SetResult(std::move(*outcome->value));
                }
            });
        return source.GetTask();
    }

    static void SetDeterministic(bool deterministic);
    static bool IsDeterministic();

    /// Waits for every job started since the last call and queues their completions in start order. The frame loop
    /// calls it at the end of every frame in deterministic mode.
    static void WaitForStartedJobs();

    static int ThreadCount();

private:
    static void Submit(std::function<void()> work, std::function<void()> complete);
};

} // namespace engine
