#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace vantor {

/// The full-screen picture shown while the host starts the game.
class IAppSplash {
public:
    virtual ~IAppSplash() = default;
    /// Shows the picture; the host awaits it before the first layer.
    virtual engine::Task<void> ShowAsync(engine::CancellationToken cancellationToken) = 0;
    /// Ends once the picture has been up for its minimum time; the fade that follows may run on after the task ended,
    /// while the launch actions run.
    virtual engine::Task<void> HideAsync(engine::CancellationToken cancellationToken) = 0;
};

} // namespace vantor
