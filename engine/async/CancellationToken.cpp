/*
 * Stores or runs cancellation callbacks and takes them back out, all on the state shared with the
 * source.
 */
#include "engine/async/CancellationToken.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledError();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (_state == nullptr || !callback) {
        return {};
    }
    {
        std::lock_guard lock(_state->mutex);
        // Checked under the lock that Cancel holds while it sets the flag and takes the list, so
        // no callback is stored too late to run.
        if (!_state->canceled.load()) {
            const std::uint64_t id = ++_state->nextId;
            _state->callbacks.emplace_back(id, std::move(callback));
            return CancellationRegistration(_state, id);
        }
    }
    try {
        // Runs with the mutex released, so the callback may itself register or dispose on this
        // token.
        callback();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    return {};
}

void CancellationRegistration::Dispose() {
    if (const std::shared_ptr<CancellationState> state = _state.lock()) {
        std::lock_guard lock(state->mutex);
        std::erase_if(state->callbacks, [this](const auto& entry) { return entry.first == _id; });
    }
    _state.reset();
}

} // namespace engine
