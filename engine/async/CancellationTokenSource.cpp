/*
 * Cancels by setting the shared flag and then running the callbacks taken from the shared state;
 * linked sources are children cancelled through callbacks on their parents' tokens.
 */
#include "engine/async/CancellationTokenSource.h"

#include "engine/core/Log.h"

namespace engine {

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(_state->mutex);
        // The exchange lets one caller through, so concurrent calls can't run the callbacks twice.
        if (_state->canceled.exchange(true)) {
            return;
        }
        callbacks.swap(_state->callbacks);
    }
    // The list is local and the lock released, so callbacks may use this token without deadlock.
    for (auto& [id, callback] : callbacks) {
        try {
            callback();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::span<const CancellationToken> tokens) {
    CancellationTokenSource linked;
    // The parents hold the child weakly, so that a dropped linked source doesn't live on in them.
    const std::weak_ptr<CancellationState> child = linked._state;
    for (const CancellationToken& token : tokens) {
        // A token that is already cancelled runs this at once, so the linked source comes back
        // cancelled.
        token.Register([child] {
            if (const std::shared_ptr<CancellationState> state = child.lock()) {
                CancellationTokenSource source;
                source._state = state;
                source.Cancel();
            }
        });
    }
    return linked;
}

CancellationToken CancellationTokenSource::GlobalToken() {
    static const CancellationTokenSource global;
    return global.Token();
}

} // namespace engine
