#include "framework/hosting/AppHostAction.h"

#include "engine/core/Errors.h"

namespace vantor::application_host {

AppHostAction::AppHostAction(Callback action) : _action(std::move(action)) {
    if (!_action) {
        throw engine::ArgumentNullError("action");
    }
}

engine::Task<void> AppHostAction::Execute(std::shared_ptr<IAppHost> appHost, engine::CancellationToken) {
    _action(*appHost);
    return engine::Task<void>::Completed();
}

} // namespace vantor::application_host
