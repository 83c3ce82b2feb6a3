#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class CancellationRegistration;

/// The shared flag of one cancellation source and the callbacks registered on it.
struct CancellationState {
    std::atomic<bool> canceled = false;
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    std::uint64_t nextId = 0;
};

/// Tells an operation that it should stop. A default token is never cancelled. Any thread may read a token;
/// callbacks run on the thread that cancels.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : _state(std::move(state)) {}

    /// A token that nothing cancels.
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state != nullptr && _state->canceled.load(); }
    /// Whether some source could still cancel it.
    bool CanBeCanceled() const { return _state != nullptr; }
    /// Throws `OperationCanceledError` once cancelled.
    void ThrowIfCancellationRequested() const;

    /// Calls `callback` when the token is cancelled, or at once when it already is. An exception out of a
    /// callback is logged.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<CancellationState> _state;
};

/// One callback registered on a token; `Dispose` removes it (a no-op once it ran).
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}

    void Dispose();

private:
    std::weak_ptr<CancellationState> _state;
    std::uint64_t _id = 0;
};

} // namespace engine
