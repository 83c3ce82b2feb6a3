#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/async/CancellationToken.h"

namespace engine {

/// Cancels the tokens it hands out. Copies share one flag. A linked source is also cancelled when any of its
/// parents' tokens is.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->canceled.load(); }

    /// Sets the flag and runs the registered callbacks once, in registration order; later calls do nothing.
    void Cancel();

    /// A source cancelled with any of `tokens` (and by its own `Cancel`).
    static CancellationTokenSource CreateLinked(std::span<const CancellationToken> tokens);

    /// The token of one process-wide source that nothing cancels: for work that lives as long as the game.
    static CancellationToken GlobalToken();

private:
    std::shared_ptr<CancellationState> _state;
};

} // namespace engine
