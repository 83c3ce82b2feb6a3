#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace vantor {

class IAppHost;

/// A step that the host runs among its layers, or before or after hiding the splash.
class IAppHostAction {
public:
    virtual ~IAppHostAction() = default;
    /// The host awaits the task before its next step.
    virtual engine::Task<void> Execute(std::shared_ptr<IAppHost> appHost,
                                       engine::CancellationToken cancellationToken) = 0;
};

} // namespace vantor
