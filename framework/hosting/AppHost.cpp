#include "framework/hosting/AppHost.h"

#include "engine/core/Errors.h"
#include "framework/core/NullReferenceError.h"
#include "framework/hosting/CommonAppHostBuilder.h"

namespace vantor {
namespace {

// Never destroyed: the host, its container and its services stay until the process ends, past static destruction.
std::shared_ptr<IAppHost>& Attached() {
    static auto* attached = new std::shared_ptr<IAppHost>();
    return *attached;
}

} // namespace

std::unique_ptr<application_host::CommonAppHostBuilder> AppHost::CreateDefault() {
    return std::make_unique<application_host::CommonAppHostBuilder>();
}

std::shared_ptr<IAppHost> AppHost::Instance() {
    return Attached();
}

ioc::IServiceContainer& AppHost::ServiceContainer() {
    if (Attached() == nullptr) {
        throw NullReferenceError("No application host is attached.");
    }
    return Attached()->ServiceContainer();
}

bool AppHost::Attach(std::shared_ptr<IAppHost> host) {
    std::shared_ptr<IAppHost>& attached = Attached();
    if (attached == host) {
        return false;
    }
    if (attached != nullptr) {
        throw engine::InvalidOperationError("Another application host is already attached.");
    }
    attached = std::move(host);
    return true;
}

} // namespace vantor
