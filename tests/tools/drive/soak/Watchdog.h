#pragma once

// A limit on how long a driver may take to answer, for the soak runs whose fault could be a hang.

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <sys/types.h>
#include <thread>

namespace nookwise::testing {

/// Kills the process `pid` with SIGKILL unless it is stopped within `limit`; whether it had to is `Fired()`.
class Watchdog {
public:
    Watchdog(pid_t pid, std::chrono::seconds limit)
        : _thread([this, pid, limit] {
              std::unique_lock lock(_mutex);
              if (!_stopped.wait_for(lock, limit, [this] { return _stop; })) {
                  _fired = true;
                  ::kill(pid, SIGKILL);
              }
          }) {}

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    ~Watchdog() { Stop(); }

    /// Ends the watch; safe to call more than once.
    void Stop() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _stopped.notify_all();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    /// Whether the limit passed and the process was killed; read after `Stop`.
    bool Fired() const { return _fired; }

private:
    std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stop = false;
    bool _fired = false;
    std::thread _thread;
};

} // namespace nookwise::testing
