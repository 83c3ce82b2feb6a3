#pragma once

#include <functional>

#include "framework/hosting/IAppHostAction.h"

namespace vantor::application_host {

/// A synchronous step: calls its callback with the host.
class AppHostAction final : public IAppHostAction {
public:
    using Callback = std::function<void(IAppHost& appHost)>;

    /// `ArgumentNullError` ("action") for an empty callback.
    explicit AppHostAction(Callback action);

    /// Calls the callback; its failure rises out of the call. An already completed task.
    engine::Task<void> Execute(std::shared_ptr<IAppHost> appHost, engine::CancellationToken cancellationToken) override;

private:
    Callback _action;
};

} // namespace vantor::application_host
