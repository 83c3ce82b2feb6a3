#include "framework/hosting/AppHostActionAsync.h"

#include "engine/core/Errors.h"

namespace vantor::application_host {

AppHostActionAsync::AppHostActionAsync(Callback action) : _action(std::move(action)) {
    if (!_action) {
        throw engine::ArgumentNullError("action");
    }
}

engine::Task<void> AppHostActionAsync::Execute(std::shared_ptr<IAppHost> appHost,
                                               engine::CancellationToken cancellationToken) {
    return _action(std::move(appHost), std::move(cancellationToken));
}

} // namespace vantor::application_host
