#include "framework/hosting/AppHostExtensions.h"

#include "framework/hosting/EngineCancellationTokenSource.h"

namespace vantor {

engine::Task<void> RunAsync(std::shared_ptr<IAppHost> appHost) {
    EngineCancellationTokenSource source;
    return appHost->RunAsync(source.Token());
}

} // namespace vantor
