#pragma once

#include <memory>

#include "framework/hosting/IAppHost.h"

namespace vantor {

/// Runs `appHost` with the token of a fresh source that nobody keeps, so nothing can cancel the run.
engine::Task<void> RunAsync(std::shared_ptr<IAppHost> appHost);

} // namespace vantor
