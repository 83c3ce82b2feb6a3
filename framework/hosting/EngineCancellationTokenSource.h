#pragma once

#include "engine/async/CancellationTokenSource.h"

namespace vantor {

/// The engine's cancellation source, and the process-wide token that long-lived work (level loading, scene
/// switching, the gallery) passes along.
class EngineCancellationTokenSource : public engine::CancellationTokenSource {
public:
    /// The token of one source made on first use and never cancelled.
    static engine::CancellationToken GlobalToken() { return engine::CancellationTokenSource::GlobalToken(); }
};

} // namespace vantor
