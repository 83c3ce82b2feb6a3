/*
 * Runs jobs on a few background threads and hands their completions to the main thread dispatcher.
 * A normal job's completion is posted by its worker as soon as the work ends, so completions
 * follow finishing order. In deterministic mode the main thread instead waits at the end of the
 * frame for every job started so far and posts the completions in start order, which makes the
 * order independent of thread timing. The queue, the stop flag and the `done` marks are shared
 * between threads under one mutex.
 */
#include "engine/async/WorkerPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

constexpr int MaximumThreads = 4;

struct Job {
    std::function<void()> work;
    std::function<void()> complete;
    bool deterministic = false;
    bool done = false; // guarded by the pool's mutex
};

class Pool {
public:
    ~Pool() {
        {
            std::lock_guard lock(_mutex);
            // Workers test this flag before the queue, so a job already running finishes, while
            // queued ones are dropped without running or completing.
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) {
            thread.join();
        }
    }

    void Submit(std::shared_ptr<Job> job) {
        StartThreads();
        // Listed before a worker can see the job; the list needs no lock because workers never
        // touch it.
        if (job->deterministic) {
            _started.push_back(job);
        }
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(job));
        }
        _wake.notify_one();
    }

    void WaitForStarted() {
        // If A started before B but B finishes first, the loop still waits for A and posts A's
        // completion before B's.
        for (const std::shared_ptr<Job>& job : _started) {
            std::unique_lock lock(_mutex);
            _finished.wait(lock, [&job] { return job->done; });
            lock.unlock();
            MainThreadDispatcher::Post(std::move(job->complete));
        }
        _started.clear();
    }

    int ThreadCount() const { return static_cast<int>(_threads.size()); }

    bool deterministic = false;

private:
    void StartThreads() {
        if (!_threads.empty()) {
            return;
        }
        const int hardware = static_cast<int>(std::thread::hardware_concurrency());
        // One hardware thread is left for the main thread: 8 give 7, capped to 4, and 2 give 1.
        // The lower bound also covers a reported 0, which means the number is unknown.
        const int count = std::clamp(hardware - 1, 1, MaximumThreads);
        for (int i = 0; i < count; ++i) {
            _threads.emplace_back([this] { Work(); });
        }
    }

    void Work() {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
                if (_stopping) {
                    return;
                }
                job = std::move(_queue.front());
                _queue.pop_front();
            }
            // Runs without the lock, so other workers can take jobs and the main thread can submit
            // more meanwhile.
            job->work();
            if (job->deterministic) {
                std::lock_guard lock(_mutex);
                // Set under the mutex so that `WaitForStarted` can't miss it between testing the
                // mark and going to sleep. The completion is left for that method to post.
                job->done = true;
                _finished.notify_all();
            } else {
                MainThreadDispatcher::Post(std::move(job->complete));
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    std::deque<std::shared_ptr<Job>> _queue;
    std::vector<std::thread> _threads;
    std::vector<std::shared_ptr<Job>> _started; // main thread only: deterministic jobs in start order
    bool _stopping = false;
};

Pool& GetPool() {
    static Pool pool;
    return pool;
}

class FrameJobsSystem final : public FrameSystem {
public:
    FrameJobsSystem() { FrameLoop::Add(FrameStep::EndOfFrame, EndOrder, *this); }
    void Run(FrameStep) override {
        if (WorkerPool::IsDeterministic()) {
            WorkerPool::WaitForStartedJobs();
        }
    }

private:
    // After the scene runtime's destruction at this step: the frame's very last work.
    static constexpr int EndOrder = 1000;
};

FrameJobsSystem frameJobsSystem;

} // namespace

void WorkerPool::SetDeterministic(bool deterministic) {
    // Must come before the switch: once the mode is off, the end-of-frame system no longer waits,
    // and completions of jobs already started would stay unposted.
    if (!deterministic) {
        WaitForStartedJobs();
    }
    GetPool().deterministic = deterministic;
}

bool WorkerPool::IsDeterministic() {
    return GetPool().deterministic;
}

void WorkerPool::WaitForStartedJobs() {
    GetPool().WaitForStarted();
}

int WorkerPool::ThreadCount() {
    return GetPool().ThreadCount();
}

void WorkerPool::Submit(std::function<void()> work, std::function<void()> complete) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->complete = std::move(complete);
    // The mode is fixed per job here, so worker and main thread agree on who posts its completion
    // even if the mode changes later.
    job->deterministic = IsDeterministic();
    GetPool().Submit(std::move(job));
}

} // namespace engine
