/*
 * Collects actions from any thread under a mutex and runs them in batches when the frame loop's
 * Update step calls Drain. A static DispatchSystem hooks Drain into the loop as it is constructed.
 */
#include "engine/async/MainThreadDispatcher.h"

#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

// Never destroyed: a worker finishing while the process exits may still post.
Queue& GetQueue() {
    static Queue* queue = new Queue;
    return *queue;
}

class DispatchSystem final : public FrameSystem {
public:
    DispatchSystem() { FrameLoop::Add(FrameStep::Update, UpdateOrder, *this); }
    void Run(FrameStep) override { MainThreadDispatcher::Drain(); }

private:
    static constexpr int UpdateOrder = 100;
};

DispatchSystem dispatchSystem;

} // namespace

void MainThreadDispatcher::Post(std::function<void()> action) {
    Queue& queue = GetQueue();
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
    Queue& queue = GetQueue();
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(queue.mutex);
        // Taking the whole batch lets actions run unlocked: one that posts again neither deadlocks
        // nor extends this drain, and its new action waits for the next one.
        actions.swap(queue.actions);
    }
    for (std::function<void()>& action : actions) {
        // Caught per action, so one that throws doesn't drop the rest of the batch, which has
        // already left the queue.
        try {
            action();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

std::size_t MainThreadDispatcher::PendingCount() {
    Queue& queue = GetQueue();
    std::lock_guard lock(queue.mutex);
    return queue.actions.size();
}

} // namespace engine
