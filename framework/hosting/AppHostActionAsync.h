#pragma once

#include <functional>
#include <memory>

#include "framework/hosting/IAppHostAction.h"

namespace vantor::application_host {

/// An asynchronous step: returns its callback's task. The callback is a plain function or a non-capturing
/// coroutine, since a capturing lambda must not be a coroutine.
class AppHostActionAsync final : public IAppHostAction {
public:
    using Callback = std::function<engine::Task<void>(std::shared_ptr<IAppHost> appHost,
                                                      engine::CancellationToken cancellationToken)>;

    /// `ArgumentNullError` ("action") for an empty callback.
    explicit AppHostActionAsync(Callback action);

    engine::Task<void> Execute(std::shared_ptr<IAppHost> appHost, engine::CancellationToken cancellationToken) override;

private:
    Callback _action;
};

} // namespace vantor::application_host
