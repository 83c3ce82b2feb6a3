#pragma once

#include <concepts>
#include <memory>

#include "framework/hosting/IAppHost.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"

namespace vantor {

namespace application_host {
class CommonAppHostBuilder;
}

/// The process's one application host. A host attaches itself when its run begins and stays attached until the
/// process ends. Main thread.
class AppHost {
public:
    /// A new builder with nothing added and no container yet.
    static std::unique_ptr<application_host::CommonAppHostBuilder> CreateDefault();

    /// The attached host, or null.
    static std::shared_ptr<IAppHost> Instance();
    /// The attached host's container; `NullReferenceError` with no host attached.
    static ioc::IServiceContainer& ServiceContainer();

    /// Makes `host` the attached one and registers it in its own container (bound exclusively to `IAppHost`,
    /// held without being owned). Nothing when it already is; `InvalidOperationError` when another host is.
    template <class THost>
        requires std::derived_from<THost, IAppHost>
    static void AttachAppHost(const std::shared_ptr<THost>& host) {
        if (Attach(host)) {
            ioc::CreateService<THost>(host->ServiceContainer(), *host)
                .template ExclusivelyBindTo<IAppHost>()
                .AsSingleton();
        }
    }

private:
    /// False when `host` was attached already.
    static bool Attach(std::shared_ptr<IAppHost> host);
};

} // namespace vantor
